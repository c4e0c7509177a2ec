#include "core/Decimal.h"
#include "CaseName.h"
#include "FaultText.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;
using test::CaseName;
using test::FaultText;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

std::string ConvertError(const std::string& text)
{
    try {
        Decimal::Parse(text);
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "";
}

struct ParseCase
{
    std::string name;
    std::string text;
    std::string shown; // Text() of the value read
};

class DecimalParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(DecimalParse, KeepsTheDecimalsAsTyped)
{
    EXPECT_EQ(D(GetParam().text.c_str()).Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalParse,
    testing::Values(ParseCase{"Plain", "12.345", "12.345"},
                    ParseCase{"TrailingZerosKept", "12.50", "12.50"},
                    ParseCase{"Negative", "-0.5", "-0.5"}, ParseCase{"PlusSign", "+3", "3"},
                    ParseCase{"NoWholePart", ".5", "0.5"}, ParseCase{"NoDecimals", "5.", "5"},
                    ParseCase{"Zeros", "-0.000", "0.000"},
                    // The first 18 digits are gathered apart from the rest.
                    ParseCase{"EighteenDigits", "999999999999999999", "999999999999999999"},
                    ParseCase{"NineteenDigits", "-1234567890.123456789", "-1234567890.123456789"},
                    // 30 decimals, the most kept.
                    ParseCase{"ThirtyDecimals", "0.000000000000000000000000000001",
                              "0.000000000000000000000000000001"},
                    // The most negative mantissa is built negative, so it reads too.
                    ParseCase{"MostNegative", "-170141183460469231731687303715884105728",
                              "-170141183460469231731687303715884105728"}),
    CaseName{});

TEST(Decimal, RefusesWhatIsNotPlainDecimalText)
{
    // Grouping is the front end's business: a "," here is an error, never a misreading.
    for (const char* text : {"", "-", ".", "1,000", "1.2.3", " 1", "1 ", "1e3", "12a", "--1",
                             "0x10", "0.0000000000000000000000000000001"}) {
        EXPECT_EQ(ConvertError(text), "'" + std::string(text) + "' is not a valid decimal number")
            << text;
    }
    EXPECT_EQ(FaultText([] { D("170141183460469231731687303715884105728"); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { D("1000000000000000000000000000000000000000"); }), test::kOverflow);
}

// Binary doubles get these wrong: 0.1 + 0.2 is 0.30000000000000004, 6 % of 100.25 is
// 6.01499999... and 10,000.05 ÷ 2 is 5,000.02499..., so each would round down a cent.
TEST(Decimal, ArithmeticIsExact)
{
    EXPECT_EQ((D("0.1") + D("0.2")).Text(), "0.3");
    EXPECT_EQ((D("6") * D("100.25")).Div(D("100"), 2).Text(), "6.02");
    EXPECT_EQ((D("6") * D("100.25")).Div(D("100"), 3).Text(), "6.015");
    EXPECT_EQ(D("10000.05").Div(D("2"), 2).Text(), "5000.03");
    EXPECT_EQ((D("1.5") - D("2.25")).Text(), "-0.75");
    EXPECT_EQ((D("0.00185") * D("7")).Text(), "0.01295");
    EXPECT_EQ((-D("4.10")).Text(), "-4.10");
}

struct RoundCase
{
    std::string name;
    std::string value;
    int decimals;
    std::string rounded;
};

class DecimalRound : public testing::TestWithParam<RoundCase>
{
};

TEST_P(DecimalRound, HalfAwayFromZero)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(D(c.value.c_str()).Round(c.decimals).Text(), c.rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalRound,
                         testing::Values(RoundCase{"HalfUp", "2.675", 2, "2.68"},
                                         RoundCase{"HalfDownAway", "-2.675", 2, "-2.68"},
                                         RoundCase{"BelowHalf", "2.67499", 2, "2.67"},
                                         RoundCase{"AboveHalf", "-2.67501", 2, "-2.68"},
                                         RoundCase{"ToWhole", "0.5", 0, "1"},
                                         RoundCase{"Widened", "3.1", 3, "3.100"},
                                         RoundCase{"NinesCarry", "99.995", 2, "100.00"}),
                         CaseName{});

struct DivCase
{
    std::string name;
    std::string dividend;
    std::string divisor;
    int decimals;
    std::string quotient;
};

class DecimalDiv : public testing::TestWithParam<DivCase>
{
};

TEST_P(DecimalDiv, RoundsTheExactQuotient)
{
    const DivCase& c = GetParam();
    EXPECT_EQ(D(c.dividend.c_str()).Div(D(c.divisor.c_str()), c.decimals).Text(), c.quotient);
}

INSTANTIATE_TEST_SUITE_P(Quotients, DecimalDiv,
                         testing::Values(DivCase{"Third", "1", "3", 4, "0.3333"},
                                         DivCase{"TwoThirds", "2", "3", 4, "0.6667"},
                                         DivCase{"NegativeTie", "-10000.05", "2", 2, "-5000.03"},
                                         DivCase{"NegativeDivisor", "1", "-8", 2, "-0.13"},
                                         // The dividend has more decimals than the quotient keeps.
                                         DivCase{"FinerDividend", "0.123456", "1", 3, "0.123"},
                                         DivCase{"ByAFraction", "10", "0.25", 0, "40"},
                                         // 7,400 ÷ 36 = 205.555...
                                         DivCase{"Depreciation", "7400", "36", 2, "205.56"}),
                         CaseName{});

TEST(Decimal, FaultsAsTheFloatingPointStepsDo)
{
    EXPECT_EQ(FaultText([] { D("1").Div(D("0.00"), 2); }), test::kZeroDivide);
    EXPECT_EQ(FaultText([] { D("0").Div(D("0"), 2); }), test::kInvalid);
    // More decimals than a Decimal keeps, or fewer than none, are asked for by mistake.
    EXPECT_EQ(FaultText([] { D("1").Div(D("3"), 31); }), test::kInvalid);
    EXPECT_EQ(FaultText([] { D("1").Round(-1); }), test::kInvalid);
    // 10^20 × 10^20 leaves the 128-bit mantissa.
    EXPECT_EQ(FaultText([] { D("100000000000000000000") * D("100000000000000000000"); }),
              test::kOverflow);
    EXPECT_EQ(FaultText([] { D("170141183460469231731687303715884105727") + D("1"); }),
              test::kOverflow);
    // 20 + 20 decimals that are not zeros: more than a Decimal keeps.
    EXPECT_EQ(FaultText([] { D("0.00000000000000000001") * D("0.00000000000000000003"); }),
              test::kOverflow);
    // Beyond the 64-bit range of cents.
    EXPECT_EQ(FaultText([] { D("100000000000000000").Cents(); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()); }),
              test::kInvalid);
    EXPECT_EQ(FaultText([] { Decimal::FromDouble(-HUGE_VAL); }), test::kInvalid);
}

// 20 + 15 decimals, of which the last five are zeros: dropped exactly, leaving 30.
TEST(Decimal, ProductTrailingZerosBeyondTheScaleAreDropped)
{
    EXPECT_EQ((D("0.10000000000000000000") * D("0.500000000000000")).Text(),
              "0.05" + std::string(28, '0'));
}

TEST(Decimal, ComparesByValue)
{
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_LT(D("-0.5"), D("0.3"));
    EXPECT_LT(D("-1.5"), D("-1.25"));
    EXPECT_GT(D("100000000000000000000"), D("0.000000000000000000000000000001"));
    EXPECT_LT(D("-170141183460469231731687303715884105728"), D("0"));
    EXPECT_TRUE(D("0.00").IsZero());
}

TEST(Decimal, CeilToMultiple)
{
    EXPECT_EQ(D("412.30").CeilToMultiple(D("50")).Text(), "450.00");
    EXPECT_EQ(D("450.00").CeilToMultiple(D("50")).Text(), "450.00");
    EXPECT_EQ(D("450.01").CeilToMultiple(D("50")).Text(), "500.00");
    EXPECT_EQ(D("450.01").CeilToMultiple(D("0.25")).Text(), "450.25");
    EXPECT_EQ(D("-12.30").CeilToMultiple(D("50")).Text(), "0.00");
    EXPECT_EQ(FaultText([] { D("1").CeilToMultiple(D("0")); }), test::kInvalid);
}

TEST(Decimal, ConvertsToAndFromDoubles)
{
    EXPECT_EQ(Decimal::FromDouble(0.1).Text(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(-27000.0).Text(), "-27000");
    EXPECT_EQ(Decimal::FromDouble(279.27777777777777).Text(), "279.27777777777777");
    EXPECT_EQ(Decimal::FromDouble(1e-40).Text(), "0.000000000000000000000000000000");
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("17100.00").ToDouble(), 17100.0);
    EXPECT_EQ(Decimal::FromCents(-12345).Text(), "-123.45");
    EXPECT_EQ(Decimal::FromCents(5).Text(), "0.05");
    EXPECT_EQ(D("2.675").Cents(), 268);
    EXPECT_EQ(D("-0.005").Cents(), -1);
}

} // namespace
} // namespace quorvex
