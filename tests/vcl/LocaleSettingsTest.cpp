// The separators taken from the user's regional settings.

#include "TestSupport.h"

#include "core/NumText.h"
#include "vcl/LocaleSettings.h"

#include <QLocale>

class LocaleSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { vcl::ReadSeparators(QLocale::c()); }

    void separatorsOfLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<uint>("decimal");
        QTest::addColumn<uint>("group");

        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << 0x2Eu
                                 << 0x2Cu;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << 0x2Cu << 0x2Eu;
        QTest::newRow("Swiss German")
            << QLocale(QLocale::German, QLocale::Switzerland) << 0x2Eu << 0x2019u;
        QTest::newRow("French: a narrow no-break space groups")
            << QLocale(QLocale::French, QLocale::France) << 0x2Cu << 0x202Fu;
    }
    void separatorsOfLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(uint, decimal);
        QFETCH(uint, group);
        vcl::ReadSeparators(locale);
        QCOMPARE(static_cast<uint>(vcl::DecimalSep()), decimal);
        QVERIFY(vcl::ThousandSep().has_value());
        QCOMPARE(static_cast<uint>(*vcl::ThousandSep()), group);
    }

    // The separators read from a locale are the ones the number text then uses.
    void formatsWithLocaleSeparators()
    {
        vcl::ReadSeparators(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(QString::fromStdString(
                     quorvex::FormatNumText(",##0.00", 1234.5, vcl::UserSeparators())),
                 QStringLiteral("1\u202F234,50"));
        double value = 0;
        QVERIFY(quorvex::ParseNumText(QStringLiteral("1\u202F234,5").toStdString(), value,
                                      vcl::UserSeparators()));
        QCOMPARE(value, 1234.5);
    }

    // The program re-reads the user's settings when the system announces a change.
    void rereadOnLocaleChange()
    {
        vcl::SetSeparators({U'#', U','});
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QVERIFY(vcl::DecimalSep() != U'#');
    }
};

QUORVEX_TEST_MAIN(LocaleSettingsTest)
#include "LocaleSettingsTest.moc"
