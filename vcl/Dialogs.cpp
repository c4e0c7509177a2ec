#include "Dialogs.h"

#include "TApplication.h"

#include "core/LineBreaks.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace vcl {
namespace {

// The widest a line of the box's text may be, in pixels, so that the box with its icon and
// margins fits the available width of the screen.
int lineWidthLimit(const QMessageBox& box)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 640;
    return std::clamp(available - 200, 160, 600);
}

constexpr int kMostLines = 4;

// A line longer than a few lines of the box.
bool tooLong(const QString& line, const QFontMetrics& metrics, int limit)
{
    return metrics.horizontalAdvance(line) > kMostLines * limit;
}

// One line of the text as the box shows it: a line longer than a few lines of the box keeps
// its start and its end around an ellipsis, and a word too wide for the box is broken.
QString shownLine(const QString& line, const QFontMetrics& metrics, int limit)
{
    QString shown = line;
    if (tooLong(line, metrics, limit)) {
        // Blanks around the ellipsis set it apart from the text, a run of points too.
        shown = metrics.elidedText(line, Qt::ElideMiddle, (kMostLines - 1) * limit)
                    .replace(QChar(0x2026), QStringLiteral(" \u2026 "));
    }
    QString out;
    int run = 0; // width of the unbroken run that ends the output
    for (const QChar c : shown) {
        if (c == QLatin1Char(' ')) {
            run = 0;
        } else {
            const int w = metrics.horizontalAdvance(c);
            if (run + w > limit) {
                out.append(QLatin1Char('\n'));
                run = 0;
            }
            run += w;
        }
        out.append(c);
    }
    return out;
}

void runBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    const QString message = DialogLines(text);
    QMessageBox box(icon, title, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    const int limit = lineWidthLimit(box);
    QStringList lines = message.split(QLatin1Char('\n'));
    bool shortened = false;
    for (QString& line : lines) {
        shortened = shortened || tooLong(line, box.fontMetrics(), limit);
        line = shownLine(line, box.fontMetrics(), limit);
    }
    box.setText(lines.join(QLatin1Char('\n')));
    if (shortened) {
        // The whole message stays one click away.
        box.setDetailedText(message);
    }
    // Enter and Escape close the box, also when it has a details button.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (const TApplication* app = Application(); app && app->dialogObserver()) {
        app->dialogObserver()(box);
    }
    box.exec();
}

} // namespace

QString DialogLines(const QString& text)
{
    return QString::fromStdU16String(quorvex::LoneCrsAsNewlines(text.toStdU16String()));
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
