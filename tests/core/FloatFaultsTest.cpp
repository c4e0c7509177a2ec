#include "core/FloatFaults.h"
#include "ExtendedText.h"
#include "FaultText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace quorvex {
namespace {

using fp::Extended;
using test::FaultText;
using test::kInvalid;
using test::kOverflow;
using test::kZeroDivide;

const Extended kNaN = Extended::NaN();
const Extended kInf = Extended::Infinity();
// Halfway between DBL_MAX and 2^1024 (2^1024 − 2^970): the least value that rounds to infinity.
constexpr Extended kOverflowMidpoint = Extended::FromBits(0x43fe, 0xfffffffffffffc00);
constexpr Extended kBelowMidpoint = Extended::FromBits(0x43fe, 0xfffffffffffffbff);

TEST(FloatFaults, CarryTheirMessages)
{
    EXPECT_EQ(std::string(EInvalidOp().what()), kInvalid);
    EXPECT_EQ(std::string(EZeroDivide().what()), kZeroDivide);
    EXPECT_EQ(std::string(EOverflow().what()), kOverflow);
}

TEST(FloatFaults, RaisedByTheirOperands)
{
    struct Case
    {
        const char* what;
        std::function<void()> run;
        std::string fault;
    };
    const Case cases[] = {
        {"1 / 0", [] { fp::Div(1, 0); }, kZeroDivide},
        {"-1 / -0", [] { fp::Div(-1, -0.0); }, kZeroDivide},
        {"0 / 0", [] { fp::Div(0, 0); }, kInvalid},
        {"NaN / 0", [] { fp::Div(kNaN, 0); }, kInvalid},
        {"NaN / 1", [] { fp::Div(kNaN, 1); }, kInvalid},
        {"1 / NaN", [] { fp::Div(1, kNaN); }, kInvalid},
        {"inf / 2", [] { fp::Div(kInf, 2); }, kInvalid},
        {"max / 0.5", [] { fp::Div(Extended::Max(), 0.5); }, kOverflow},
        {"ln 0", [] { fp::Ln(0); }, kZeroDivide},
        {"ln -0", [] { fp::Ln(-0.0); }, kZeroDivide},
        {"ln -1", [] { fp::Ln(-1); }, kInvalid},
        {"ln NaN", [] { fp::Ln(kNaN); }, kInvalid},
        {"exp 12000", [] { fp::Exp(12000); }, kOverflow},
        {"exp NaN", [] { fp::Exp(kNaN); }, kInvalid},
        {"double of midpoint", [] { fp::ToDouble(kOverflowMidpoint); }, kOverflow},
        {"double of -midpoint", [] { fp::ToDouble(-kOverflowMidpoint); }, kOverflow},
        {"double of 1e309", [] { fp::ToDouble(Extended{1e308} * 10); }, kOverflow},
        {"double of max", [] { fp::ToDouble(Extended::Max()); }, kOverflow},
        {"double of NaN", [] { fp::ToDouble(kNaN); }, kInvalid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaultText(c.run), c.fault) << c.what;
    }
}

TEST(FloatFaults, PassOtherOperands)
{
    struct Case
    {
        const char* what;
        std::function<Extended()> run;
        Extended expected;
    };
    const Case cases[] = {
        {"1 / 4", [] { return fp::Div(1, 4); }, 0.25},
        {"0 / -3", [] { return fp::Div(0, -3); }, 0},
        {"ln 1", [] { return fp::Ln(1); }, 0},
        {"exp 0", [] { return fp::Exp(0); }, 1},
        // Underflow is no fault.
        {"exp -100000", [] { return fp::Exp(-100000); }, 0},
        {"double of 1e-400", [] { return fp::ToDouble(Extended{1e-300} * 1e-100); }, 0},
        {"double of least subnormal", [] { return fp::ToDouble(5e-324); },
         std::numeric_limits<double>::denorm_min()},
        {"double of max", [] { return fp::ToDouble(DBL_MAX); }, DBL_MAX},
        {"double just below midpoint", [] { return fp::ToDouble(kBelowMidpoint); }, DBL_MAX},
        {"double just above -midpoint", [] { return fp::ToDouble(-kBelowMidpoint); }, -DBL_MAX},
        {"double of 1/3", [] { return fp::ToDouble(Extended{1} / 3); }, 1.0 / 3},
    };
    for (const Case& c : cases) {
        Extended result = -1;
        EXPECT_EQ(FaultText([&] { result = c.run(); }), "") << c.what;
        EXPECT_EQ(result, c.expected) << c.what;
    }
}

} // namespace
} // namespace quorvex
