#include "LocaleSymbols.h"

#include "Utf8.h"

namespace quorvex {

namespace {

// The one character of a symbol, or none when it is missing, empty, longer or malformed.
std::optional<char32_t> SingleCharacter(std::optional<std::string_view> symbol)
{
    if (!symbol || symbol->empty()) {
        return std::nullopt;
    }
    const Utf8Char ch = DecodeUtf8At(*symbol, 0);
    if (ch.length != symbol->size()) {
        return std::nullopt;
    }
    return ch.codePoint;
}

} // namespace

NumSeparators SeparatorsOfSymbols(std::optional<std::string_view> decimalSymbol,
                                  std::optional<std::string_view> groupingSymbol)
{
    const NumSeparators defaults;
    NumSeparators separators;
    separators.decimal = SingleCharacter(decimalSymbol).value_or(defaults.decimal);
    if (groupingSymbol && groupingSymbol->empty()) {
        separators.thousand.reset();
    } else {
        separators.thousand = SingleCharacter(groupingSymbol).value_or(*defaults.thousand);
    }
    return separators;
}

} // namespace quorvex

namespace quorvex {

NumSeparators DistinctSeparators(NumSeparators separators, bool unicode)
{
    if (separators.thousand && *separators.thousand == separators.decimal) {
        separators.thousand = unicode ? U'\u202F' : U' ';
    }
    return separators;
}

} // namespace quorvex
