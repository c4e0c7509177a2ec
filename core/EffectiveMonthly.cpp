#include "EffectiveMonthly.h"

#include "DealRefused.h"
#include "Decimal.h"

namespace quorvex {

std::int64_t EffectiveMonthlyCost(std::int64_t totalCents, std::int32_t months)
{
    if (months < 1) {
        throw EDealRefused("The effective monthly cost needs a term of one month or more.");
    }
    return Decimal::FromCents(totalCents).Div(Decimal::FromInt(months), 2).Cents();
}

} // namespace quorvex
