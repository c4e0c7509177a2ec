// The main window as the user first sees it.

#include "TestSupport.h"

#include "ui/QuorvexMainUnit.h"

#include <QApplication>
#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void startState()
    {
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet1);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 0);
        QCOMPARE(form->BtnNext->Caption(), QStringLiteral("&Start"));
        QVERIFY(form->BtnNext->hasFocus());
        QVERIFY(!form->BtnBack->isEnabled());
        QVERIFY(!form->BtnCalc->isEnabled());
        QVERIFY(form->BtnClear->isEnabled());
        QVERIFY(form->Shape_1->isHidden());
        QCOMPARE(form->Shape_1->y(), 30);
        QCOMPARE(form->EdtLoanPrice->text(), QStringLiteral("0"));
        QCOMPARE(form->size(), QSize(600, 393));
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("start"));
    }

private:
    std::unique_ptr<TForm1> form;
};

QUORVEX_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
