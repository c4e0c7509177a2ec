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
// This is the net-cost comparison of the consumer guides' lease-versus-buy worksheets (the
// Federal Reserve's "Keys to Vehicle Leasing", Edmunds): the vehicle's equity at the end
// counted against the cost of buying, with no discounting and no interest forgone on the
// cash paid.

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
    std::int64_t leasingCost = 0;
    std::int64_t buyingCost = 0;
    std::int64_t difference = 0; // buyingCost − leasingCost
    Cheaper cheaper = Cheaper::Neither;
    std::int64_t breakEvenResale = 0;
    std::vector<std::int64_t> leasingCumulative; // months 0 to the lease term
    std::vector<std::int64_t> buyingCumulative;  // months 0 to the horizon
};

// horizonMonths: 1 to the lease term, the lease term when none. EDealRefused for a lease term
// above kMaxScheduleMonths, a horizon outside that range, for a horizon other than the term without
// a resale value, and a negative resale value; the refusals and faults of CalcLeaseDeal and
// CalcLoanDeal.
LeaseOrBuy CompareLeaseOrBuy(const LeaseDealTerms& lease, const LoanDealTerms& loan,
                             std::optional<std::int32_t> horizonMonths,
                             std::optional<Decimal> resaleValue);

} // namespace quorvex
