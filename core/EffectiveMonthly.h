#pragma once
// The effective monthly cost of a deal: everything it costs over its months, spread evenly,
// so that a lease and a loan of different lengths and cash at signing compare on one figure
// (the "effective monthly" of lease guides such as Leasehackr, applied to a loan's total cost
// as well). Rounded half away from zero to the cent from the exact quotient.

#include <cstdint>

namespace quorvex {

// totalCents ÷ months, in cents. EDealRefused for months below one.
std::int64_t EffectiveMonthlyCost(std::int64_t totalCents, std::int32_t months);

} // namespace quorvex
