#pragma once
// The figures of one offer, every one of them from the core: the window shows them, the
// comparison ranks them and the deal sheet prints them, and none of those computes.

#include "Offer.h"

#include "core/LoanSchedule.h"
#include "core/NumText.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace quorvex {
struct LeaseDealTerms;
struct LoanDealTerms;
} // namespace quorvex

namespace quorvex::offers {

// One result row: a stable key, its caption in the user's language, the value and the
// value as shown.
struct Figure
{
    QString key;
    QString caption;
    double value = 0;
    QString text;
};

// A lease contract's lines checked as quorvex-cli lease contract checks them.
struct ContractCheckRow
{
    QString caption; // as the disclosure names the line
    QString given;
    QString computed; // empty for a term
    QString check;    // "ok", "input", "1.00 too high"
    bool ok = true;
};

struct ContractFigures
{
    QString refusal; // a line missing or unreadable: nothing is checked
    QList<ContractCheckRow> lines;
    QString impliedMoneyFactor;
    QString summary; // under the lines, as quorvex-cli prints it
    bool ok = true;
};

struct OfferFigures
{
    // Fields whose text cannot be read, by key, with the reason.
    QMap<QString, QString> fieldErrors;
    // Why nothing could be computed: a required value missing, a refusal or a fault.
    QString refusal;
    // The core's notices, for figures computed all the same.
    QStringList warnings;
    // The warnings about one field's value (a slip it most likely is), by key.
    QMap<QString, QString> fieldWarnings;
    QList<Figure> rows;

    // What the comparison ranks, when computed.
    std::optional<double> monthlyPayment; // with its tax when the tax is paid monthly
    std::optional<double> annualRate;     // percent a year: the loan's, or the lease's equivalent
    std::optional<double> markupCost;
    // In cents, from the whole deal: comparable across leases and loans.
    std::optional<std::int64_t> dueAtSigning;
    std::optional<std::int64_t> totalCost;
    std::optional<std::int64_t> effectiveMonthlyCost;
    // What a fair comparison needs besides: the months each offer runs, a lease's residual.
    std::optional<std::int32_t> termMonths;
    std::optional<std::int64_t> residualValue;
    // The deal as the core read it, for the lease-or-buy comparison.
    std::shared_ptr<const LeaseDealTerms> leaseTerms;
    std::shared_ptr<const LoanDealTerms> loanTerms;
    std::optional<LoanSchedule> schedule; // loans only, with their extra payments
    QString scheduleRefusal;
    // A lease holding its contract's lines.
    std::optional<ContractFigures> contract;

    bool computed() const { return fieldErrors.isEmpty() && refusal.isEmpty(); }
    const Figure* row(const QString& key) const;
};

// The figures of the offer, its numbers read with these separators.
OfferFigures ComputeFigures(const Offer& offer, const NumSeparators& seps);

// An amount as results show it (",##0.00" with the separators).
QString MoneyText(double value, const NumSeparators& seps);

} // namespace quorvex::offers
