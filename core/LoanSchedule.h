#pragma once
// The month-by-month schedule of a level-payment loan, in whole cents, so that its columns
// always add up: each payment splits into interest and principal, and the balance ends at
// exactly 0.00. The one schedule rule is CalcPayoffSchedule's (LoanPayoff.h): interest on
// the unpaid balance in exact decimal arithmetic, rounded half away from zero to the cent.

#include "Decimal.h"
#include "Errors.h"

#include <cstdint>
#include <vector>

namespace quorvex {

// A loan the schedule cannot lay out month by month although its payment can be computed.
class EScheduleRefused : public Exception
{
public:
    using Exception::Exception;
};

// 100 years: longer schedules are refused rather than printed by the million rows.
inline constexpr std::int32_t kMaxScheduleMonths = 1200;

struct LoanScheduleRow
{
    std::int32_t month = 0;
    std::int64_t payment = 0; // cents, as are the others: everything paid this month
    std::int64_t extra = 0;   // the part of the payment beyond the level payment
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    std::int64_t balance = 0; // after this month's payment
};

struct LoanSchedule
{
    std::int64_t amountFinanced = 0;   // cents
    std::int64_t levelPayment = 0;     // cents
    std::vector<LoanScheduleRow> rows; // the last is the payoff month
    std::int64_t totalPayments = 0;
    std::int64_t totalInterest = 0;
    std::int64_t totalPrincipal = 0; // always the amount financed
};

// The schedule of amountFinanced cents repaid monthly over months at annualRate percent a
// year, with no extra payments: CalcPayoffSchedule's. The level payment is CalcPayment's
// rounded to the cent (amount ÷ months at 0 %); each month's interest is the balance ×
// annualRate ÷ 1200 from the exact product, rounded to the cent; the last payment is
// whatever clears the balance. Throws CalcPayment's faults with its texts (a zero term, a
// rate of −1200 % or below), EOverflow when a figure leaves the 64-bit range of cents, and
// EScheduleRefused for fewer than one or more than kMaxScheduleMonths months.
LoanSchedule CalcLoanSchedule(std::int32_t months, std::int64_t amountFinanced,
                              const Decimal& annualRate);

} // namespace quorvex
