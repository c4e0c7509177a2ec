#pragma once
// The decimal and digit-grouping symbols of the user's regional settings: the separators
// the window reads and shows number text with.

#include "core/NumText.h"

#include <optional>

class QLocale;

namespace vcl {

// The user's separators as they stand now, process-wide. Written only on the user-interface
// thread: at start-up and when the system announces a settings change.
const quorvex::NumSeparators& UserSeparators();
char32_t DecimalSep();
std::optional<char32_t> ThousandSep();

// Sets the user's separators from a locale's symbols, by the rule of core/LocaleSymbols.h.
void ReadSeparators(const QLocale& locale);
// The same from the user's locale.
void ReadSystemSeparators();
// Sets the user's separators outright, for separators no locale at hand has.
void SetSeparators(const quorvex::NumSeparators& separators);

} // namespace vcl
