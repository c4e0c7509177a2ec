#include "LeaseDeposits.h"

#include "DealRefused.h"

#include <string>

namespace quorvex {

std::int64_t DepositEach(std::int64_t paymentCents, const Decimal& rounding)
{
    if (rounding <= Decimal()) {
        throw EDealRefused("The deposit rounding must be above zero.");
    }
    if (paymentCents <= 0) {
        throw EDealRefused("Security deposits need a monthly payment above zero.");
    }
    return Decimal::FromCents(paymentCents).CeilToMultiple(rounding).Cents();
}

Decimal ReducedMoneyFactor(const Decimal& moneyFactor, const DepositTerms& deposits)
{
    if (deposits.count < 0) {
        throw EDealRefused("The number of security deposits cannot be negative.");
    }
    if (deposits.reductionEach.IsNegative()) {
        throw EDealRefused("The money factor reduction per deposit cannot be negative.");
    }
    const Decimal drop = deposits.reductionEach * Decimal::FromInt(deposits.count);
    const Decimal reduced = moneyFactor - drop;
    if (reduced.IsNegative()) {
        throw EDealRefused(std::to_string(deposits.count) + " deposits of " +
                           deposits.reductionEach.Text() + " each would lower the money factor " +
                           moneyFactor.Text() + " below zero.");
    }
    return reduced;
}

Decimal DepositReturnRate(std::int64_t termSaving, std::int64_t depositsTotal,
                          std::int32_t termMonths)
{
    // saving ÷ deposits ÷ (term ÷ 12) × 100 = saving × 1200 ÷ (deposits × term), one division.
    const Decimal saving = Decimal::FromCents(termSaving) * Decimal::FromInt(1200);
    const Decimal base = Decimal::FromCents(depositsTotal) * Decimal::FromInt(termMonths);
    return saving.Div(base, 4);
}

} // namespace quorvex
