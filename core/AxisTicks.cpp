#include "AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvex {

namespace {

std::int64_t FloorTo(std::int64_t v, std::int64_t step)
{
    const std::int64_t q = v / step;
    return (v % step != 0 && v < 0 ? q - 1 : q) * step;
}

std::int64_t CeilTo(std::int64_t v, std::int64_t step)
{
    const std::int64_t q = v / step;
    return (v % step != 0 && v > 0 ? q + 1 : q) * step;
}

double Channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::vector<std::int64_t> RoundTicks(std::int64_t low, std::int64_t high, int maxIntervals,
                                     std::int64_t minStep)
{
    // Far from the ends of the type, so that rounding outwards cannot overflow.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 8;
    low = std::clamp(low, -kLimit, kLimit);
    high = std::clamp(high, -kLimit, kLimit);
    if (high < low) {
        std::swap(low, high);
    }
    if (high == low) {
        ++high;
    }
    maxIntervals = std::max(1, maxIntervals);
    for (std::int64_t power = 1; power <= kLimit / 5; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            const std::int64_t step = power * factor;
            if (step < minStep) {
                continue;
            }
            const std::int64_t first = FloorTo(low, step);
            const std::int64_t last = CeilTo(high, step);
            if ((last - first) / step <= maxIntervals) {
                std::vector<std::int64_t> ticks;
                for (std::int64_t t = first; t <= last; t += step) {
                    ticks.push_back(t);
                }
                return ticks;
            }
        }
    }
    return {low, high};
}

double RelativeLuminance(double red, double green, double blue)
{
    return 0.2126 * Channel(red) + 0.7152 * Channel(green) + 0.0722 * Channel(blue);
}

double ContrastRatio(double luminanceA, double luminanceB)
{
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

} // namespace quorvex
