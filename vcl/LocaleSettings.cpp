#include "LocaleSettings.h"

#include "core/LocaleSymbols.h"

#include <QLocale>
#include <QString>

#include <string>

namespace vcl {

namespace {

// One copy for the process, as the user's regional settings are.
constinit quorvex::NumSeparators s_userSeparators;

} // namespace

const quorvex::NumSeparators& UserSeparators()
{
    return s_userSeparators;
}

char32_t DecimalSep()
{
    return s_userSeparators.decimal;
}

std::optional<char32_t> ThousandSep()
{
    return s_userSeparators.thousand;
}

void ReadSeparators(const QLocale& locale)
{
    const std::string decimal = locale.decimalPoint().toStdString();
    const std::string group = locale.groupSeparator().toStdString();
    SetSeparators(quorvex::SeparatorsOfSymbols(decimal, group));
}

void ReadSystemSeparators()
{
    ReadSeparators(QLocale::system());
}

void SetSeparators(const quorvex::NumSeparators& separators)
{
    s_userSeparators = separators;
}

} // namespace vcl
