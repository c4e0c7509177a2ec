#pragma once
// Reading a number given whole (a command-line argument, a field of a saved document) by the
// numeric field's rules, except that a character which is no part of a number is refused
// rather than read past: typed, "5e3" would read 53; given whole it is far likelier a mistake.

#include "NumText.h"

#include <string>

namespace quorvex {

// The number of the text written with these separators; an empty text reads 0, as an empty
// field does. Throws EConvertError in the field's words: "'1.2.3' is not a valid floating
// point value" when the number characters cannot be converted, and the same naming the
// whole text when it holds a character that is no part of a number.
double ReadWholeNumber(const std::string& text, const NumSeparators& seps);

} // namespace quorvex
