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

// Σ step(m) × r × (end − m) ÷ 1200 over a cumulative series, to the cent.
std::int64_t CashCost(const std::vector<std::int64_t>& cumulative, std::int32_t endMonth,
                      const Decimal& percent)
{
    if (percent == Decimal()) {
        return 0;
    }
    Decimal monthsOfCents;
    std::int64_t before = 0;
    for (std::size_t m = 0; m < cumulative.size(); ++m) {
        const std::int64_t step = SubCents(cumulative[m], before);
        before = cumulative[m];
        const auto left = static_cast<std::int64_t>(endMonth) - static_cast<std::int64_t>(m);
        monthsOfCents = monthsOfCents + Decimal::FromCents(step) * Decimal::FromInt(left);
    }
    return (monthsOfCents * percent).Div(Decimal::FromInt(1200), 2).Cents();
}

struct Checked
{
    std::int32_t horizon = 0;
    std::int64_t resale = 0;
};

Checked CheckComparison(const LeaseDealTerms& lease, std::optional<std::int32_t> horizonMonths,
                        const std::optional<Decimal>& resaleValue, const CashRate& cashRate)
{
    // The series hold a figure a month: as long as the longest schedule, and no longer.
    if (lease.termMonths > kMaxScheduleMonths) {
        throw EDealRefused("A comparison covers at most " + std::to_string(kMaxScheduleMonths) +
                           " months (" + std::to_string(kMaxScheduleMonths / 12) + " years).");
    }
    Checked c;
    c.horizon = horizonMonths.value_or(lease.termMonths);
    if (c.horizon < 1 || c.horizon > lease.termMonths) {
        throw EDealRefused("The horizon must be between 1 and " + std::to_string(lease.termMonths) +
                           " months, the lease term.");
    }
    if (!resaleValue && c.horizon != lease.termMonths) {
        throw EDealRefused("A horizon other than the lease term needs the vehicle's resale value "
                           "at the horizon.");
    }
    const Decimal value = resaleValue.value_or(lease.residualValue);
    if (value.IsNegative()) {
        throw EDealRefused("The resale value cannot be negative.");
    }
    if (cashRate.percent.IsNegative()) {
        throw EDealRefused("The rate that cash would earn cannot be negative.");
    }
    c.resale = value.Cents();
    return c;
}

// The buying side of r, from its loan: payments to the horizon, the balance then and the cost.
void Buy(LeaseOrBuy& r, std::int32_t endMonth, const CashRate& cashRate)
{
    std::int64_t paid = AddCents(r.loan.cashDown, r.loan.paidAtSigning);
    r.buyingCumulative.clear();
    r.buyingCumulative.reserve(static_cast<std::size_t>(r.horizonMonths) + 1);
    r.buyingCumulative.push_back(paid);
    r.paymentsToHorizon = 0;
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
    r.buyingCashCost = CashCost(r.buyingCumulative, endMonth, cashRate.percent);
    r.buyingCost = AddCents(paid, r.buyingCashCost);
}

} // namespace

LeaseOrBuy CompareLeaseOrBuy(const LeaseDealTerms& lease, const LoanDealTerms& loan,
                             std::optional<std::int32_t> horizonMonths,
                             std::optional<Decimal> resaleValue, const CashRate& cashRate)
{
    const Checked checked = CheckComparison(lease, horizonMonths, resaleValue, cashRate);
    LeaseOrBuy r;
    r.lease = CalcLeaseDeal(lease);
    r.loan = CalcLoanDeal(loan);
    r.horizonMonths = checked.horizon;
    r.resaleValue = checked.resale;
    // Both sides are counted to the lease's end: the lessee is bound until then.
    const std::int32_t endMonth = lease.termMonths;
    Buy(r, endMonth, cashRate);
    r.leasingCumulative = LeasingSeries(r.lease, lease.termMonths, lease.firstPaymentAtSigning);
    r.leasingCashCost = CashCost(r.leasingCumulative, endMonth, cashRate.percent);
    r.leasingCost = AddCents(r.lease.totalCost.total, r.leasingCashCost);
    r.difference = SubCents(r.buyingCost, r.leasingCost);
    r.cheaper = r.difference > 0   ? Cheaper::Leasing
                : r.difference < 0 ? Cheaper::Buying
                                   : Cheaper::Neither;
    // buying cost = fixed − value × growth, where growth = 1 + r × (E − horizon) ÷ 1200 is
    // what the sale's proceeds become by the end; the value that makes it the leasing cost is
    // value + difference ÷ growth.
    const Decimal growth =
        Decimal::FromInt(1) + (cashRate.percent * Decimal::FromInt(endMonth - r.horizonMonths))
                                  .Div(Decimal::FromInt(1200), Decimal::kMaxScale / 2);
    r.breakEvenResale =
        AddCents(r.resaleValue, Decimal::FromCents(r.difference).Div(growth, 2).Cents());
    return r;
}

TurningLoanRate LoanRateWhereVerdictTurns(const LeaseDealTerms& lease, const LoanDealTerms& loan,
                                          std::optional<std::int32_t> horizonMonths,
                                          std::optional<Decimal> resaleValue,
                                          const CashRate& cashRate)
{
    const Checked checked = CheckComparison(lease, horizonMonths, resaleValue, cashRate);
    const std::int64_t leasing =
        CompareLeaseOrBuy(lease, loan, horizonMonths, resaleValue, cashRate).leasingCost;
    // A higher rate never costs the buyer less: the highest rate at which buying costs no
    // more is found by halving, in hundredths of a percent.
    const auto buyingNoDearer = [&](std::int64_t hundredths) {
        LoanDealTerms at = loan;
        at.annualRate = Decimal::FromCents(hundredths);
        LeaseOrBuy r;
        r.loan = CalcLoanDeal(at);
        r.horizonMonths = checked.horizon;
        r.resaleValue = checked.resale;
        Buy(r, lease.termMonths, cashRate);
        return r.buyingCost <= leasing;
    };
    TurningLoanRate turning;
    if (!buyingNoDearer(0)) {
        turning.buyingDearerAtZero = true;
        return turning;
    }
    std::int64_t low = 0;
    std::int64_t high = std::int64_t{kHighestTurningRate} * 100;
    if (buyingNoDearer(high)) {
        turning.beyondHighest = true;
        turning.rate = Decimal::FromInt(kHighestTurningRate);
        return turning;
    }
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (buyingNoDearer(mid) ? low : high) = mid;
    }
    turning.rate = Decimal::FromCents(low);
    return turning;
}

} // namespace quorvex
