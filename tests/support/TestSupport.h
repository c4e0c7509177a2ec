#pragma once
// Shared by the window tests: the application object the program would have, a recorder
// that sees each message box (and answers it with a click on OK, as a user would), a beep
// counter, and screenshots into the build folder.

#include "vcl/LocaleSettings.h"
#include "vcl/TApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <vector>

namespace quorvex::test {

struct DialogRecord
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Records every message box and every beep from its construction on; closes each box by
// clicking its OK button once it is shown.
class UserWatch
{
public:
    UserWatch()
    {
        vcl::Application()->setDialogObserver([this](QMessageBox& box) {
            dialogs.push_back({box.windowTitle(), box.text(), box.icon()});
            QTimer::singleShot(0, &box, [&box] {
                if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
                    QTest::mouseClick(ok, Qt::LeftButton);
                }
            });
        });
        vcl::Application()->setBeepObserver([this] { ++beeps; });
    }
    ~UserWatch()
    {
        vcl::Application()->setDialogObserver({});
        vcl::Application()->setBeepObserver({});
    }
    UserWatch(const UserWatch&) = delete;
    UserWatch& operator=(const UserWatch&) = delete;

    void clear()
    {
        dialogs.clear();
        beeps = 0;
    }

    std::vector<DialogRecord> dialogs;
    int beeps = 0;
};

// The tooltip the user sees when the pointer rests on the middle of the widget.
inline QString HoverToolTip(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    QHelpEvent hover(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    const bool shown = QCoreApplication::sendEvent(widget, &hover) && hover.isAccepted();
    QString text = shown && QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// Saves what the widget shows into the build folder's screenshots/ and returns the path.
inline QString SaveScreenshot(QWidget* widget, const QString& name)
{
    QDir dir(QStringLiteral(QUORVEX_SCREENSHOT_DIR));
    dir.mkpath(QStringLiteral("."));
    QString path = dir.filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

// The application as the program sets it up, with the English separators the expected
// texts are written in.
inline int RunTests(QObject* tests, int argc, char** argv)
{
    vcl::TApplication application;
    application.Initialize();
    application.setTitle(QStringLiteral("Quorvex"));
    vcl::ReadSeparators(QLocale::c());
    return QTest::qExec(tests, argc, argv);
}

} // namespace quorvex::test

#define QUORVEX_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        TestClass tests;                                                                           \
        return quorvex::test::RunTests(&tests, argc, argv);                                        \
    }
