#pragma once
// Reading a dealer's loan quote backwards: the annual percentage rate that a quoted monthly
// payment implies for the amount financed, and the dealer's markup over the lender's buy
// rate.
//
//   APR       the annual rate R for which amount × i ÷ (1 − (1 + i)^−months) = payment,
//             i = R ÷ 1200, found by bisection and rounded half away from zero to 0.0001 %
//             (Regulation Z's actuarial APR for level monthly payments, whose tolerance is
//             1/8 point; lenders quote it to 2 or 3 decimals)
//   points    APR − buy rate (the dealer reserve, in percentage points, as the CFPB and
//             auto-finance guides describe the markup)
//   cost      months × (the quoted payment − the level payment at the buy rate, to the cent)

#include "Decimal.h"
#include "Errors.h"
#include "NumText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvex {

// The quoted payment repays less than the amount financed even at 0 %: payment × months <
// amount. what() is the message in C conventions; Text gives it with other separators.
class EPaymentBelowPrincipal : public Exception
{
public:
    EPaymentBelowPrincipal(std::int64_t payment, std::int64_t leastPayment, std::int32_t months);
    std::string Text(const NumSeparators& seps) const;

    std::int64_t payment = 0;      // cents
    std::int64_t leastPayment = 0; // amount ÷ months, rounded up to the cent
    std::int32_t months = 0;
};

struct LoanRateMarkup
{
    Decimal buyRate;                 // percent a year
    Decimal points;                  // APR − buy rate
    std::int64_t buyRatePayment = 0; // cents
    std::int64_t cost = 0;           // months × (quoted payment − buyRatePayment)
};

struct LoanImplied
{
    Decimal apr; // percent a year, 4 decimals
    std::optional<LoanRateMarkup> markup;
};

// EPaymentBelowPrincipal as above; EDealRefused for an amount financed not above zero, a term
// below one month or a negative buy rate.
LoanImplied CalcLoanImplied(std::int32_t months, std::int64_t amountFinanced, std::int64_t payment,
                            std::optional<Decimal> buyRate);

} // namespace quorvex
