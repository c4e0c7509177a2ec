#include "FieldCaptions.h"

#include "Offer.h"

#include "core/DealVocabulary.h"

#include <QCoreApplication>
#include <QHash>

namespace quorvex::offers {

namespace {

class Captions
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::Captions)

public:
    static QString caption(const QString& key)
    {
        static const QHash<QString, const char*> captions{
            {KeyText(keys::kMsrp), QT_TR_NOOP("MSRP")},
            {KeyText(keys::kCapCost), QT_TR_NOOP("Capitalized cost (price)")},
            {KeyText(keys::kDown), QT_TR_NOOP("Down payment")},
            {KeyText(keys::kTradeIn), QT_TR_NOOP("Trade-in credit")},
            {KeyText(keys::kRebates), QT_TR_NOOP("Rebates")},
            {KeyText(keys::kTerm), QT_TR_NOOP("Lease term (months)")},
            {KeyText(keys::kResidual), QT_TR_NOOP("Residual value")},
            {KeyText(keys::kResidualPct), QT_TR_NOOP("Residual (% of MSRP)")},
            {KeyText(keys::kMoneyFactor), QT_TR_NOOP("Money factor")},
            {KeyText(keys::kRate), QT_TR_NOOP("Annual rate (%)")},
            {KeyText(keys::kTaxRate), QT_TR_NOOP("Sales tax rate (%)")},
            {KeyText(keys::kPayment), QT_TR_NOOP("Quoted monthly payment")},
            {KeyText(keys::kBuyRate), QT_TR_NOOP("Buy rate (lender's money factor)")},
            {KeyText(keys::kPrice), QT_TR_NOOP("Price")},
            {kLoanTerm, QT_TR_NOOP("Length of loan")},
            {KeyText(keys::kAcquisitionFee), QT_TR_NOOP("Acquisition fee")},
            {KeyText(keys::kDocFee), QT_TR_NOOP("Documentation fee")},
            {KeyText(keys::kDispositionFee), QT_TR_NOOP("Disposition fee (at the end)")},
            {KeyText(keys::kTradeInValue), QT_TR_NOOP("Trade-in value")},
            {KeyText(keys::kTradeInOwed), QT_TR_NOOP("Still owed on the trade-in")},
            {KeyText(keys::kDeposits), QT_TR_NOOP("Security deposits (count)")},
            {KeyText(keys::kDepositReduction), QT_TR_NOOP("Money factor reduction per deposit")},
            {KeyText(keys::kDepositRounding), QT_TR_NOOP("Deposit rounded up to")},
            {KeyText(keys::kMilesPerYear), QT_TR_NOOP("Expected miles a year")},
            {KeyText(keys::kAllowedMilesPerYear), QT_TR_NOOP("Allowed miles a year")},
            {KeyText(keys::kExcessRate), QT_TR_NOOP("Charge per excess mile")},
            {KeyText(keys::kFees), QT_TR_NOOP("Fees (doc, title, registration)")},
            {KeyText(keys::kExtra), QT_TR_NOOP("Extra payment each month")},
            {KeyText(keys::kLump), QT_TR_NOOP("Lump sum")},
            {KeyText(keys::kAtMonth), QT_TR_NOOP("Lump sum paid in month")},
            {KeyText(keys::kPaymentIncludesTax),
             QT_TR_NOOP("The quoted payment includes sales tax")},
            {kDueAtSigning, QT_TR_NOOP("Quoted due at signing")},
            {kDueAtSigningIncludesTax,
             QT_TR_NOOP("The amount due at signing includes its sales tax")},
            {KeyText(keys::kTaxMethod), QT_TR_NOOP("Sales tax paid")},
            {KeyText(keys::kTaxReduction), QT_TR_NOOP("The cap cost reduction is taxed too")},
            {KeyText(keys::kCapitalizeFees),
             QT_TR_NOOP("The acquisition and doc fees are capitalized")},
            {KeyText(keys::kTaxFees), QT_TR_NOOP("The fees are taxed")},
            {KeyText(keys::kNoFirstPaymentAtSigning),
             QT_TR_NOOP("The first payment is not due at signing")},
            {KeyText(keys::kFeesPaid), QT_TR_NOOP("The fees are paid at signing")},
            {KeyText(keys::kTaxPaid), QT_TR_NOOP("The sales tax is paid at signing")},
            {KeyText(keys::kTaxTradeInCredit),
             QT_TR_NOOP("Sales tax on the price less the trade-in")},
            {kHorizonMonths, QT_TR_NOOP("Compared over (months)")},
            {kResaleValue, QT_TR_NOOP("Resale value then")},
            {kLoanRate, QT_TR_NOOP("Loan's annual rate (%)")},
            {kLoanMonths, QT_TR_NOOP("Loan's length (months)")},
            {kLoanDown, QT_TR_NOOP("Loan's down payment")},
            {kCashRate, QT_TR_NOOP("Cash would earn (% a year)")},
            {kDealer, QT_TR_NOOP("Dealer")},
            {kDate, QT_TR_NOOP("Date")},
            {kNotes, QT_TR_NOOP("Notes")},
        };
        const char* text = captions.value(key);
        return text != nullptr ? tr(text) : key;
    }

