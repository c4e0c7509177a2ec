// A double's 18 significant digits: the integer path for money's magnitudes against the
// C library's exact conversion, across magnitudes, at the edges of that path, and on ties.

#include "core/DecimalDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace quorvex {
namespace {

// printf's exact digits, as d0d1...d17 and the exponent.
std::string Reference(double magnitude)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17e", magnitude);
    std::string digits(1, text[0]);
    digits.append(text + 2, 17);
    return digits + " e" + std::to_string(std::atoi(text + 20));
}

std::string Digits(double magnitude)
{
    const Decimal18 d = ToDecimal18(magnitude);
    return std::string(d.digits.begin(), d.digits.end()) + " e" + std::to_string(d.exponent);
}

TEST(DecimalDigits, SeededMagnitudesMatchTheExactConversion)
{
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> fraction(1.0, 2.0);
    for (int exponent = -90; exponent <= 70; ++exponent) {
        for (int i = 0; i < 400; ++i) {
            const double value = std::ldexp(fraction(random), exponent);
            ASSERT_EQ(Digits(value), Reference(value)) << value;
        }
    }
}

TEST(DecimalDigits, EdgesAndTiesMatchTheExactConversion)
{
    const double two53 = std::ldexp(1.0, 53);
    std::vector<double> values{0.0,
                               1e-4,
                               0.0001000000000000001,
                               9.99999999999999e-5,
                               0.01,
                               0.125,
                               2.675,
                               324.69444444444446,
                               1e15,
                               two53,
                               two53 - 1,
                               two53 * 2,
                               1e300,
                               5e-324,
                               std::ldexp(1.0, -70),
                               std::ldexp(1.0, -71),
                               0.99999999999999999999,
                               9.999999999999999e17};
    // (2^53 - j) / 8 has 19 significant digits ending in 5: ties, to even.
    for (int j = 1; j <= 16; ++j) {
        values.push_back((two53 - j) / 8);
    }
    for (const double value : values) {
        EXPECT_EQ(Digits(value), Reference(value)) << value;
    }
}

} // namespace
} // namespace quorvex
