#include "CaseName.h"
#include "core/Errors.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;

using test::CaseName;

constexpr char32_t kNbsp = U'\u00A0';
constexpr char32_t kNarrowNbsp = U'\u202F';
constexpr char32_t kArabicDecimal = U'\u066B';
constexpr char32_t kArabicThousands = U'\u066C';

using Locale = NumSeparators;

constexpr Locale kEnglish{};
constexpr Locale kGerman{U',', U'.'};
constexpr Locale kFrench{U',', kNarrowNbsp};
constexpr Locale kNbspGrouping{U',', kNbsp};
constexpr Locale kArabic{kArabicDecimal, kArabicThousands};
constexpr Locale kNoGrouping{U'.', std::nullopt};
constexpr Locale kSameSeparators{U'.', U'.'};

const std::string kZeros400(400, '0');

struct ParseCase
{
    std::string name;
    Locale locale;
    std::string text;
    std::string kept;
    bool valid;
    double value;
};

class ParseNumTextReads : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseNumTextReads, KeepsTheNumberCharactersAndConvertsThem)
{
    const ParseCase& c = GetParam();
    const KeptNumText kept = KeepNumText(c.text, c.locale);
    EXPECT_EQ(kept.text, c.kept);
    EXPECT_EQ(kept.valid, c.valid);

    double value = 42;
    EXPECT_EQ(ParseNumText(c.text, value, c.locale), c.valid);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumTextReads,
    testing::Values(
        // The worked examples, English separators.
        ParseCase{"Grouped", kEnglish, "1,234.50", "1234.50", true, 1234.5},
        ParseCase{"Minus", kEnglish, "-12", "-12", true, -12},
        ParseCase{"Plus", kEnglish, "+7", "+7", true, 7},
        ParseCase{"LeadingGroupSep", kEnglish, ",5", "05", true, 5},
        ParseCase{"GermanTextInEnglish", kEnglish, "1.234,50", "1.23450", true, 1.2345},
        ParseCase{"TrailingSign", kEnglish, "12-", "12", false, 12},
        ParseCase{"CurrencySign", kEnglish, "$100", "0100", false, 100},
        ParseCase{"Blank", kEnglish, "1 000", "1000", false, 1000},
        ParseCase{"Exponent", kEnglish, "5e3", "53", false, 53},
        ParseCase{"Letters", kEnglish, "abc", "0", false, 0},
        ParseCase{"LoneSeparator", kEnglish, ".", ".", true, 0},
        ParseCase{"MinusLoneSeparator", kEnglish, "-.", "-.", true, -0.0},
        ParseCase{"SecondSign", kEnglish, "+-5", "+5", false, 5},
        ParseCase{"SignAfterDroppedChar", kEnglish, "a-5", "05", false, 5},
        ParseCase{"NoIntegerDigits", kEnglish, "-.25", "-.25", true, -0.25},
        ParseCase{"NoFractionDigits", kEnglish, "7.", "7.", true, 7},
        // A multi-byte character counts as one: the 5 stands at position 2.
        ParseCase{"EuroSign", kEnglish, "\u20AC5", "05", false, 5},
        // Bytes that are not UTF-8 are other characters.
        ParseCase{"StrayByte", kEnglish,
                  "\xFF"
                  "12",
                  "012", false, 12},
        ParseCase{"TruncatedSequence", kEnglish, "1\xE2\x82", "1", false, 1},
        ParseCase{"Overlong", kEnglish,
                  "\xC0\xAE"
                  "5",
                  "05", false, 5},
        ParseCase{"EncodedSurrogate", kEnglish,
                  "\xED\xA0\x80"
                  "5",
                  "05", false, 5},
        // Beyond what typing ever gives: the range ends of a double.
        ParseCase{"LargestPowerOfTen", kEnglish, "1" + std::string(308, '0'),
                  "1" + std::string(308, '0'), true, 1e308},
        ParseCase{"LeastSubnormal", kEnglish, "0." + std::string(323, '0') + "5",
                  "0." + std::string(323, '0') + "5", true, 4.9406564584124654e-324},
        ParseCase{"BelowLeastSubnormal", kEnglish, "0." + kZeros400 + "1", "0." + kZeros400 + "1",
                  true, 0},
        ParseCase{"NegativeBelowLeastSubnormal", kEnglish, "-." + kZeros400 + "1",
                  "-." + kZeros400 + "1", true, -0.0},
        ParseCase{"LeadingZeros", kEnglish, kZeros400 + "3", kZeros400 + "3", true, 3},
        // Other regional settings.
        ParseCase{"GermanPointGroups", kGerman, "3.5", "35", true, 35},
        ParseCase{"GermanCommaDecimal", kGerman, "3,5", "3,5", true, 3.5},
        ParseCase{"GermanGrouped", kGerman, "1.234,5", "1234,5", true, 1234.5},
        ParseCase{"NbspGroups", kNbspGrouping, "1\u00A0234,5", "1234,5", true, 1234.5},
        ParseCase{"NbspLocaleBlank", kNbspGrouping, "1 234,5", "1234,5", false, 1234.5},
        ParseCase{"NarrowNbspGroups", kFrench, "12\u202F345\u202F678,25", "12345678,25", true,
                  12345678.25},
        ParseCase{"NarrowNbspLocalePoint", kFrench, "1.5", "15", false, 15},
        ParseCase{"ArabicSeparators", kArabic, "1\u066C234\u066B5", "1234\u066B5", true, 1234.5},
        ParseCase{"ArabicLocalePoint", kArabic, "2.5", "25", false, 25},
        ParseCase{"NoGroupingComma", kNoGrouping, "1,234", "1234", false, 1234},
        ParseCase{"SameSeparatorsIsDecimal", kSameSeparators, "1.5", "1.5", true, 1.5}),
    CaseName{});

