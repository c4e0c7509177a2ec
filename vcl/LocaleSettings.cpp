#include "LocaleSettings.h"

#include "core/NumText.h"

#include <QLocale>
#include <QString>

namespace vcl {
namespace {

// The one code point of a symbol, or nothing when it is empty or longer.
std::optional<char32_t> singleCharacter(const QString& symbol)
{
    const QList<uint> points = symbol.toUcs4();
    if (points.size() != 1) {
        return std::nullopt;
    }
    return static_cast<char32_t>(points.front());
}

} // namespace

void ReadSeparators(const QLocale& locale)
{
    quorvex::DecimalSep = singleCharacter(locale.decimalPoint()).value_or(U'.');
    const QString group = locale.groupSeparator();
    if (group.isEmpty()) {
        quorvex::ThousandSep.reset();
    } else {
        quorvex::ThousandSep = singleCharacter(group).value_or(U',');
    }
}

void ReadSystemSeparators()
{
    ReadSeparators(QLocale::system());
}

} // namespace vcl
