#include "core/ReadNumber.h"
#include "core/Errors.h"
#include "core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quorvex {
namespace {

struct ReadCase
{
    std::string text;
    NumSeparators seps;
    std::optional<double> value; // none: refused with the message
    std::string message;
};

const NumSeparators kC{};
const NumSeparators kGerman{U',', U'.'};

// Grouping is read past wherever it stands, as the field reads it; a stray character is
// refused naming the whole text, a text with nothing to convert names what was kept.
const ReadCase kCases[] = {
    {"", kC, 0.0, ""},
    {"25,000.50", kC, 25000.5, ""},
    {"-3.5", kC, -3.5, ""},
    {"25.000,50", kGerman, 25000.5, ""},
    {"6,5", kGerman, 6.5, ""},
    {"5e3", kC, std::nullopt, "'5e3' is not a valid floating point value"},
    {"$100", kC, std::nullopt, "'$100' is not a valid floating point value"},
    {"1.2.3", kC, std::nullopt, "'1.2.3' is not a valid floating point value"},
};

TEST(ReadWholeNumberTest, ReadsOrRefusesWithTheFieldsWords)
{
    for (const ReadCase& c : kCases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(ReadWholeNumber(c.text, c.seps), *c.value);
            continue;
        }
        try {
            ReadWholeNumber(c.text, c.seps);
            ADD_FAILURE() << "read although it should be refused";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Read once, a number with its decimal is what the two readings give apart: the same value
// and refusals, and the decimal TypedDecimal gives the same text (an empty one as "0").
TEST(ReadWholeNumberTest, TypedNumberIsBothReadingsAtOnce)
{
    std::vector<ReadCase> cases(std::begin(kCases), std::end(kCases));
    cases.push_back({"999999999999999999999999999999999999999", kC, 1e39, ""});
    cases.push_back({"0.0000000000000000000000000000019", kC, 1.9e-30, ""});
    cases.push_back({"6.50", kC, 6.5, ""});
    // Plain digits, read at once: the same value, sign of zero and decimal (scale too) as
    // the general steps give, at the edges of what is read at once.
    for (const char* plain :
         {"0", "-0", "-0.50", "007", "30000", "0.0025", "17100.000",
          "123456789012345678901234567890", "1234567890123456789012345678901",
          "0.123456789012345678901234567890", "0.1234567890123456789012345678901", "1.", ".5",
          "-.5", "9007199254740993", "0.1000000000000000055511151231257827"}) {
        cases.push_back({plain, kC, 0.0, ""});
    }
    std::mt19937 random(2027);
    for (int i = 0; i < 2000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        text += std::to_string(random() % 1000000);
        if (random() % 2 == 0) {
            text += "." + std::to_string(random());
        }
        cases.push_back({text, kC, 0.0, ""});
    }
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.value) {
            try {
                ReadWholeTypedNumber(c.text, c.seps);
                ADD_FAILURE() << "read although it should be refused";
            } catch (const EConvertError& error) {
                EXPECT_EQ(std::string(error.what()), c.message);
            }
            continue;
        }
        const TypedNumber number = ReadWholeTypedNumber(c.text, c.seps);
        const double value = ReadWholeNumber(c.text, c.seps);
        EXPECT_EQ(number.value, value);
        EXPECT_EQ(std::signbit(number.value), std::signbit(value));
        const std::optional<Decimal> exact = TypedDecimal(c.text.empty() ? "0" : c.text, c.seps);
        ASSERT_EQ(number.exact.has_value(), exact.has_value());
        if (exact) {
            EXPECT_EQ(number.exact->Text(), exact->Text());
            EXPECT_EQ(number.exact->scale(), exact->scale());
        }
    }
}

} // namespace
} // namespace quorvex
