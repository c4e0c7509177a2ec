// The link labels of the lease wizard and the About page: a click opens the site the label
// shows (or the mail link), and the About page lists its sites in their order.

#include "LinkWindowTest.h"

#include <QList>
#include <QUrl>

#include <algorithm>
#include <cstddef>
#include <memory>

class LinksTest : public quorvex::test::LinkWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void clickOpensLink_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("wizardPage"); // -1: the About page
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("link");

        // Written out, not built from the program's settings, so that a wrong host fails.
        const auto row = [](const char* label, int page, const char* caption, const char* link) {
            QTest::newRow(label) << QString::fromLatin1(label) << page
                                 << QString::fromLatin1(caption) << QString::fromLatin1(link);
        };
        row("LblURL_0", 1, "www.edmunds.com", "http://www.edmunds.com");
        row("LblURL_3", 1, "www.carprice.com", "http://www.carprice.com");
        row("LblURL_1", 2, "www.edmunds.com", "http://www.edmunds.com");
        row("LblURL_2", 6, "www.bankrate.com", "http://www.bankrate.com");
        row("LblURL_0a", -1, "www.edmunds.com", "http://www.edmunds.com");
        row("LblURL_3a", -1, "www.carprice.com", "http://www.carprice.com");
        row("LblURL_10", -1, "www.carprices.com", "http://www.carprices.com");
        row("LblURL_11", -1, "www.carcostcanada.com", "http://www.carcostcanada.com");
        row("LblURL_2a", -1, "www.bankrate.com", "http://www.bankrate.com");
        row("LblURL_5", -1, "www.kbb.com", "http://www.kbb.com");
        row("LblURL_6", -1, "autos.yahoo.com", "http://autos.yahoo.com");
        row("LblURL_7", -1, "www.autobytel.com", "http://www.autobytel.com");
        row("LblURL_8", -1, "www.nhtsa.gov", "http://www.nhtsa.gov");
        row("LblURL_9", -1, "www.autoweb.com", "http://www.autoweb.com");
        // The label shows the bare host; the link goes to the ratings page.
        row("LblURL_12", -1, "www.consumerreports.org",
            "http://www.consumerreports.org/cc/auto/auto.jsp");
        // The mail link is opened as shown, without the web prefix.
        row("LblURL_4", -1, "Mailto:quorvex@example.org", "Mailto:quorvex@example.org");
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
