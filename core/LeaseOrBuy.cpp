#include "LeaseOrBuy.h"

#include "Cents.h"
#include "DealRefused.h"

#include <string>

namespace quorvex {

LoanDealTerms PurchaseOfLease(const LeaseDealTerms& lease, const Decimal& loanRate,
                              std::int32_t loanMonths, std::optional<Decimal> loanDown)
{
    LoanDealTerms loan;
    loan.price = lease.capCost;
    loan.cashDown = loanDown.value_or(lease.cashDown);
    loan.tradeInValue = lease.tradeInValue;
    loan.tradeInOwed = lease.tradeInOwed;
    loan.fees = lease.fees.doc;
    loan.feesPaid = !lease.fees.capitalize;
    loan.taxRate = lease.taxRate;
    loan.annualRate = loanRate;
    loan.months = loanMonths;
    return loan;
}

namespace {

std::vector<std::int64_t> LeasingSeries(const LeaseDealFigures& d, std::int32_t termMonths,
                                        bool firstPaymentAtSigning)
{
    std::vector<std::int64_t> series;
    series.reserve(static_cast<std::size_t>(termMonths) + 1);
    std::int64_t paid = d.dueAtSigning.total;
    series.push_back(paid);
    for (std::int32_t month = 1; month <= termMonths; ++month) {
        // Paid at the start of each month: with the first at signing, the last falls in
        // month term − 1.
        if (!firstPaymentAtSigning || month < termMonths) {
            paid = AddCents(paid, d.monthlyPayment);
        }
        if (month == termMonths) {
            const LeaseTotalCost& c = d.totalCost;
            paid = AddCents(paid, c.dispositionFee);
            paid = AddCents(paid, c.dispositionFeeTax);
            paid = AddCents(paid, c.excessMileage);
            paid = AddCents(paid, c.depositsReturned);
        }
        series.push_back(paid);
    }
    return series;
}

} // namespace

LeaseOrBuy CompareLeaseOrBuy(const LeaseDealTerms& lease, const LoanDealTerms& loan,
                             std::optional<std::int32_t> horizonMonths,
                             std::optional<Decimal> resaleValue)
{
    // The series hold a figure a month: as long as the longest schedule, and no longer.
    if (lease.termMonths > kMaxScheduleMonths) {
        throw EDealRefused("A comparison covers at most " + std::to_string(kMaxScheduleMonths) +
                           " months (" + std::to_string(kMaxScheduleMonths / 12) + " years).");
    }
    LeaseOrBuy r;
    r.lease = CalcLeaseDeal(lease);
    r.loan = CalcLoanDeal(loan);
    r.horizonMonths = horizonMonths.value_or(lease.termMonths);
    if (r.horizonMonths < 1 || r.horizonMonths > lease.termMonths) {
        throw EDealRefused("The horizon must be between 1 and " + std::to_string(lease.termMonths) +
                           " months, the lease term.");
    }
    if (!resaleValue && r.horizonMonths != lease.termMonths) {
        throw EDealRefused("A horizon other than the lease term needs the vehicle's resale value "
                           "at the horizon.");
    }
    const Decimal value = resaleValue.value_or(lease.residualValue);
    if (value.IsNegative()) {
        throw EDealRefused("The resale value cannot be negative.");
    }
    r.resaleValue = value.Cents();

    std::int64_t paid = AddCents(r.loan.cashDown, r.loan.paidAtSigning);
    r.buyingCumulative.reserve(static_cast<std::size_t>(r.horizonMonths) + 1);
    r.buyingCumulative.push_back(paid);
    r.balanceAtHorizon = r.loan.amountFinanced;
    for (std::int32_t month = 1; month <= r.horizonMonths; ++month) {
        const auto index = static_cast<std::size_t>(month - 1);
        // Past the payoff nothing more is paid and nothing is owed.
        if (index < r.loan.schedule.rows.size()) {
            const LoanScheduleRow& row = r.loan.schedule.rows[index];
            r.paymentsToHorizon = AddCents(r.paymentsToHorizon, row.payment);
            r.balanceAtHorizon = row.balance;
            paid = AddCents(paid, row.payment);
        } else {
            r.balanceAtHorizon = 0;
        }
        if (month == r.horizonMonths) {
            paid = SubCents(paid, SubCents(r.resaleValue, r.balanceAtHorizon));
        }
        r.buyingCumulative.push_back(paid);
    }
    r.buyingCost = paid;
    r.leasingCost = r.lease.totalCost.total;
    r.leasingCumulative = LeasingSeries(r.lease, lease.termMonths, lease.firstPaymentAtSigning);
    r.difference = SubCents(r.buyingCost, r.leasingCost);
    r.cheaper = r.difference > 0   ? Cheaper::Leasing
                : r.difference < 0 ? Cheaper::Buying
                                   : Cheaper::Neither;
    // buying cost = fixed − value, so the value that makes it the leasing cost is
    // fixed − leasing cost = buying cost + value − leasing cost.
    r.breakEvenResale = SubCents(AddCents(r.buyingCost, r.resaleValue), r.leasingCost);
    return r;
}

} // namespace quorvex
