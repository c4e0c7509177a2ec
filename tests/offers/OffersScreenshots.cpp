// Pictures of Quorvex Offers for review: the offer, the comparison, a loan's schedule and lease
// or buy of a book of three offers, and a lease's contract checked with one line off, in a light
// and a dark palette, at the screen scale it runs with (QT_SCALE_FACTOR). Usage:
// quorvex_offers_screenshots BOOK OUTDIR

#include "MainWindow.h"
#include "Offer.h"
#include "OfferBook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QMap>
#include <QPalette>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

QPalette DarkPalette()
{
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xe0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    p.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x55));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: quorvex_offers_screenshots BOOK OUTDIR\n", stderr);
        return 2;
    }
    QDir().mkpath(args.at(2));
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const QPalette light = QApplication::style()->standardPalette();
    for (const auto& [name, palette] : {std::pair{QStringLiteral("light"), light},
                                        std::pair{QStringLiteral("dark"), DarkPalette()}}) {
        QApplication::setPalette(palette);
        quorvex::offers::MainWindow window;
        window.resize(1440, 760);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !window.openFile(args.at(1))) {
            return 1;
        }
        auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("offerList"));
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
        QList<std::pair<QString, std::pair<int, int>>> views{
            {QStringLiteral("offer"), {0, 0}},
            {QStringLiteral("compare"), {1, 0}},
            {QStringLiteral("schedule"), {2, 2}},
            {QStringLiteral("lease-or-buy"), {3, 1}},
        };
        // Northside Motors' contract, its base payment printed 10.00 above what its terms
        // give: 23,500 adjusted, 6,400 depreciation, rent 40,600 × 0.0025 × 36 = 3,654,
        // 10,054 over 36 months = 279.28.
        QMap<QString, QString> contract;
        for (const auto& [line, text] :
             {std::pair{"grossCapCost", "27000"}, std::pair{"capCostReduction", "3500"},
              std::pair{"adjustedCapCost", "23500"}, std::pair{"residualValue", "17100"},
              std::pair{"depreciation", "6400"}, std::pair{"rentCharge", "3654"},
              std::pair{"totalOfBasePayments", "10054"}, std::pair{"term", "36"},
              std::pair{"basePayment", "289.28"}}) {
            contract[quorvex::offers::ContractKey(line)] = QString::fromLatin1(text);
        }
        window.book().setValues(0, contract, QStringLiteral("Contract"));
        views.push_back({QStringLiteral("contract"), {0, 0}});
        for (const auto& [view, where] : views) {
            list->setCurrentIndex(list->model()->index(where.second, 0));
            tabs->setCurrentIndex(where.first);
            QTest::qWait(200);
            if (view == QLatin1String("contract")) {
                // The check sits under the figures: the editor shows it in sight.
                if (auto* check = window.findChild<QWidget*>(QStringLiteral("contractCheck"))) {
                    check->setFocus();
                }
                QTest::qWait(100);
            }
            const QString file =
                QStringLiteral("%1/offers-%2-%3-%4x.png").arg(args.at(2), view, name, scale);
            if (!window.grab().save(file)) {
                return 1;
            }
        }
    }
    return 0;
}
