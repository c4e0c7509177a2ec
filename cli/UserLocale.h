#pragma once
// The decimal and grouping symbols of the user's locale, for the text output, found as the
// window finds them: from LC_ALL, LC_NUMERIC or LANG, the first that is set.

#include "core/NumText.h"

namespace quorvex::cli {

// The separators of the locale the environment names. The C and POSIX locales, and a
// locale that cannot be loaded, give "." and ",", as the window has them there; a symbol
// longer than one character gives the default; an empty grouping symbol means none; a
// grouping that would be the decimal separator is a (narrow no-break) space.
NumSeparators UserLocaleSeparators();

// The same for a locale named outright ("de_DE.UTF-8").
NumSeparators LocaleSeparators(const char* localeName);

} // namespace quorvex::cli
