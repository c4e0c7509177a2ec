#include "LocaleSettings.h"

#include "core/LocaleSymbols.h"
#include "core/NumText.h"

#include <QLocale>
#include <QString>

#include <string>

namespace vcl {

void ReadSeparators(const QLocale& locale)
{
    const std::string decimal = locale.decimalPoint().toStdString();
    const std::string group = locale.groupSeparator().toStdString();
    const quorvex::NumSeparators seps = quorvex::SeparatorsOfSymbols(decimal, group);
    quorvex::DecimalSep = seps.decimal;
    quorvex::ThousandSep = seps.thousand;
}

void ReadSystemSeparators()
{
    ReadSeparators(QLocale::system());
}

} // namespace vcl
