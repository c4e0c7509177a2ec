#pragma once
// Lease or buy the same vehicle, over a horizon in months: what each costs the buyer until
// then, which is cheaper and by how much, and the resale value at which both cost the same.
//
//   leasing cost  the lease's total cost (see LeaseDeal.h): the lessee is bound for the term
//   buying cost   cash down + paid at signing + the loan payments made up to the horizon
//                 − (the vehicle's value at the horizon − the loan balance still owed then)
//   value         the resale value given; by default the lease's residual when the horizon
//                 is the lease term (the value the lessor itself expects)
//   difference    buying cost − leasing cost: above zero, leasing is cheaper
//   break-even    the resale value at which buying costs exactly the leasing cost:
//                 cash down + paid at signing + payments to the horizon + balance − leasing cost
//   series        cumulative cash out, month 0 (signing) to the end: the lease's payments
//                 month by month, its end charges and the deposits' return at the term; the
//                 loan's payments, and the sale less the payoff at the horizon. Each ends at
//                 its cost.
//   cost of cash  with a rate that cash would earn, r percent a year: the interest each side's
//                 money would have earned had it been kept until the lease's end E (the
//                 lease term, never before the horizon), simple interest on each amount from
//                 the month m it is paid:
//                     Σ amount(m) × r ÷ 100 × (E − m) ÷ 12
//                 over the series' steps below (the cash at signing at m = 0, each payment
//                 in its month, the lease's end charges and deposits back at E, the sale less
//                 the payoff at the horizon, which earns from then on), rounded half away from
//                 zero to the cent once for each side; it is added to that side's cost. With
//                 r = 0 nothing changes.
//   break-even    with the cost of cash the sale's proceeds earn too, so the value is
//                 value + (buying cost − leasing cost) ÷ (1 + r ÷ 100 × (E − horizon) ÷ 12)
// This is the net-cost comparison of the consumer guides' lease-versus-buy worksheets (the
// Federal Reserve's "Keys to Vehicle Leasing", Edmunds, Bankrate): the vehicle's equity at
// the end counted against the cost of buying, and the "opportunity cost" of the money paid,
// which they count as amount × the rate it could earn × the years it is tied up (the cash at
// signing and deposits in every worksheet; the monthly payments too in those that count
// them); no discounting.

#include "Decimal.h"
#include "LeaseDeal.h"
#include "LoanDeal.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvex {

// Buying the lease's vehicle, as a loan: the price is the lease's agreed capitalized cost,
// the cash down the lease's unless loanDown is given, the same trade-in, the doc fee (paid at
// signing unless the lease capitalizes its fees), the lease's sales tax rate on the price,
// financed. Acquisition and disposition fees, rebates and deposits belong to the lease only.
LoanDealTerms PurchaseOfLease(const LeaseDealTerms& lease, const Decimal& loanRate,
                              std::int32_t loanMonths, std::optional<Decimal> loanDown);

enum class Cheaper
{
    Leasing,
    Buying,
    Neither,
};

struct LeaseOrBuy
{
    LeaseDealFigures lease;
    LoanDeal loan;
    std::int32_t horizonMonths = 0;
    std::int64_t resaleValue = 0; // cents, as are the others
    std::int64_t paymentsToHorizon = 0;
    std::int64_t balanceAtHorizon = 0;
    // The costs with their cost of cash; leasingCashCost and buyingCashCost are that part.
    std::int64_t leasingCost = 0;
    std::int64_t buyingCost = 0;
    std::int64_t leasingCashCost = 0;
    std::int64_t buyingCashCost = 0;
    std::int64_t difference = 0; // buyingCost − leasingCost
    Cheaper cheaper = Cheaper::Neither;
    std::int64_t breakEvenResale = 0;
    // Cash out, without its cost: the series' last figures are the costs less the cash cost.
    std::vector<std::int64_t> leasingCumulative; // months 0 to the lease term
    std::vector<std::int64_t> buyingCumulative;  // months 0 to the horizon
};

// The rate that cash would earn, percent a year; none or 0 counts no cost of cash.
struct CashRate
{
    Decimal percent;
};

// horizonMonths: 1 to the lease term, the lease term when none. EDealRefused for a lease term
// above kMaxScheduleMonths, a horizon outside that range, for a horizon other than the term without
// a resale value, a negative resale value and a negative cash rate; the refusals and faults
// of CalcLeaseDeal and CalcLoanDeal. The loan's extra payments count in its payments and
// balance, as in its schedule.
LeaseOrBuy CompareLeaseOrBuy(const LeaseDealTerms& lease, const LoanDealTerms& loan,
                             std::optional<std::int32_t> horizonMonths,
                             std::optional<Decimal> resaleValue, const CashRate& cashRate = {});

// The loan rate at which the verdict turns: the highest, in steps of 0.01 % up to
// kHighestTurningRate, at which buying costs no more than leasing, all else as compared.
struct TurningLoanRate
{
    bool buyingDearerAtZero = false; // buying costs more even at 0 %: no rate turns it
    bool beyondHighest = false;      // buying costs no more even at kHighestTurningRate
    Decimal rate;                    // percent, when neither
};
inline constexpr std::int32_t kHighestTurningRate = 100; // percent a year

// The same refusals as CompareLeaseOrBuy.
TurningLoanRate LoanRateWhereVerdictTurns(const LeaseDealTerms& lease, const LoanDealTerms& loan,
                                          std::optional<std::int32_t> horizonMonths,
                                          std::optional<Decimal> resaleValue,
                                          const CashRate& cashRate = {});

} // namespace quorvex
