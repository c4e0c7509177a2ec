#pragma once
// Reading a number given whole (a command-line argument, a field of a saved document) by the
// numeric field's rules, except that a character which is no part of a number is refused
// rather than read past: typed, "5e3" would read 53; given whole it is far likelier a mistake.

#include "Decimal.h"
#include "NumText.h"

#include <optional>
#include <string>

namespace quorvex {

// The number of the text written with these separators; an empty text reads 0, as an empty
// field does. Throws EConvertError in the field's words: "'1.2.3' is not a valid floating
// point value" when the number characters cannot be converted, and the same naming the
// whole text when it holds a character that is no part of a number.
double ReadWholeNumber(const std::string& text, const NumSeparators& seps);

// A number given whole and its exact decimal as typed (TypedDecimal), the text read once:
// a batch run reads every option of every line.
struct TypedNumber
{
    double value = 0;
    std::optional<Decimal> exact;
};

// ReadWholeNumber's value and errors, with TypedDecimal's decimal of the same text; an
// empty text is 0 exactly.
TypedNumber ReadWholeTypedNumber(const std::string& text, const NumSeparators& seps);

} // namespace quorvex
