#pragma once
// One dealer's offer as the book holds it: what was typed into each field, keyed by the
// quorvex-cli option the field stands for, and whatever a file held that the window does not
// read, so that saving gives it back.

#include "core/DealRequest.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace quorvex::offers {

// A key of the vocabulary as the window's maps of values hold it.
inline QString KeyText(std::string_view key)
{
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// The quorvex-cli command an offer is a request for.
inline const QString kLease = QStringLiteral("lease");
inline const QString kLeaseImplied = QStringLiteral("lease implied");
inline const QString kLoanPayment = QStringLiteral("loan payment");

// Keys of the offer itself, beside its deal.
inline const QString kDealer = QStringLiteral("dealer");
inline const QString kDate = QStringLiteral("date"); // ISO 8601, yyyy-MM-dd
inline const QString kNotes = QStringLiteral("notes");
inline const QString kCommand = QStringLiteral("command");
// The loan's length: its text, and whether it counts "years" or "months" (the option the
// text is saved under).
inline const QString kLoanTerm = QStringLiteral("loan-term");
inline const QString kLoanTermUnit = QStringLiteral("loan-term-unit");
// A lease's lease-or-buy comparison, edited on its own page.
inline const QString kHorizonMonths = KeyText(keys::kHorizonMonths);
inline const QString kResaleValue = KeyText(keys::kResaleValue);
// Buying the leased vehicle itself, when no loan offer is set against the lease.
inline const QString kLoanRate = KeyText(keys::kLoanRate);
inline const QString kLoanMonths = KeyText(keys::kLoanMonths);
inline const QString kLoanDown = KeyText(keys::kLoanDown);
inline const QString kCashRate = KeyText(keys::kCashRate);
// A lease's keys edited on the Lease or Buy page rather than with the offer.
bool IsLeaseOrBuyKey(const QString& key);
// A lease quoted as a payment and an amount due at signing, with or without its tax.
inline const QString kDueAtSigning = KeyText(keys::kDueAtSigning);
inline const QString kDueAtSigningIncludesTax = KeyText(keys::kDueAtSigningIncludesTax);
// A lease's contract: the lines of its disclosure as typed, each under "contract." and the
// line's name (ContractLineKeys), saved in the book as the offer's "contract" object.
inline const QString kContractPrefix = QStringLiteral("contract.");
QString ContractKey(std::string_view line);
// Flags hold "true" when set, nothing otherwise.
inline const QString kTrue = QStringLiteral("true");

struct Offer
{
    // Every field's text as typed, in the user's number conventions.
    QMap<QString, QString> values;
    // Keys of the file's offer and deal objects that the window does not read.
    QJsonObject extraOffer;
    QJsonObject extraDeal;

    QString value(const QString& key) const { return values.value(key); }
    QString value(const QString& key, const QString& otherwise) const
    {
        return values.value(key, otherwise);
    }
    QString command() const { return values.value(kCommand); }
    bool isLoan() const { return command() == kLoanPayment; }
    // Quoted with a money factor or rate, or as a monthly payment.
    bool isLease() const { return command() == kLease || command() == kLeaseImplied; }
};

// Whether any line of the offer's contract is typed.
bool HasContract(const Offer& offer);

// A new offer of each kind, as the New offer actions add it.
Offer NewLeaseOffer();
Offer NewLoanOffer();

// The offer's deal as a request: every field given, its text as typed (in the user's number
// conventions), a flag "true".
DealRequest RequestOf(const Offer& offer);

// The number fields each command reads, in the order the editor shows them and the file
// writes them.
QStringList NumberKeys(const QString& command);
// The flags and choices each command reads.
QStringList ChoiceKeys(const QString& command);

} // namespace quorvex::offers
