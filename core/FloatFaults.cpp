#include "FloatFaults.h"

#include "ExtendedMath.h"

#include <cmath>

namespace quorvex {

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

namespace fp {

// An infinity or a NaN never comes out of these steps, so one arriving as an operand has
// slipped past a check: it is taken as an invalid operation rather than carried on.

Extended Div(Extended a, Extended b)
{
    if (!a.IsFinite() || !b.IsFinite()) {
        throw EInvalidOp();
    }
    if (b.IsZero()) {
        if (a.IsZero()) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    const Extended q = a / b;
    if (!q.IsFinite()) {
        throw EOverflow();
    }
    return q;
}

Extended Ln(Extended x)
{
    if (!x.IsFinite() || x < 0) {
        throw EInvalidOp();
    }
    if (x.IsZero()) {
        throw EZeroDivide();
    }
    return Rounded(Function::Ln, x);
}

Extended Exp(Extended x)
{
    if (!x.IsFinite()) {
        throw EInvalidOp();
    }
    // Infinity exactly when the true value rounds beyond the extended range; a result too
    // small for it comes back as a denormal or 0, which is no fault.
    const Extended y = Rounded(Function::Exp, x);
    if (!y.IsFinite()) {
        throw EOverflow();
    }
    return y;
}

double ToDouble(Extended x)
{
    if (x.IsNaN()) {
        throw EInvalidOp();
    }
    // Round to nearest takes everything from the midpoint between DBL_MAX and 2^1024
    // upwards to infinity (the tie goes to the even neighbour, which is 2^1024).
    const double d = ToDoubleRounded(x);
    if (std::isinf(d)) {
        throw EOverflow();
    }
    return d;
}

} // namespace fp
} // namespace quorvex
