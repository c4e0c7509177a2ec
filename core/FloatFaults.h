#pragma once
// Floating-point faults: a division by zero, an invalid operation or an overflow is an error,
// never an infinity or a NaN. Arithmetic on user values goes through these checked steps.

#include "Errors.h"
#include "Extended.h"

namespace quorvex {

class EMathError : public Exception
{
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError
{
public:
    EInvalidOp();
};

class EZeroDivide : public EMathError
{
public:
    EZeroDivide();
};

class EOverflow : public EMathError
{
public:
    EOverflow();
};

namespace fp {

// Extended precision as the arithmetic runs it (Extended.h): 64-bit significand, round to
// nearest, the same bits on every machine.

Extended Div(Extended a, Extended b); // EZeroDivide, or EInvalidOp for 0/0
Extended Ln(Extended x);              // EZeroDivide for 0, EInvalidOp below 0; correctly rounded
Extended Exp(Extended x);             // EOverflow beyond the extended range; correctly rounded
double ToDouble(Extended x);          // rounds to double; EOverflow beyond its range

} // namespace fp
} // namespace quorvex
