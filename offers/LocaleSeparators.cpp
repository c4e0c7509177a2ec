#include "LocaleSeparators.h"

#include "core/LocaleSymbols.h"

#include <QLocale>

namespace quorvex::offers {

NumSeparators SeparatorsOf(const QLocale& locale)
{
    return SeparatorsOfSymbols(locale.decimalPoint().toStdString(),
                               locale.groupSeparator().toStdString());
}

} // namespace quorvex::offers
