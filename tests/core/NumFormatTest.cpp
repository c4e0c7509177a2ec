#include "CaseName.h"
#include "FaultText.h"
#include "Separators.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;

using test::CaseName;
using test::kEnglish;

// Each mask of the program against the same six values.
constexpr std::array<double, 6> kGridValues{0, 5, 1234.5, -1234.567, 0.0027, 1e7};

struct MaskRow
{
    std::string name;
    std::string mask;
    std::array<std::string, kGridValues.size()> shown;
};

class FormatNumTextMask : public testing::TestWithParam<MaskRow>
{
};

TEST_P(FormatNumTextMask, ShowsEachValue)
{
    const MaskRow& row = GetParam();
    for (std::size_t i = 0; i < kGridValues.size(); ++i) {
        EXPECT_EQ(FormatNumText(row.mask, kGridValues[i], kEnglish), row.shown[i])
            << "value " << kGridValues[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProgramMasks, FormatNumTextMask,
    testing::Values(
        MaskRow{
            "Money", ",##0.00", {"0.00", "5.00", "1,234.50", "-1,234.57", "0.00", "10,000,000.00"}},
        MaskRow{"Months", ",##0", {"0", "5", "1,235", "-1,235", "0", "10,000,000"}},
        MaskRow{"Percent", "#0.00", {"0.00", "5.00", "1234.50", "-1234.57", "0.00", "10000000.00"}},
        MaskRow{
            "MoneyFactorField",
            "0.000000",
            {"0.000000", "5.000000", "1234.500000", "-1234.567000", "0.002700", "10000000.000000"}},
        MaskRow{"Rate",
                "#0.0000",
                {"0.0000", "5.0000", "1234.5000", "-1234.5670", "0.0027", "10000000.0000"}},
        MaskRow{"Years", "#0", {"0", "5", "1235", "-1235", "0", "10000000"}},
        MaskRow{"GroupedYears", ",#0", {"0", "5", "1,235", "-1,235", "0", "10,000,000"}},
        MaskRow{"GroupedRate",
                ",#0.0000",
                {"0.0000", "5.0000", "1,234.5000", "-1,234.5670", "0.0027", "10,000,000.0000"}},
        MaskRow{"MoneyFactorLabel",
                "#0.000000",
                {"0.000000", "5.000000", "1234.500000", "-1234.567000", "0.002700",
                 "10000000.000000"}}),
    CaseName{});

struct FormatCase
{
    std::string name;
    double value;
    std::string mask;
    std::string shown;
    char32_t decimalSep = U'.';
    std::optional<char32_t> thousandSep = U',';
};

class FormatNumTextRounds : public testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatNumTextRounds, HalfAwayFromZeroOnEighteenDigits)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumText(c.mask, c.value, {c.decimalSep, c.thousandSep}), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumTextRounds,
    testing::Values(
        FormatCase{"ExactHalfUp", 0.125, ",##0.00", "0.13"},
        FormatCase{"StoredBelowHalf", 2.675, ",##0.00", "2.67"},
        FormatCase{"StoredBelowHalfToo", 1.005, "#0.00", "1.00"},
        FormatCase{"CarryIntoThousands", 999.995, ",##0.00", "1,000.00"},
        FormatCase{"HalfToWhole", 2.5, ",##0", "3"}, FormatCase{"NegativeHalf", -2.5, "#0", "-3"},
        FormatCase{"HalfOfOne", 0.5, "#0", "1"}, FormatCase{"BelowHalf", 0.4, "#0", "0"},
        FormatCase{"NegativeRoundsToZero", -0.004, ",##0.00", "0.00"},
        FormatCase{"NegativeKeepsDigits", -0.004, "0.000000", "-0.004000"},
        FormatCase{"NegativeZero", -0.0, ",##0.00", "0.00"},
        FormatCase{"LeastSubnormalNegative", -4.9406564584124654e-324, "0.000000", "0.000000"},
        FormatCase{"Term", 36.9, ",##0", "37"},
        FormatCase{"AllDigitsGrouped", 123456789.987654321, ",##0.00", "123,456,789.99"},
        // Decimals beyond the 18 significant digits are zeros, not binary noise.
        FormatCase{"BeyondEighteenDigits", 123456789.987654321, "0.000000000000",
                   "123456789.987654328000"},
        FormatCase{"LargestBelowLimit", 999999999999999872.0, ",##0", "999,999,999,999,999,872"},
        FormatCase{"AtLimitIsGeneral", 1e18, ",##0.00", "1E18"},
        FormatCase{"NegativeBeyondLimit", -1.5e19, "#0", "-1.5E19"},
        FormatCase{"LargestDouble", DBL_MAX, ",##0.00", "1.79769313486232E308"},
        FormatCase{"EmptyMaskIsGeneral", 0, "", "0"},
        // Other regional settings.
        FormatCase{"German", 1234.5, ",##0.00", "1.234,50", U',', U'.'},
        FormatCase{"NbspGroups", 1234.5, ",##0.00", "1\u00A0234,50", U',', U'\u00A0'},
        FormatCase{"NarrowNbspGroups", -1234567.891, ",##0.00", "-1\u202F234\u202F567,89", U',',
                   U'\u202F'},
        FormatCase{"ArabicSeparators", 1234.5, ",##0.00", "1\u066C234\u066B50", U'\u066B',
                   U'\u066C'},
        FormatCase{"NoGroupingSymbol", 1234567.5, ",##0.00", "1234567.50", U'.', std::nullopt},
        FormatCase{"GeneralUsesDecimalSep", 12.5, "", "12,5", U',', U'.'},
        // Masks the program does not use: leading zeros and optional decimals.
        FormatCase{"LeadingZeros", 5, "000", "005"},
        FormatCase{"GroupedLeadingZeros", 5, ",000000", "000,005"},
        FormatCase{"OptionalDecimalsDropped", 1.5, "0.0##", "1.5"},
        FormatCase{"OptionalDecimalsShown", 1.256, "0.0##", "1.256"},
        FormatCase{"OptionalDecimalsRounded", 1.2564, "0.0##", "1.256"},
        FormatCase{"AllDecimalsOptional", 2, "0.##", "2"},
        FormatCase{"IntegerDigitAlwaysShown", 0.5, "#.00", "0.50"}),
    CaseName{});

