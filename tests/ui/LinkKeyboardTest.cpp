// Links without a mouse: Tab and Shift+Tab reach every link, Enter or Space opens it, the
// focused link shows a mark, and Enter leaving a number field never lands on a link.

#include "LinkWindowTest.h"

#include "core/SiteSettings.h"

#include <QApplication>
#include <QImage>
#include <QUrl>

#include <memory>

namespace {

vcl::TLabel* FocusedLink()
{
    auto* label = qobject_cast<vcl::TLabel*>(QApplication::focusWidget());
    return label != nullptr && label->IsLink() ? label : nullptr;
}

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

} // namespace

class LinkKeyboardTest : public quorvex::test::LinkWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Tab walks the About page's links top to bottom (the notice between the mail link and the
    // list), Shift+Tab walks back, and each opens by keys alone.
    void aboutLinksByTab_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << static_cast<int>(Qt::Key_Return);
        QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
        QTest::newRow("Space") << static_cast<int>(Qt::Key_Space);
    }
    void aboutLinksByTab()
    {
        QFETCH(int, key);
        QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        const QStringList order{
            QStringLiteral("LblURL_4"),  QStringLiteral("RichEdit1"), QStringLiteral("LblURL_0a"),
            QStringLiteral("LblURL_3a"), QStringLiteral("LblURL_10"), QStringLiteral("LblURL_11"),
            QStringLiteral("LblURL_2a"), QStringLiteral("LblURL_5"),  QStringLiteral("LblURL_6"),
            QStringLiteral("LblURL_7"),  QStringLiteral("LblURL_8"),  QStringLiteral("LblURL_9"),
            QStringLiteral("LblURL_12")};
        // The access key puts the focus on the page's first control.
        QStringList visited{FocusName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(FocusName());
        }
        QCOMPARE(visited, order);
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(FocusName(), order[i]);
        }
        int expected = 0;
        for (const QString& name : order) {
            auto* link = form->findChild<vcl::TLabel*>(name);
            if (link == nullptr) {
                continue; // the notice
            }
            link->setFocus(Qt::TabFocusReason);
            QTest::keyClick(link, static_cast<Qt::Key>(key));
            ++expected;
            QCOMPARE(links.opened.size(), expected);
        }
        QCOMPARE(links.opened.front(), QUrl(QStringLiteral("Mailto:") +
                                            QString::fromLatin1(quorvex::sites::kContactAddress)));
        QCOMPARE(links.opened.back().host(), QString::fromLatin1(quorvex::sites::kQualityRatings));
        QVERIFY(watch->dialogs.empty());
    }

    // A wizard page's links follow its fields: Tab from the last field reaches them.
    void wizardLinkByTab()
    {
        QTest::keyClick(form->BtnNext, Qt::Key_Space);
        QVERIFY(form->EdtMSRP->hasFocus());
        QTest::keyClick(form->EdtMSRP, Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("LblURL_0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("LblURL_3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(links.opened.size(), 1);
        QCOMPARE(links.opened.front().host(), QString::fromLatin1(quorvex::sites::kTargetPrice));
    }

    // The focused link is marked: its picture changes when it takes the focus.
    void focusMark()
    {
        QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
        const QImage plain = form->LblURL_5->grab().toImage();
        form->LblURL_5->setFocus(Qt::TabFocusReason);
        const QImage marked = form->LblURL_5->grab().toImage();
        QCOMPARE(plain.size(), marked.size());
        // The mark runs along the edges, where the text leaves the background bare.
        const int middle = plain.height() / 2;
        QVERIFY(plain.pixel(0, middle) != marked.pixel(0, middle));
        QVERIFY(plain.pixel(plain.width() / 2, 0) != marked.pixel(plain.width() / 2, 0));
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("link-focus"));
    }

    // Enter (and Shift+Enter) in any field moves on, but never onto a link and never opens
    // one, however often it is pressed while the focus stays in fields.
    void enterInFieldsNeverOpensLinks()
    {
        struct Page
        {
            vcl::TTabSheet* top;
            vcl::TPageControl* inner;
            int index;
        };
        for (auto* field : form->findChildren<TKvAlignNumEdit*>()) {
            for (const Qt::KeyboardModifiers shift : {Qt::NoModifier, Qt::ShiftModifier}) {
                // Show the field's page as the user would have got there.
                for (QWidget* w = field; w != nullptr; w = w->parentWidget()) {
                    if (auto* page = qobject_cast<vcl::TTabSheet*>(w)) {
                        page->PageControl()->setActivePage(page);
                    }
                }
                QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
                field->setFocus(Qt::TabFocusReason);
                for (int press = 0; press < 4 && qobject_cast<TKvAlignNumEdit*>(
                                                     QApplication::focusWidget()) != nullptr;
                     ++press) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, shift);
                    QCoreApplication::processEvents();
                    QVERIFY2(
                        FocusedLink() == nullptr,
                        qPrintable(field->objectName() + QStringLiteral(" -> ") + FocusName()));
                }
                QVERIFY2(links.opened.isEmpty(), qPrintable(field->objectName()));
            }
        }
        // Where a link comes next, Tab stops there but Enter passes over it.
        form->PageControl1->setActivePage(form->TabSheet1);
        form->PageControl2->setActivePageIndex(6);
        form->EdtInterestRate->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->EdtInterestRate, Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("LblURL_2"));
        form->EdtInterestRate->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->EdtInterestRate, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!form->EdtInterestRate->hasFocus());
        QCOMPARE(FocusedLink(), nullptr);
        QVERIFY(links.opened.isEmpty());
    }
};

QUORVEX_TEST_MAIN(LinkKeyboardTest)
#include "LinkKeyboardTest.moc"
