#include "IntConv.h"

#include <cmath>
#include <limits>

namespace quorvex {

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t TruncToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Converting a double whose truncation lies outside the int32 range is undefined
    // behaviour, so the limits are tested first. Both bounds are exact doubles.
    if (value <= -2147483649.0) {
        return kMin;
    }
    if (value >= 2147483648.0) {
        return kMax;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t SaturatingMul(std::int32_t a, std::int32_t b)
{
    // The product of two int32 values always fits in int64.
    const std::int64_t product = std::int64_t{a} * std::int64_t{b};
    if (product < kMin) {
        return kMin;
    }
    if (product > kMax) {
        return kMax;
    }
    return static_cast<std::int32_t>(product);
}

} // namespace quorvex
