#include "core/IntConv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace quorvex {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TruncToInt32, DropsTheFractionAndHoldsTheRange)
{
    struct Case
    {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {36.9, 36},
        {-36.9, -36},
        {-0.5, 0},
        {0.0, 0},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {1e300, kMax},
        {kInf, kMax},
        {-2147483648.9, kMin},
        {-2147483649.0, kMin},
        {-kInf, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncToInt32(c.value), c.expected) << "value " << c.value;
    }
}

TEST(SaturatingMul, HoldsTheRange)
{
    struct Case
    {
        std::int32_t a;
        std::int32_t b;
        std::int32_t expected;
    };
    const Case cases[] = {
        {3, 4, 12},           {-3, 4, -12},          {46341, 46340, 2147441940},
        {65536, 65536, kMax}, {-65536, 65536, kMin}, {kMin, -1, kMax},
        {kMin, 1, kMin},      {0, kMin, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingMul(c.a, c.b), c.expected) << c.a << " * " << c.b;
    }
}

} // namespace
} // namespace quorvex
