#include "FloatFaults.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace quorvex {

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

namespace fp {

// The overflow bound below and the loan formulas' last bits assume the x87 extended format.
static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be x87 extended");

// An infinity or a NaN never comes out of these steps, so one arriving as an operand has
// slipped past a check: it is taken as an invalid operation rather than carried on.

Extended Div(Extended a, Extended b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) {
        throw EInvalidOp();
    }
    if (b == 0) {
        if (a == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    const Extended q = a / b;
    if (!std::isfinite(q)) {
        throw EOverflow();
    }
    return q;
}

Extended Ln(Extended x)
{
    if (!std::isfinite(x) || x < 0) {
        throw EInvalidOp();
    }
    if (x == 0) {
        throw EZeroDivide();
    }
    return std::log(x);
}

Extended Exp(Extended x)
{
    if (!std::isfinite(x)) {
        throw EInvalidOp();
    }
    // expl gives an infinity exactly when the true value is beyond the extended range;
    // a result too small for it comes back as a subnormal or 0, which is no fault.
    const Extended y = std::exp(x);
    if (!std::isfinite(y)) {
        throw EOverflow();
    }
    return y;
}

double ToDouble(Extended x)
{
    if (std::isnan(x)) {
        throw EInvalidOp();
    }
    // Round to nearest takes everything from the midpoint between DBL_MAX and 2^1024
    // upwards to infinity (the tie goes to the even neighbour, which is 2^1024).
    // The test comes before the conversion: converting a value outside the double range
    // is undefined behaviour.
    constexpr Extended kOverflowFrom = 0x1.fffffffffffff8p+1023L;
    const Extended magnitude = std::fabs(x);
    if (magnitude >= kOverflowFrom) {
        throw EOverflow();
    }
    if (magnitude > DBL_MAX) {
        return x < 0 ? -DBL_MAX : DBL_MAX;
    }
    return static_cast<double>(x);
}

} // namespace fp
} // namespace quorvex
