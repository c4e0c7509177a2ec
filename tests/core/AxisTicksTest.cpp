#include "core/AxisTicks.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

struct TickCase
{
    const char* name;
    std::int64_t low;
    std::int64_t high;
    int maxIntervals;
    std::int64_t minStep;
    std::vector<std::int64_t> ticks;
};

class RoundTicksTest : public testing::TestWithParam<TickCase>
{
};

TEST_P(RoundTicksTest, GivesTheRoundTicks)
{
    const TickCase& c = GetParam();
    EXPECT_EQ(RoundTicks(c.low, c.high, c.maxIntervals, c.minStep), c.ticks) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RoundTicksTest,
    testing::Values(
        // Cents, in steps of whole currency units.
        TickCase{
            "lease or buy", 0, 1'869'620, 5, 100, {0, 500'000, 1'000'000, 1'500'000, 2'000'000}},
        TickCase{
            "exactly round", 0, 2'000'000, 5, 100, {0, 500'000, 1'000'000, 1'500'000, 2'000'000}},
        TickCase{"just over",
                 0,
                 2'000'001,
                 5,
                 100,
                 {0, 500'000, 1'000'000, 1'500'000, 2'000'000, 2'500'000}},
        TickCase{"below zero", -123'456, 1'000'000, 5, 100, {-500'000, 0, 500'000, 1'000'000}},
        TickCase{"all below zero",
                 -910'000,
                 -20'000,
                 5,
                 100,
                 {-1'000'000, -800'000, -600'000, -400'000, -200'000, 0}},
        TickCase{"a few cents", 0, 7, 5, 1, {0, 2, 4, 6, 8}},
        TickCase{"cents kept whole units", 0, 7, 5, 100, {0, 100}},
        TickCase{"empty range", 5, 5, 5, 1, {5, 6}},
        TickCase{"reversed", 10, 0, 5, 1, {0, 2, 4, 6, 8, 10}},
        // Months.
        TickCase{"three years", 0, 36, 6, 1, {0, 10, 20, 30, 40}},
        TickCase{"five years", 0, 60, 6, 1, {0, 10, 20, 30, 40, 50, 60}},
        TickCase{"one year", 0, 12, 6, 1, {0, 2, 4, 6, 8, 10, 12}},
        TickCase{"one month", 0, 1, 6, 1, {0, 1}}, TickCase{"one interval", 0, 9, 1, 1, {0, 10}},
        // The ends of the type do not overflow.
        TickCase{
            "huge",
            0,
            INT64_MAX,
            5,
            1,
            {0, 500'000'000'000'000'000, 1'000'000'000'000'000'000, 1'500'000'000'000'000'000}}),
    [](const testing::TestParamInfo<TickCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(ContrastRatioTest, MatchesTheGuidelinesFigures)
{
    const double white = RelativeLuminance(1, 1, 1);
    const double black = RelativeLuminance(0, 0, 0);
    EXPECT_DOUBLE_EQ(white, 1.0);
    EXPECT_DOUBLE_EQ(black, 0.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(white, black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(black, white), 21.0);
    // #767676 on white: the lightest grey with 4.5:1.
    const double grey = RelativeLuminance(0x76 / 255.0, 0x76 / 255.0, 0x76 / 255.0);
    EXPECT_NEAR(ContrastRatio(grey, white), 4.54, 0.01);
}

} // namespace
} // namespace quorvex
