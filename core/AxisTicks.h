#pragma once
// Round ticks for a chart's axis, in whole units of what it shows (cents, months): steps of
// 1, 2 or 5 times a power of ten, the fewest ticks that still give a reader a scale.

#include <cstdint>
#include <vector>

namespace quorvex {

// Ticks from the step's multiple at or below low to the one at or above high, at the least
// step of 1, 2 or 5 times a power of ten (at least minStep) that makes no more than
// maxIntervals intervals. An empty range is taken as one unit wide.
std::vector<std::int64_t> RoundTicks(std::int64_t low, std::int64_t high, int maxIntervals,
                                     std::int64_t minStep = 1);

// Relative luminance of a colour's channels (0 to 1) and the contrast ratio of two
// luminances, as accessibility guidelines define them.
double RelativeLuminance(double red, double green, double blue);
double ContrastRatio(double luminanceA, double luminanceB);

} // namespace quorvex
