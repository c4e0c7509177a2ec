// The numeric keypad's decimal key under a German locale, whose decimal is ",": it types the
// decimal separator in the calculator's number fields, as spreadsheets do, while the main
// keyboard's "." is still refused. Runs under de_DE.UTF-8, generated into the build folder.

#include "WindowTest.h"

#include "vcl/LocaleSettings.h"

#include <QApplication>
#include <QLocale>

namespace {

struct Key
{
    Qt::Key key;
    bool keypad;
};

} // namespace

Q_DECLARE_METATYPE(QList<Key>)

class KeypadDecimalTest : public quorvex::test::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The separators of the locale the program runs under, not the tests' English ones.
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
        vcl::ReadSystemSeparators();
        QCOMPARE(vcl::DecimalSep(), U',');
    }

    void init()
    {
        QVERIFY(open());
        vcl::ReadSystemSeparators();
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet4);
    }

    void decimalKey_data()
    {
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("beeps");

        const Key six{Qt::Key_6, true};
        const Key five{Qt::Key_5, true};
        QTest::newRow("keypad 6.5")
            << QList<Key>{six, {Qt::Key_Period, true}, five} << QStringLiteral("6,5") << 6.5 << 0;
        QTest::newRow("keypad with a comma on its key")
            << QList<Key>{six, {Qt::Key_Comma, true}, five} << QStringLiteral("6,5") << 6.5 << 0;
        QTest::newRow("main keyboard's comma")
            << QList<Key>{{Qt::Key_6, false}, {Qt::Key_Comma, false}, {Qt::Key_5, false}}
            << QStringLiteral("6,5") << 6.5 << 0;
        // The field's rule: only the decimal separator is a decimal.
        QTest::newRow("main keyboard's point is refused")
            << QList<Key>{{Qt::Key_6, false}, {Qt::Key_Period, false}, {Qt::Key_5, false}}
            << QStringLiteral("65") << 65.0 << 1;
    }
    void decimalKey()
    {
        QFETCH(QList<Key>, keys);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(int, beeps);

        TKvAlignNumEdit* rate = form->EdtLoanRate;
        QTest::mouseClick(rate, Qt::LeftButton);
        QVERIFY(rate->hasFocus());
        for (const Key& key : keys) {
            QTest::keyClick(rate, key.key, key.keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QCOMPARE(rate->Text(), typed);
        QCOMPARE(watch->beeps, beeps);
        QTest::keyClick(rate, Qt::Key_Tab);
        QCOMPARE(rate->Value(), value);
        QCOMPARE(rate->Text(), QString::number(value, 'f', 4).replace(QLatin1Char('.'), u','));
    }
};

QUORVEX_TEST_MAIN(KeypadDecimalTest)

#include "KeypadDecimalTest.moc"
