#include "core/NumberSpelling.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvex {
namespace {

// A comma groups digits in threes before the point, and nothing else.
TEST(CommaMisspelling, OnlyGroupsOfThreeBeforeThePoint)
{
    struct Case
    {
        const char* text;
        std::optional<std::string> suggestion; // nothing: the text is spelt right
    };
    const Case cases[] = {
        // Grouping as it should be, and texts without commas.
        {"25,000", std::nullopt},
        {"1,234,567.89", std::nullopt},
        {"-1,000", std::nullopt},
        {"999", std::nullopt},
        {"6.5", std::nullopt},
        // Left to the number reader: not only number characters.
        {"$25,00", std::nullopt},
        {"1,5e3", std::nullopt},
        // A decimal comma.
        {"6,5", "6.5"},
        {"0,00185", "0.00185"},
        {"-0,5", "-0.5"},
        {"1234,5678", "1234.5678"},
        // Points grouping before a decimal comma.
        {"38.500,00", "38500.00"},
        {"1.234.567,8", "1234567.8"},
        // Grouping in other than threes, or after the point: the commas dropped.
        {"1,00,000", "100000"},
        {"12,34.5", "1234.5"},
        {"1,5,5", "155"},
        {"1,234.5,6", "1234.56"},
        {",5", ".5"},
        {"5,", "5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Misspelling> misspelling = CommaMisspelling(c.text);
        ASSERT_EQ(misspelling.has_value(), c.suggestion.has_value());
        if (misspelling) {
            EXPECT_EQ(misspelling->suggestion, *c.suggestion);
            EXPECT_NE(misspelling->message.find(": " + *c.suggestion), std::string::npos)
                << misspelling->message;
        }
    }
}

TEST(CommaMisspelling, MessageSaysHowToWriteIt)
{
    EXPECT_EQ(CommaMisspelling("6,5")->message, "'6,5': use '.' for the decimal point: 6.5");
    EXPECT_EQ(CommaMisspelling("1,00,000")->message,
              "'1,00,000': use '.' for the decimal point and ',' only between groups of three "
              "digits: 100000");
}

// One separator followed by exactly three digits reads differently with a decimal comma.
TEST(AmbiguousUnderDecimalComma, OneSeparatorAndThreeDigits)
{
    const struct
    {
        const char* text;
        bool ambiguous;
    } cases[] = {
        {"32.000", true},   {"1,500", true},     {"-2.500", true},     {"32.00", false},
        {"32.0000", false}, {"1,500.00", false}, {"1,234,567", false}, {".500", false},
        {"32000", false},   {"32.5", false},     {"3a.000", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmbiguousUnderDecimalComma(c.text), c.ambiguous) << c.text;
    }
}

} // namespace
} // namespace quorvex
