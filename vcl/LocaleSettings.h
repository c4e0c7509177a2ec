#pragma once
// The decimal and digit-grouping symbols of the user's regional settings.

class QLocale;

namespace vcl {

// Sets DecimalSep and ThousandSep from a locale: a symbol of one character is taken as it is;
// one that is longer (or missing, for the decimal symbol) gives the default "." or ",";
// an empty grouping symbol means no grouping.
void ReadSeparators(const QLocale& locale);
// The same from the user's locale.
void ReadSystemSeparators();

} // namespace vcl
