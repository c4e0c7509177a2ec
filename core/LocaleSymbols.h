#pragma once
// The one rule that turns a locale's decimal and digit-grouping symbols into the separators
// of number text, whoever read the locale (the window's toolkit, the C library).

#include "NumText.h"

#include <optional>
#include <string_view>

namespace quorvex {

// The separators for a locale's symbols, given as UTF-8 texts (nothing: the symbol could
// not be read). A symbol of one character is taken as it is. A decimal symbol that could
// not be read, is empty, is longer or is not UTF-8 gives "."; a grouping symbol that could
// not be read, is longer or is not UTF-8 gives ","; an empty grouping symbol means none.
NumSeparators SeparatorsOfSymbols(std::optional<std::string_view> decimalSymbol,
                                  std::optional<std::string_view> groupingSymbol);

} // namespace quorvex

namespace quorvex {

// Separators that can be told apart when written: a grouping symbol that is the decimal one
// ("," for both, as a locale whose own grouping could not be read gives) becomes a narrow
// no-break space, or a plain space where only ASCII can be written.
NumSeparators DistinctSeparators(NumSeparators separators, bool unicode);

} // namespace quorvex
