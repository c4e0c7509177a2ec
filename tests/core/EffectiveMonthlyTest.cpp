#include "core/EffectiveMonthly.h"
#include "core/DealRefused.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace quorvex {
namespace {

struct EffectiveCase
{
    std::int64_t total;
    std::int32_t months;
    std::int64_t effective;
};

// Named by its figures in test listings.
void PrintTo(const EffectiveCase& c, std::ostream* os)
{
    *os << c.total << " cents over " << c.months << " months";
}

class EffectiveMonthlyTest : public ::testing::TestWithParam<EffectiveCase>
{
};

TEST_P(EffectiveMonthlyTest, SpreadsTheTotalToTheCent)
{
    EXPECT_EQ(EffectiveMonthlyCost(GetParam().total, GetParam().months), GetParam().effective);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveMonthlyTest,
    ::testing::Values(
        // 13,688.84 ÷ 36 = 380.2455... = 380.25 (the lease of LeaseOrBuyTest).
        EffectiveCase{1368884, 36, 38025},
        // 100.00 ÷ 8 = 12.50 exactly; 0.05 ÷ 2 = 0.025, half away from zero: 0.03.
        EffectiveCase{10000, 8, 1250}, EffectiveCase{5, 2, 3},
        // A negative total (a trade-in worth more than the deal) rounds away from zero too.
        EffectiveCase{-5, 2, -3},
        // 28,479.20 ÷ 60 = 474.6533... = 474.65: a loan's total cost with its cash down.
        EffectiveCase{2847920, 60, 47465}, EffectiveCase{0, 1, 0}));

TEST(EffectiveMonthlyRefusal, NoMonthsIsRefusedNotDividedByZero)
{
    EXPECT_THROW(EffectiveMonthlyCost(10000, 0), EDealRefused);
    EXPECT_THROW(EffectiveMonthlyCost(10000, -3), EDealRefused);
}

} // namespace
} // namespace quorvex
