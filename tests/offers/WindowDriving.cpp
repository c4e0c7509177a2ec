#include "WindowDriving.h"

#include "core/Cents.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace quorvex::offers::test {

void UseOwnSettings(const QTemporaryDir& dir, const QString& applicationName)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir.filePath(QStringLiteral("cfg")));
    QApplication::setOrganizationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationName(applicationName);
}

void Activate(QWidget* window)
{
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void ShowActive(QWidget* window)
{
    window->show();
    Activate(window);
}

void TypeOver(QWidget* within, const QString& key, const QString& text)
{
    QVERIFY2(within != nullptr, qPrintable(key));
    auto* edit = within->findChild<QLineEdit*>(key);
    QVERIFY2(edit != nullptr, qPrintable(key));
    for (QWidget* up = edit->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(edit);
            break;
        }
    }
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(edit, text);
    }
}

void ClickRow(QAbstractItemView* view, int row)
{
    QVERIFY(view != nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, 0)).center());
}

void ChooseByKeys(QComboBox* combo, int index)
{
    QVERIFY(combo != nullptr);
    QVERIFY2(index >= 0 && index < combo->count(), qPrintable(QString::number(index)));
    combo->setFocus(Qt::TabFocusReason);
    while (combo->currentIndex() != index) {
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
}

QString FigureText(const QTableWidget* table, const QString& key)
{
    if (table == nullptr) {
        return {};
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 1)->data(Qt::UserRole).toString() == key) {
            return table->item(row, 1)->text();
        }
    }
    return {};
}

QString Cents(std::int64_t cents)
{
    return QString::fromStdString(FormatCents(cents, NumSeparators{}));
}

ProgramRun RunProgram(const QString& program, const QStringList& args, const QByteArray& input)
{
    QProcess process;
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace quorvex::offers::test
