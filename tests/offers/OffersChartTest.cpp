// The charts as a reader meets them: every series readable against the background in a light
// and a dark palette, and a month read out by the arrow keys.

#include "BalanceChart.h"
#include "CostChart.h"

#include "core/Cents.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorvex::offers;

// Drives the two chart widgets through Qt Test, in data-driven pairs where a _data slot fills a
// table and the slot of the same name runs once a row. The colour half needs no widget: it asks
// the static colour pickers for a palette's series colours and measures each against that
// palette's Base. The keyboard half shows a CostChart, sends it keys and reads the outcome back
// from month() and the accessible description. Focus policy links the last two tests: a chart
// takes focus once it has series, and not before.
Q_DECLARE_METATYPE(QPalette)

namespace {

QPalette Dark(const QColor& highlight)
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x55));
    return p;
}

} // namespace

class OffersChartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesStandOutFromTheBackground_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << Dark(QColor(0x3d, 0x8e, 0xe0));
        // A desktop's dark theme with a deep blue selection: 1.6:1 as it stands.
        QTest::newRow("dark, deep highlight") << Dark(QColor(0x1d, 0x35, 0x57));
        // The light counterpart of the deep highlight: the style's palette with one role changed.
        // Against pure white this blue has a WCAG contrast of about 1.6:1.
        QPalette pale = QApplication::style()->standardPalette();
        pale.setColor(QPalette::Highlight, QColor(0xa8, 0xd0, 0xff));
        QTest::newRow("light, pale highlight") << pale;
    }

    void seriesStandOutFromTheBackground()
    {
        QFETCH(QPalette, palette);
        const QColor base = palette.color(QPalette::Base);
        const auto [leasing, buying] = CostChart::SeriesColours(palette);
        QList<QColor> colours{leasing, buying};
        for (const QColor& c : BalanceChart::SeriesColours(palette)) {
            colours << c;
        }
        for (const QColor& c : colours) {
            QVERIFY2(ChartWidget::Contrast(c, base) >= ChartWidget::kSeriesContrast,
                     qPrintable(c.name()));
        }
    }

    void arrowKeysReadAMonth_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("month");
        QTest::newRow("right first") << QList<int>{Qt::Key_Right} << 0;
        QTest::newRow("left first") << QList<int>{Qt::Key_Left} << 36;
        QTest::newRow("right twice") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 1;
        QTest::newRow("end") << QList<int>{Qt::Key_End} << 36;
        QTest::newRow("past the end") << QList<int>{Qt::Key_End, Qt::Key_Right} << 36;
        QTest::newRow("before the start") << QList<int>{Qt::Key_Home, Qt::Key_Left} << 0;
        QTest::newRow("a year on") << QList<int>{Qt::Key_Home, Qt::Key_PageDown} << 12;
        QTest::newRow("a year back") << QList<int>{Qt::Key_End, Qt::Key_PageUp} << 24;
    }

    void arrowKeysReadAMonth()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, month);
        CostChart chart;
        // Leasing 1,000 a month from 2,000 down; buying 9,000 down then 400 a month: they
        // cross at month 12.
        std::vector<std::int64_t> leasing;
        std::vector<std::int64_t> buying;
        for (int m = 0; m <= 36; ++m) {
            // Amounts are in cents and the index is the month, 0 to 36. At month 11 leasing stands
            // at 1,300,000 and buying at 1,340,000; at month 12 they are 1,400,000 and 1,380,000,
            // so 12 is the first month in which buying has cost less.
            leasing.push_back(200'000 + m * 100'000);
            buying.push_back(900'000 + m * 40'000);
        }
        chart.setSeries(leasing, buying, quorvex::NumSeparators{});
        QCOMPARE(chart.breakEvenMonth(), 12);
        QVERIFY(chart.accessibleDescription().contains(u"month 12"_s));
        QCOMPARE(chart.focusPolicy(), Qt::StrongFocus);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // No month is read out until a key is pressed, which is why the first Right gives 0 and
        // the first Left gives 36.
        QCOMPARE(chart.month(), -1);
        for (const int key : keys) {
            QTest::keyClick(&chart, static_cast<Qt::Key>(key));
        }
        QCOMPARE(chart.month(), month);
        // Only the start of the description is compared, so what follows the leasing amount may
        // change without failing here.
        const QString said =
            u"Month %1: leasing "_s.arg(month) + QString::fromStdString(quorvex::FormatCents(
                                                     leasing[static_cast<std::size_t>(month)], {}));
        QVERIFY2(chart.accessibleDescription().startsWith(said),
                 qPrintable(chart.accessibleDescription()));
    }

    void emptyChartIsNoTabStop()
    {
        CostChart chart;
        QCOMPARE(chart.focusPolicy(), Qt::NoFocus);
        chart.setSeries({}, {}, quorvex::NumSeparators{});
        QCOMPARE(chart.focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(OffersChartTest)
#include "OffersChartTest.moc"
