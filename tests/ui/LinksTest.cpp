// The link labels of the lease wizard and the About page: a click opens the site the label
// shows (or the mail link), and the About page lists its sites in their order.

#include "LinkWindowTest.h"

#include "core/SiteSettings.h"

#include <QList>
#include <QUrl>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace {

QString Host(const char* setting)
{
    return QString::fromLatin1(setting);
}

} // namespace

class LinksTest : public quorvex::test::LinkWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void clickOpensLink_data()
    {
        namespace s = quorvex::sites;
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("wizardPage"); // -1: the About page
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");

        const auto web = [](const char* name, int page, const QString& host,
                            const QString& path = QString()) {
            QTest::newRow(name) << QString::fromLatin1(name) << page << host
                                << QStringLiteral("http://") + host + path;
        };
        web("LblURL_0", 1, Host(s::kPricingGuide));
        web("LblURL_3", 1, Host(s::kTargetPrice));
        web("LblURL_1", 2, Host(s::kPricingGuide));
        web("LblURL_2", 6, Host(s::kInterestRates));
        web("LblURL_0a", -1, Host(s::kPricingGuide));
        web("LblURL_3a", -1, Host(s::kTargetPrice));
        web("LblURL_10", -1, Host(s::kCarPrices));
        web("LblURL_11", -1, Host(s::kDealerCostCanada));
        web("LblURL_2a", -1, Host(s::kInterestRates));
        web("LblURL_5", -1, Host(s::kUsedValues));
        web("LblURL_6", -1, Host(s::kPortalAutos));
        web("LblURL_7", -1, Host(s::kBuyingService));
        web("LblURL_8", -1, Host(s::kRoadSafety));
        web("LblURL_9", -1, Host(s::kAutoPortal));
        // The label shows the bare host; the link goes to the ratings page.
        web("LblURL_12", -1, Host(s::kQualityRatings), Host(s::kQualityRatingsPath));
        const QString mail = QStringLiteral("Mailto:") + Host(s::kContactAddress);
        QTest::newRow("LblURL_4") << QStringLiteral("LblURL_4") << -1 << mail << mail;
    }
    void clickOpensLink()
    {
        QFETCH(QString, label);
        QFETCH(int, wizardPage);
        QFETCH(QString, caption);
        QFETCH(QString, link);

        if (wizardPage >= 0) {
            form->PageControl2->setActivePageIndex(wizardPage);
        } else {
            QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
            QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        }
        auto* shown = form->findChild<vcl::TLabel*>(label);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->Caption(), caption);
        // Shown, and nothing over it where the user clicks.
        QVERIFY(shown->isVisible());
        const QPoint centre = shown->rect().center();
        QCOMPARE(form->childAt(shown->mapTo(form.get(), centre)), shown);

        QTest::mouseClick(shown, Qt::LeftButton, {}, centre);
        QTest::mouseClick(shown, Qt::LeftButton, {}, centre);

        QCOMPARE(watch->dialogs.size(), std::size_t{0});
        QCOMPARE(links.opened.size(), 2);
        for (const QUrl& url : links.opened) {
            // The URL keeps the text as handed over, but for the scheme, which it lowercases.
            QCOMPARE(url, QUrl(link));
            QVERIFY2(url.toString().compare(link, Qt::CaseInsensitive) == 0,
                     qPrintable(url.toString()));
        }
    }

    void aboutPage()
    {
        QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        QCOMPARE(form->Label2->Caption(), QStringLiteral("Version 1.000 for Linux"));
        QCOMPARE(form->Label1->Caption(), QStringLiteral("Useful Websites"));

        // Each About copy shows its wizard namesake's host.
        QCOMPARE(form->LblURL_0a->Caption(), form->LblURL_0->Caption());
        QCOMPARE(form->LblURL_2a->Caption(), form->LblURL_2->Caption());
        QCOMPARE(form->LblURL_3a->Caption(), form->LblURL_3->Caption());
        QCOMPARE(form->LblURL_4->parentWidget(), form->Panel13);

        QList<vcl::TLabel*> list;
        for (vcl::TLabel* label :
             form->Panel12->findChildren<vcl::TLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->objectName().startsWith(QStringLiteral("LblURL_"))) {
                list.append(label);
            }
        }
        std::sort(list.begin(), list.end(),
                  [](const vcl::TLabel* a, const vcl::TLabel* b) { return a->Top() < b->Top(); });
        const QList<int> tags{0, 3, 10, 11, 2, 5, 6, 7, 8, 9, 12};
        QCOMPARE(list.size(), tags.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString row = list[i]->objectName();
            QCOMPARE(list[i]->Tag(), tags[i]);
            QCOMPARE(list[i]->Left(), 28);
            QCOMPARE(list[i]->Top(), 40 + 20 * static_cast<int>(i));
            QVERIFY2(list[i]->isVisible(), qPrintable(row));
        }
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("about"));
    }
};

QUORVEX_TEST_MAIN(LinksTest)
#include "LinksTest.moc"
