#include "LoanSchedule.h"

#include "LoanPayoff.h"

namespace quorvex {

LoanSchedule CalcLoanSchedule(std::int32_t months, std::int64_t amountFinanced,
                              const Decimal& annualRate)
{
    return CalcPayoffSchedule(months, amountFinanced, annualRate);
}

} // namespace quorvex
