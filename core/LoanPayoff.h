#pragma once
// A loan's schedule in exact decimal arithmetic, with extra payments: an extra amount each
// month and a lump sum in one month, both going straight to the principal. The level payment
// stays as agreed, so the loan ends early; the schedule gives the payoff month and, against
// the same loan without extras, the months and the interest saved.
//
// Each month: interest = balance × annual rate ÷ 1200, rounded half away from zero to the
// cent from the exact product; payment = level payment + extras, or what is owed when that
// is less (the last payment clears the balance to exactly 0.00). The level payment is
// CalcPayment's rounded to the cent; at 0 % it is amount ÷ months, to the cent. This is the
// actuarial method of Regulation Z (interest on the unpaid balance only, each payment first
// to the interest due), as lenders' and the CFPB's payoff calculators apply it, with extras
// going to principal in the month they are paid.

#include "Decimal.h"
#include "LoanSchedule.h"

#include <cstdint>

namespace quorvex {

struct ExtraPayments
{
    std::int64_t monthly = 0;   // cents, every month from the first
    std::int64_t lump = 0;      // cents, once
    std::int32_t lumpMonth = 0; // the month of the lump sum, 1 to the loan's months
};

// The level payment in cents: CalcPayment's rounded to the cent, or amount ÷ months at 0 %.
// Throws CalcPayment's faults (a zero term, a rate of −1200 % or below).
std::int64_t LevelPaymentCents(std::int32_t months, std::int64_t amountFinanced,
                               const Decimal& annualRate);

// The schedule of amountFinanced cents over months at annualRate percent a year: the one
// schedule rule, which CalcLoanSchedule gives without extras. EScheduleRefused for fewer
// than one or more than kMaxScheduleMonths months; EDealRefused for negative extras, a lump
// sum's month outside the loan, or extras on a negative amount; EOverflow beyond the range
// of cents.
LoanSchedule CalcPayoffSchedule(std::int32_t months, std::int64_t amountFinanced,
                                const Decimal& annualRate, const ExtraPayments& extra = {});

struct LoanPayoff
{
    LoanSchedule withExtras;
    LoanSchedule asAgreed;          // no extras
    std::int32_t payoffMonth = 0;   // withExtras' last month
    std::int32_t monthsSaved = 0;   // asAgreed's last month − payoffMonth
    std::int64_t interestSaved = 0; // asAgreed's total interest − withExtras'
};

LoanPayoff CalcLoanPayoff(std::int32_t months, std::int64_t amountFinanced,
                          const Decimal& annualRate, const ExtraPayments& extra);

} // namespace quorvex
