#include "core/ReadNumber.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

} // namespace
} // namespace quorvex
