#pragma once
// The user's language: Quorvex Offers' own texts, built into the program, and Qt's own (the
// buttons of its dialogs), from the translations Qt installs. A language without either
// stays English.

class QCoreApplication;
class QLocale;

namespace quorvex::offers {

// Installs both translators on the application, which owns them, for the locale's languages.
void InstallTranslations(QCoreApplication& app, const QLocale& locale);

} // namespace quorvex::offers
