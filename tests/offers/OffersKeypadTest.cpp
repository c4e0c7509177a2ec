// The numeric keypad's decimal key in the offer's number fields under a German locale, whose
// decimal is ",": it types the decimal separator, whatever mark the key carries, as
// spreadsheets do. Runs under de_DE.UTF-8, generated into the build folder.

#include "MainWindow.h"
#include "OfferBook.h"
#include "WindowDriving.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvex::offers::test;
using quorvex::offers::MainWindow;

class OffersKeypadTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;

    QLineEdit* field(const QString& key) const
    {
        return window->findChild<QWidget*>(u"editor"_s)->findChild<QLineEdit*>(key);
    }

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QLocale().decimalPoint(), u","_s); }

    void init()
    {
        window = std::make_unique<MainWindow>();
        ShowActive(window.get());
        // A new lease offer, as its shortcut adds one.
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QCOMPARE(window->book().count(), 1);
    }

    void cleanup()
    {
        window->book().undoStack()->setClean();
        window.reset();
    }

    void decimalKey_data()
    {
        QTest::addColumn<int>("decimalKey");
        QTest::addColumn<bool>("keypad");

        QTest::newRow("keypad's point") << int(Qt::Key_Period) << true;
        QTest::newRow("keypad's comma") << int(Qt::Key_Comma) << true;
        QTest::newRow("main keyboard's comma") << int(Qt::Key_Comma) << false;
    }
    void decimalKey()
    {
        QFETCH(int, decimalKey);
        QFETCH(bool, keypad);

        QLineEdit* rate = field(u"tax-rate"_s);
        QVERIFY(rate != nullptr);
        window->findChild<QScrollArea*>(u"inputsScroll"_s)->ensureWidgetVisible(rate);
        QTest::mouseClick(rate, Qt::LeftButton);
        QTRY_VERIFY(rate->isVisible());
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(rate, Qt::Key_6, modifiers);
        QTest::keyClick(rate, static_cast<Qt::Key>(decimalKey), modifiers);
        QTest::keyClick(rate, Qt::Key_5, modifiers);
        QCOMPARE(rate->text(), u"6,5"_s);
        // The book holds it as it holds any edit.
        QCOMPARE(window->book().value(0, u"tax-rate"_s), u"6,5"_s);
    }
};

QTEST_MAIN(OffersKeypadTest)

#include "OffersKeypadTest.moc"
