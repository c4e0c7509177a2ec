#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvex::offers {

void InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    // Qt's first, so that the program's own texts win where both have one.
    const struct
    {
        const char* name;
        QString folder;
    } sources[] = {{"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
                   {"quorvex-offers", QStringLiteral(":/translations")}};
    for (const auto& source : sources) {
        auto* translator = new QTranslator(&app);
        if (translator->load(locale, QLatin1String(source.name), QStringLiteral("_"),
                             source.folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    }
}

} // namespace quorvex::offers
