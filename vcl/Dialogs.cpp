#include "Dialogs.h"

#include "TApplication.h"

#include <QMessageBox>

namespace vcl {
namespace {

void runBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, DialogLines(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (const TApplication* app = Application(); app && app->dialogObserver()) {
        app->dialogObserver()(box);
    }
    box.exec();
}

} // namespace

QString DialogLines(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool loneCr = text[i] == QLatin1Char('\r') &&
                            (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n'));
        out.append(loneCr ? QChar(QLatin1Char('\n')) : text[i]);
    }
    return out;
}

void MessageDlg(const QString& text, TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        runBox(QMessageBox::Warning, QStringLiteral("Warning"), text);
        return;
    case mtError:
        runBox(QMessageBox::Critical, QStringLiteral("Error"), text);
        return;
    case mtInformation:
        runBox(QMessageBox::Information, QStringLiteral("Information"), text);
        return;
    }
}

void ShowErrorBox(const QString& title, const QString& text)
{
    runBox(QMessageBox::Critical, title, text);
}

} // namespace vcl