    static QString loanCaption(const QString& key)
    {
        if (key == KeyText(keys::kPayment)) {
            return tr("Quoted monthly payment (gives the APR)");
        }
        if (key == KeyText(keys::kBuyRate)) {
            return tr("Buy rate (lender's APR, %)");
        }
        return caption(key);
    }

    static QString item(const QString& key, std::string_view value)
    {
        if (key == KeyText(keys::kTaxMethod)) {
            if (value == "monthly") {
                return tr("on each payment");
            }
            if (value == "upfront") {
                return tr("on all payments, at signing");
            }
            if (value == "capitalized") {
                return tr("added to the capitalized cost");
            }
        } else if (key == kLoanTermUnit) {
            return value == "years" ? tr("years") : tr("months");
        }
        return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    }

    static QString loanRateHint() { return tr("or give the quoted payment"); }

    static QString before(const QString& caption)
    {
        //: A caption before its field or figure; French puts a no-break space before the colon.
        return tr("%1:").arg(caption);
    }

    static QString andText(const QString& caption, const QString& text)
    {
        //: A caption and what it names; French puts a no-break space before the colon.
        return tr("%1: %2").arg(caption, text);
    }

    static QString hint(const QString& key)
    {
        if (key == kHorizonMonths) {
            return tr("the lease term when empty");
        }
        if (key == kResaleValue) {
            return tr("the residual when empty");
        }
        if (key == kLoanDown) {
            return tr("the lease's cash down when empty");
        }
        if (key == kCashRate) {
            return tr("0 when empty: cash earns nothing");
        }
        if (key == kDueAtSigning) {
            return tr("or give the down payment");
        }
        if (key == KeyText(keys::kDown)) {
            return tr("or give the amount due at signing");
        }
        if (key == KeyText(keys::kDepositRounding)) {
            return tr("50 when empty");
        }
        if (key == KeyText(keys::kDepositReduction)) {
            return tr("as the lender states it");
        }
        if (key == KeyText(keys::kResidual)) {
            return tr("estimated from the term when empty");
        }
        if (key == KeyText(keys::kMoneyFactor)) {
            return tr("or give the rate");
        }
        if (key == KeyText(keys::kRate)) {
            return tr("or give the money factor");
        }
        if (key == KeyText(keys::kBuyRate)) {
            return tr("optional: shows the markup");
        }
        if (key == KeyText(keys::kTaxRate)) {
            return tr("empty: no sales tax");
        }
        return {};
    }
};

} // namespace

QString FieldCaption(const QString& key)
{
    return Captions::caption(key);
}

QString FieldCaption(const QString& key, const QString& command)
{
    return command == kLoanPayment ? Captions::loanCaption(key) : Captions::caption(key);
}

QString FieldHint(const QString& key)
{
    return Captions::hint(key);
}

QString FieldHint(const QString& key, const QString& command)
{
    if (command == kLoanPayment && key == KeyText(keys::kRate)) {
        return Captions::loanRateHint();
    }
    return Captions::hint(key);
}

QList<std::pair<QString, QString>> ChoiceItems(const QString& key)
{
    QList<std::pair<QString, QString>> items;
    if (key == kLoanTermUnit) {
        // Months first: dealers quote loans in months.
        for (const std::string_view unit : {"months", "years"}) {
            items.push_back({QString::fromLatin1(unit.data(), qsizetype(unit.size())),
                             Captions::item(key, unit)});
        }
        return items;
    }
    const DealKey* row = FindDealKey(key.toStdString(), DealKind::Lease);
    if (row == nullptr) {
        return items;
    }
    for (const std::string_view value : row->choices) {
        items.push_back({QString::fromLatin1(value.data(), qsizetype(value.size())),
                         Captions::item(key, value)});
    }
    return items;
}

QString ChoiceItemText(const QString& key, const QString& value)
{
    return Captions::item(key, value.toStdString());
}

QString CaptionBefore(const QString& caption)
{
    return Captions::before(caption);
}

QString CaptionAndText(const QString& caption, const QString& text)
{
    return Captions::andText(caption, text);
}

} // namespace quorvex::offers
