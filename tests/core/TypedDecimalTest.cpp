#include "core/TypedDecimal.h"
#include "FaultText.h"
#include "Separators.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvex {
namespace {

struct TypedCase
{
    const char* text;
    NumSeparators seps;
    const char* exact;     // the decimal's text; nullptr for none
    bool allDigits = true; // every digit kept: the decimal's double is the field's
};

// Each text as ParseNumText reads it, and exactly: the doubles of 20101.005 and 6.015 are
// 20101.00499... and 6.01499..., the decimals are not.
TEST(TypedDecimal, ReadsWhatTheFieldReadsExactly)
{
    const TypedCase cases[] = {
        {"20,101.005", test::kEnglish, "20101.005"},
        {"6.015", test::kEnglish, "6.015"},
        {"6.50", test::kEnglish, "6.50"},
        {"-1,234.5", test::kEnglish, "-1234.5"},
        {"+7", test::kEnglish, "7"},
        {".5", test::kEnglish, "0.5"},
        {"5.", test::kEnglish, "5.0"},
        {".", test::kEnglish, "0.0"},
        {"20.101,005", test::kGerman, "20101.005"},
        // Characters that are no part of a number are dropped, as the field drops them.
        {"$1,000.25", test::kEnglish, "1000.25"},
        // 31 decimals: the last is dropped.
        {"0.0000000000000000000000000000019", test::kEnglish, "0.000000000000000000000000000001",
         false},
        // 39 digits: a double holds them, a Decimal does not.
        {"999999999999999999999999999999999999999", test::kEnglish, nullptr},
    };
    for (const TypedCase& c : cases) {
        const std::optional<Decimal> d = TypedDecimal(c.text, c.seps);
        if (c.exact == nullptr) {
            EXPECT_FALSE(d) << c.text;
            continue;
        }
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->Text(), c.exact) << c.text;
        double value = 0;
        ParseNumText(c.text, value, c.seps);
        if (c.allDigits) {
            EXPECT_EQ(d->ToDouble(), value) << c.text;
        }
    }
}

TEST(TypedDecimal, NoNumberIsRefusedAsTheFieldRefusesIt)
{
    for (const char* text : {"", "-", "1.2.3", "+"}) {
        EXPECT_THROW(TypedDecimal(text, test::kEnglish), EConvertError) << text;
    }
}

} // namespace
} // namespace quorvex
