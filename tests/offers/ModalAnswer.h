#pragma once
// Answering the modal dialogs of the offer window as a user would: from a timer, once the
// dialog is shown, with real key and mouse events.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace quorvex::offers::test {

// Calls answer with the next modal widget once one is shown (waiting up to five seconds).
inline void WhenModal(const std::function<void(QWidget&)>& answer)
{
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(*modal);
        } else if (++*waited > 250) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(20);
}

// Types the path into the next file dialog and presses Enter.
// then runs once it is answered, for a dialog that follows.
inline void AnswerFileDialog(const QString& path, const std::function<void()>& then = {})
{
    WhenModal([path, then](QWidget& modal) {
        if (then) {
            then();
        }
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        QVERIFY(dialog != nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        // In the file's folder, the name typed as a user types it.
        dialog->setDirectory(QFileInfo(path).absolutePath());
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QFileInfo(path).fileName());
        // The completion list of names, when it opens, would take the Enter.
        if (QCompleter* completer = name->completer();
            completer != nullptr && completer->popup()->isVisible()) {
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
        }
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// What a message box said, once answered.
struct BoxSeen
{
    bool shown = false;
    QString title;
    QString text;
};

// Clicks the button on the next message box, recording its texts.
inline void AnswerMessageBox(QMessageBox::StandardButton button, BoxSeen& seen,
                             const std::function<void()>& then = {})
{
    WhenModal([button, &seen, then](QWidget& modal) {
        if (then) {
            then();
        }
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QVERIFY(box != nullptr);
        seen = {true, box->windowTitle(), box->text()};
        QAbstractButton* target = box->button(button);
        QVERIFY(target != nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
    });
}

} // namespace quorvex::offers::test
