#include "LocaleSeparators.h"

#include <QLocale>

namespace quorvex::offers {

namespace {

std::optional<char32_t> FirstCodePoint(const QString& text)
{
    const QList<uint> codes = text.toUcs4();
    if (codes.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<char32_t>(codes.front());
}

} // namespace

NumSeparators SeparatorsOf(const QLocale& locale)
{
    NumSeparators seps;
    seps.decimal = FirstCodePoint(locale.decimalPoint()).value_or(U'.');
    seps.thousand = FirstCodePoint(locale.groupSeparator());
    // A locale whose two separators were the same could not be read back.
    if (seps.thousand == seps.decimal) {
        seps.thousand.reset();
    }
    return seps;
}

} // namespace quorvex::offers
