#include "core/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

struct LinesCase
{
    std::string text;
    std::string lines;
};

// A carriage return alone ends a line; one before a newline is kept as it is.
TEST(LoneCrsAsNewlines, OnlyCarriageReturnsThatStandAlone)
{
    const std::vector<LinesCase> cases{
        {"", ""},
        {"one line", "one line"},
        {"a\rb\rc", "a\nb\nc"},
        {"a\r\nb", "a\r\nb"},
        {"ends\r", "ends\n"},
        {"\r\r\n\r", "\n\r\n\n"},
        {"\n\r", "\n\n"},
    };
    for (const LinesCase& c : cases) {
        EXPECT_EQ(LoneCrsAsNewlines(c.text), c.lines);
        const std::u16string wide(c.text.begin(), c.text.end());
        EXPECT_EQ(LoneCrsAsNewlines(wide), std::u16string(c.lines.begin(), c.lines.end()));
    }
}

} // namespace
} // namespace quorvex
