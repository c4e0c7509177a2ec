#pragma once
// Integer conversions that never overflow: a value beyond the 32-bit range gives the
// nearest 32-bit limit.

#include <cstdint>

namespace quorvex {

// The value with its fraction dropped towards zero, held within the 32-bit range
// (NaN gives 0).
std::int32_t TruncToInt32(double value);

// a × b held within the 32-bit range.
std::int32_t SaturatingMul(std::int32_t a, std::int32_t b);

} // namespace quorvex
