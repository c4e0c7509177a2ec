#pragma once
// How a number typed as an argument or into a script is spelt: "." is the decimal point and
// "," only groups digits in threes before it. A comma anywhere else is far likelier a decimal
// comma ("6,5") than meant, so it is refused rather than read as another number; and under a
// locale whose decimal separator is ",", a text such as "32.000" may mean thirty-two thousand.

#include "NumText.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// A text refused for its commas: the way to write it (with "." for the decimal point and no
// grouping), and a message that says so.
struct Misspelling
{
    std::string suggestion;   // "6.5" for "6,5", "38500.00" for "38.500,00"
    std::string message;      // "'6,5': use '.' for the decimal point: 6.5"
    bool badGrouping = false; // the commas group badly, rather than stand for the point
};

// A text of digits, signs, points and commas whose commas do not group digits in threes
// before the point. Texts holding other characters are left to the number reader.
std::optional<Misspelling> CommaMisspelling(std::string_view text);

// The same rule for text written with these separators: the grouping separator only between
// groups of three digits before the decimal separator ("6.5" under a decimal comma is refused,
// with "6,5" suggested). Texts holding another point or comma are left to the number reader.
std::optional<Misspelling> GroupingMisspelling(std::string_view text, const NumSeparators& seps);

// Whether a text read with "." as the decimal point could have been meant the other way
// round by someone used to a decimal comma: one separator, followed by exactly three digits
// ("32.000", "1,500").
bool AmbiguousUnderDecimalComma(std::string_view text);

} // namespace quorvex