struct GeneralCase
{
    std::string name;
    double value;
    std::string shown;
};

class FormatGeneralShows : public testing::TestWithParam<GeneralCase>
{
};

TEST_P(FormatGeneralShows, FifteenDigitsPlainOrScientific)
{
    EXPECT_EQ(FormatGeneral(GetParam().value, kEnglish), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralShows,
    testing::Values(GeneralCase{"Zero", 0, "0"}, GeneralCase{"NegativeZero", -0.0, "0"},
                    GeneralCase{"Fraction", 12.5, "12.5"}, GeneralCase{"Negative", -0.25, "-0.25"},
                    GeneralCase{"SmallestPlain", 0.0001, "0.0001"},
                    GeneralCase{"FirstScientificSmall", 0.00009, "9E-5"},
                    GeneralCase{"Third", 1.0 / 3, "0.333333333333333"},
                    GeneralCase{"Hundred", 100, "100"},
                    GeneralCase{"LargestPlainWidth", 123456789012345, "123456789012345"},
                    GeneralCase{"FirstScientificLarge", 1e15, "1E15"},
                    GeneralCase{"RoundedTo15", 1234567890123456, "1.23456789012346E15"},
                    // 999999999999999.875 carries into a new leading digit.
                    GeneralCase{"CarryToPowerOfTen", 999999999999999.9, "1E15"},
                    GeneralCase{"Large", 1.5e18, "1.5E18"},
                    GeneralCase{"NegativeScientific", -2.5e-7, "-2.5E-7"},
                    GeneralCase{"LeastSubnormal", 4.9406564584124654e-324, "4.94065645841247E-324"},
                    GeneralCase{"LargestDouble", DBL_MAX, "1.79769313486232E308"}),
    CaseName{});

// No value the program stores is an infinity or a NaN; should one ever arrive, it is
// reported as an invalid operation rather than shown.
TEST(FormatNonFinite, IsAnInvalidOperation)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    for (const double value : {kInf, -kInf, kNaN}) {
        EXPECT_EQ(test::FaultText([&] { FormatNumText(",##0.00", value, kEnglish); }),
                  test::kInvalid);
        EXPECT_EQ(test::FaultText([&] { FormatNumText("", value, kEnglish); }), test::kInvalid);
        EXPECT_EQ(test::FaultText([&] { FormatGeneral(value, kEnglish); }), test::kInvalid);
    }
}

} // namespace
} // namespace quorvex
