#pragma once
// Multiple security deposits: the lessee pays N refundable deposits at signing and the lender
// lowers the money factor by a fixed step for each. Each deposit is the monthly payment
// before tax and before the deposits' own reduction, rounded up to a multiple of the
// lender's rounding (50 by default), as the captive lenders that offer them state it and as
// Leasehackr's calculator applies it; the return as a yearly rate is that guide's way of
// comparing deposits with a savings account.

#include "Decimal.h"

#include <cstdint>

namespace quorvex {

struct DepositTerms
{
    std::int32_t count = 0; // N; 0 for none
    Decimal reductionEach;  // F: the money factor drops by N × F (the lender states F)
    Decimal rounding = Decimal::FromInt(50);
};

// One deposit: the payment's cents rounded up to a multiple of the rounding.
// EDealRefused for a rounding that is not above zero or a payment that is not.
std::int64_t DepositEach(std::int64_t paymentCents, const Decimal& rounding);

// The money factor less count × reductionEach. EDealRefused for a negative count or step, or
// when the result would fall below zero (no lender pays the lessee to borrow).
Decimal ReducedMoneyFactor(const Decimal& moneyFactor, const DepositTerms& deposits);

// The deposits' return as a yearly rate, in percent to 4 decimals:
// saving over the term ÷ deposits ÷ (term ÷ 12) × 100, so that it compares with a savings
// account's rate. Amounts in cents; deposits above zero, term of one month or more.
Decimal DepositReturnRate(std::int64_t termSaving, std::int64_t depositsTotal,
                          std::int32_t termMonths);

} // namespace quorvex
