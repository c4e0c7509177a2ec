#include "core/Cents.h"
#include "FaultText.h"
#include "Separators.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace quorvex {
namespace {

using test::FaultText;
using test::kEnglish;
using test::kGerman;

TEST(ToCents, RoundsAsTheMoneyMaskShows)
{
    struct Case
    {
        double amount;
        std::int64_t cents;
    };
    const Case cases[] = {
        {0, 0},
        {-0.0, 0},
        {0.125, 13}, // exactly a half: away from zero
        {-0.125, -13},
        {2.675, 267}, // stored just below the half
        {1.005, 100}, // stored just below the half
        {0.005, 1},   // stored just above the half
        {0.0049, 0},
        {-0.004, 0},
        {999.995, 100000},
        {391.32296437, 39132},
        {1e-300, 0},
        {92233720368547.75, 9223372036854775},
        {9.2e16, 9200000000000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToCents(c.amount), c.cents) << c.amount;
    }
}

TEST(ToCents, FaultsBeyondTheRangeOfCents)
{
    EXPECT_EQ(FaultText([] { ToCents(9.3e16); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { ToCents(-1e17); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { ToCents(1e300); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { ToCents(std::numeric_limits<double>::infinity()); }), test::kInvalid);
}

// The cents of any amount, shown, are the text the money mask shows for the amount itself.
TEST(ToCents, AgreesWithTheMoneyMaskOnManyAmounts)
{
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<std::int64_t> wholeCents(-10'000'000'000, 10'000'000'000);
    std::uniform_real_distribution<double> amounts(-1e9, 1e9);
    for (int i = 0; i < 20000; ++i) {
        // Halves of a cent are where a rounding rule shows itself.
        const double half = (static_cast<double>(wholeCents(random)) + 0.5) / 100;
        const double any = amounts(random);
        for (const double amount : {half, any}) {
            ASSERT_EQ(FormatCents(ToCents(amount), kEnglish),
                      FormatNumText(",##0.00", amount, kEnglish))
                << amount;
        }
    }
}

TEST(FormatCents, GroupsWithTheLocaleSeparators)
{
    EXPECT_EQ(FormatCents(0, kEnglish), "0.00");
    EXPECT_EQ(FormatCents(5, kEnglish), "0.05");
    EXPECT_EQ(FormatCents(-5, kEnglish), "-0.05");
    EXPECT_EQ(FormatCents(123456789, kEnglish), "1,234,567.89");
    EXPECT_EQ(FormatCents(std::numeric_limits<std::int64_t>::min(), kEnglish),
              "-92,233,720,368,547,758.08");
    EXPECT_EQ(FormatCents(123450, kGerman), "1.234,50");
    EXPECT_EQ(FormatCents(123450, NumSeparators{U',', std::nullopt}), "1234,50");
    EXPECT_EQ(FormatCents(123450, NumSeparators{U',', U'\u00A0'}), "1\u00A0234,50");
}

TEST(CentsText, IsPlainCConventions)
{
    EXPECT_EQ(CentsText(0), "0.00");
    EXPECT_EQ(CentsText(-7), "-0.07");
    EXPECT_EQ(CentsText(123450), "1234.50");
    EXPECT_EQ(CentsText(std::numeric_limits<std::int64_t>::max()), "92233720368547758.07");
}

TEST(CheckedCents, FaultOnOverflow)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(AddCents(kMax - 1, 1), kMax);
    EXPECT_EQ(SubCents(kMin + 1, 1), kMin);
    EXPECT_EQ(FaultText([] { AddCents(kMax, 1); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { SubCents(kMin, 1); }), test::kOverflow);
    EXPECT_EQ(FromCents(12345), 123.45);
    EXPECT_EQ(FromCents(-1), -0.01);
}

} // namespace
} // namespace quorvex