struct FailCase
{
    std::string name;
    Locale locale;
    std::string text;
    std::string message;
};

class ParseNumTextFails : public testing::TestWithParam<FailCase>
{
};

TEST_P(ParseNumTextFails, WithTheKeptTextAndLeavesTheValue)
{
    const FailCase& c = GetParam();
    double value = 42;
    try {
        ParseNumText(c.text, value, c.locale);
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(value, 42);
}

std::string NotAValidFloat(const std::string& kept)
{
    return "'" + kept + "' is not a valid floating point value";
}

const std::string kTooLarge = "1" + std::string(309, '0');

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumTextFails,
    testing::Values(FailCase{"LoneMinus", kEnglish, "-", NotAValidFloat("-")},
                    FailCase{"LonePlus", kEnglish, "+", NotAValidFloat("+")},
                    FailCase{"SignThenDropped", kEnglish, "-x", NotAValidFloat("-")},
                    FailCase{"TwoSeparators", kEnglish, "1.2.3", NotAValidFloat("1.2.3")},
                    FailCase{"AdjacentSeparators", kEnglish, "..", NotAValidFloat("..")},
                    FailCase{"Empty", kEnglish, "", NotAValidFloat("")},
                    FailCase{"BeyondDoubleRange", kEnglish, kTooLarge, NotAValidFloat(kTooLarge)},
                    FailCase{"BeyondRangeNegative", kEnglish, "-" + kTooLarge + ".5",
                             NotAValidFloat("-" + kTooLarge + ".5")},
                    FailCase{"GermanTwoCommas", kGerman, "1,2,3", NotAValidFloat("1,2,3")},
                    FailCase{"ArabicTwoSeparators", kArabic, "1\u066B2\u066B",
                             NotAValidFloat("1\u066B2\u066B")}),
    CaseName{});

// The keypad's decimal key types the decimal separator whatever its cap says; its digits
// and other keys are left alone.
TEST(KeypadDecimalText, TheSeparatorForAnyDecimalMark)
{
    const struct
    {
        const char* keyText;
        Locale locale;
        std::optional<std::string> typed;
    } cases[] = {
        {".", kGerman, ","},           {",", kGerman, ","},          {".", kEnglish, "."},
        {",", kEnglish, "."},          {".", kArabic, "\u066B"},     {"\u066B", kFrench, ","},
        {"5", kGerman, std::nullopt},  {"+", kGerman, std::nullopt}, {"", kGerman, std::nullopt},
        {"..", kGerman, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeypadDecimalText(c.keyText, c.locale), c.typed) << c.keyText;
    }
}

} // namespace
} // namespace quorvex
