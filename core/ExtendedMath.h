#pragma once
// The correctly rounded functions of the extended arithmetic, one working precision at a
// time, as Ziv's strategy runs them: each precision gives its result with a proven error
// bound, and the result stands only when both ends of that bound round to the same value;
// otherwise the next, wider precision is tried. Exposed so that tests can check a precision
// against a wider one.

#include "Extended.h"

#include <optional>

namespace quorvex::fp {

enum class Function
{
    Ln,
    Exp,
    Log1p,
    Expm1
};

// The working precisions, in 64-bit words; the first decides all but about one input in 2^35.
inline constexpr int kWorkingWords[] = {2, 4, 8, 16};

// f(x) at one working precision (one of kWorkingWords), or nothing when that precision cannot
// decide the rounding. Every x: infinities, NaNs, zeros and the ends of the range included.
std::optional<Extended> RoundedAt(Function f, const Extended& x, int words);

// The first answer of the precisions above, widest last.
Extended Rounded(Function f, const Extended& x);

} // namespace quorvex::fp
