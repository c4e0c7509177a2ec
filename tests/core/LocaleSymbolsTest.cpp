#include "core/LocaleSymbols.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace quorvex {
namespace {

TEST(SeparatorsOfSymbols, TakesOneCharacterAndFallsBackOtherwise)
{
    struct Case
    {
        const char* name;
        std::optional<std::string_view> decimal;
        std::optional<std::string_view> grouping;
        char32_t decimalSep;
        std::optional<char32_t> thousandSep;
    };
    const Case cases[] = {
        {"English", ".", ",", U'.', U','},
        {"German", ",", ".", U',', U'.'},
        {"Swiss: a right single quotation mark groups", ".", "\u2019", U'.', U'\u2019'},
        {"French: a narrow no-break space groups", ",", "\u202F", U',', U'\u202F'},
        {"Arabic", "\u066B", "\u066C", U'\u066B', U'\u066C'},
        {"Same symbol for both is kept", ".", ".", U'.', U'.'},
        {"Empty grouping means none", ",", "", U',', std::nullopt},
        {"Empty decimal is the default", "", ",", U'.', U','},
        {"Unreadable decimal", std::nullopt, ".", U'.', U'.'},
        {"Unreadable grouping is the default, not none", ",", std::nullopt, U',', U','},
        {"Longer decimal", "\u066B\u066B", ".", U'.', U'.'},
        {"Longer grouping", ",", "ab", U',', U','},
        {"Two bytes of one ASCII character each", "..", "  ", U'.', U','},
        {"Malformed byte", "\xA0", "\xFF", U'.', U','},
        {"Truncated sequence", "\xE2\x80", "\xC2", U'.', U','},
        {"A character then a stray byte", ",\x80", "\xC2\xA0\xA0", U'.', U','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NumSeparators seps = SeparatorsOfSymbols(c.decimal, c.grouping);
        EXPECT_EQ(seps.decimal, c.decimalSep);
        EXPECT_EQ(seps.thousand, c.thousandSep);
    }
}

// Written output never uses one character for both: a grouping that is the decimal symbol
// becomes a narrow no-break space, or a space where only ASCII can be written.
TEST(DistinctSeparators, GroupingNeverTheDecimalSymbol)
{
    struct Case
    {
        const char* name;
        NumSeparators in;
        bool unicode;
        char32_t decimal;
        std::optional<char32_t> thousand;
    };
    const Case cases[] = {
        {"English kept", {U'.', U','}, true, U'.', U','},
        {"German kept", {U',', U'.'}, false, U',', U'.'},
        {"French kept", {U',', U'\u202F'}, true, U',', U'\u202F'},
        {"No grouping kept", {U',', std::nullopt}, false, U',', std::nullopt},
        {"Comma for both, UTF-8", {U',', U','}, true, U',', U'\u202F'},
        {"Comma for both, Latin-1", {U',', U','}, false, U',', U' '},
        {"Point for both", {U'.', U'.'}, true, U'.', U'\u202F'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NumSeparators seps = DistinctSeparators(c.in, c.unicode);
        EXPECT_EQ(seps.decimal, c.decimal);
        EXPECT_EQ(seps.thousand, c.thousand);
    }
}

} // namespace
} // namespace quorvex
