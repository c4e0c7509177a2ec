// The main window as the user first sees it: its start state, its fixed size, the access
// keys of its pages, the keyboard order of its fields, and a field's input being read
// before a button acts on it.

#include "TestSupport.h"

#include "ui/QuorvexMainUnit.h"

#include <QApplication>
#include <QTabBar>

#include <memory>

using quorvex::test::UserWatch;

namespace {

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void ClickTab(vcl::TPageControl* control, int tab)
{
    QTabBar* tabs = control->TabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        watch = std::make_unique<UserWatch>();
    }
    void cleanup()
    {
        watch.reset();
        form.reset();
    }

    void startState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Quorvex version 1.000"));
        QCOMPARE(form->pos(), QPoint(323, 104));
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet1);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 0);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet4);
        QCOMPARE(form->BtnNext->Caption(), QStringLiteral("&Start"));
        QVERIFY(form->BtnNext->isEnabled());
        QVERIFY(form->BtnNext->hasFocus());
        QVERIFY(!form->BtnBack->isEnabled());
        QVERIFY(!form->BtnCalc->isEnabled());
        QVERIFY(form->BtnClear->isEnabled());
        QVERIFY(form->Shape_1->isHidden());
        QCOMPARE(form->Shape_1->y(), 30);

        const QList<TKvAlignNumEdit*> fields = form->findChildren<TKvAlignNumEdit*>();
        QCOMPARE(fields.size(), 21);
        for (const TKvAlignNumEdit* field : fields) {
            QVERIFY2(field->Text() == QStringLiteral("0"), qPrintable(field->objectName()));
            QCOMPARE(field->Value(), 0.0);
            QCOMPARE(field->Width(), 77);
        }
        QCOMPARE(form->EdtLoanPrice->Mask(), QStringLiteral(",##0.00"));
        QCOMPARE(form->EdtLeaseTerm->Mask(), QStringLiteral(",##0"));
        QVERIFY(watch->dialogs.empty());
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("start"));
    }

    void fixedSize()
    {
        const QSize client(600, 393);
        QCOMPARE(form->size(), client);
        QCOMPARE(form->minimumSize(), client);
        QCOMPARE(form->maximumSize(), client);
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        form->resize(800, 600);
        QCOMPARE(form->size(), client);
        form->resize(300, 200);
        QCOMPARE(form->size(), client);
        form->showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(form->size(), client);
        QVERIFY(!form->isMaximized());
    }

    void accessKeysSelectPages()
    {
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet4);
        QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet1);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 0);
        QVERIFY(watch->dialogs.empty());
    }

    // Tab goes through the inputs, then Calculate and Clear; the result fields are skipped.
    // Shift+Tab goes back the same way.
    void buyingKeyboardOrder_data()
    {
        QTest::addColumn<int>("calculator");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("Monthly Payment")
            << 0 << QStringList{QStringLiteral("EdtLoanPrice"),  QStringLiteral("EdtLoanDown"),
                                QStringLiteral("EdtLoanYears"),  QStringLiteral("EdtLoanRate"),
                                QStringLiteral("BtnTabSht34_1"), QStringLiteral("BtnTabSht34_2")};
        QTest::newRow("Affordable Vehicle")
            << 1 << QStringList{QStringLiteral("EdtAffMonthly"), QStringLiteral("EdtAffYears"),
                                QStringLiteral("EdtAffRate"),    QStringLiteral("EdtAffDown"),
                                QStringLiteral("BtnTabSht35_1"), QStringLiteral("BtnTabSht35_2")};
    }
    void buyingKeyboardOrder()
    {
        QFETCH(int, calculator);
        QFETCH(QStringList, order);

        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        if (calculator == 0) {
            QTest::mouseClick(form->EdtLoanPrice, Qt::LeftButton);
        } else {
            // Choosing the page puts the focus into its first field.
            ClickTab(form->PageControl3, 1);
            QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet5);
        }
        QCOMPARE(FocusName(), order.front());
        quorvex::test::SaveScreenshot(form.get(),
                                      QStringLiteral("buying-") + QString::number(calculator));

        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), order[i]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!FocusName().startsWith(QStringLiteral("Edt")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        for (qsizetype i = order.size() - 1; i > 0; --i) {
            QCOMPARE(FocusName(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        QCOMPARE(FocusName(), order.front());
        QVERIFY(watch->dialogs.empty());
    }

    // On lease step 5 the explanation comes before the two fields.
    void residualStepKeyboardOrder()
    {
        form->PageControl2->setActivePageIndex(5);
        QCOMPARE(form->MemoTabSht6_1->TabOrder(), 0);
        QCOMPARE(form->EdtResidual->TabOrder(), 1);
        QCOMPARE(form->EdtResidualPct->TabOrder(), 2);

        QTest::mouseClick(form->EdtResidual, Qt::LeftButton);
        QVERIFY(form->EdtResidual->hasFocus());
        QTest::keyClick(form->EdtResidual, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(form->MemoTabSht6_1->hasFocus());
        QTest::keyClick(form->MemoTabSht6_1, Qt::Key_Tab);
        QVERIFY(form->EdtResidual->hasFocus());
        QTest::keyClick(form->EdtResidual, Qt::Key_Tab);
        QVERIFY(form->EdtResidualPct->hasFocus());
    }

    // Enter in a field moves on along the same keyboard order.
    void enterFollowsKeyboardOrder()
    {
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QTest::mouseClick(form->EdtLoanPrice, Qt::LeftButton);
        QTest::keyClicks(form->EdtLoanPrice, QStringLiteral("20000"));
        QTest::keyClick(form->EdtLoanPrice, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(form->EdtLoanDown->hasFocus());
        QCOMPARE(form->EdtLoanPrice->Text(), QStringLiteral("20,000.00"));
        QTest::mouseClick(form->EdtLoanRate, Qt::LeftButton);
        QTest::keyClick(form->EdtLoanRate, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(form->BtnTabSht34_1->hasFocus());
        QCOMPARE(watch->beeps, 2);
        QVERIFY(watch->dialogs.empty());
    }

    // A button pressed while a field has the focus first takes the focus, so the field reads
    // its text before the button's handler runs; when reading fails the button does nothing.
    void buttonReadsFieldFirst_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<QString>("typed");

        QTest::newRow("access key, number") << false << QStringLiteral("25000");
        QTest::newRow("access key, bad text") << false << QStringLiteral("1.2.3");
        QTest::newRow("click, number") << true << QStringLiteral("25000");
        QTest::newRow("click, bad text") << true << QStringLiteral("1.2.3");
    }
    void buttonReadsFieldFirst()
    {
        QFETCH(bool, byMouse);
        QFETCH(QString, typed);
        const bool bad = typed == QStringLiteral("1.2.3");

        QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 1);
        QVERIFY(form->EdtMSRP->hasFocus());
        QTest::keyClicks(form->EdtMSRP, typed);
        QCOMPARE(form->EdtMSRP->Value(), 0.0);

        if (byMouse) {
            QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        } else {
            QTest::keyClick(form->EdtMSRP, Qt::Key_N, Qt::AltModifier);
        }

        if (!bad) {
            QVERIFY(watch->dialogs.empty());
            QCOMPARE(form->PageControl2->ActivePageIndex(), 2);
            QCOMPARE(form->EdtMSRP->Value(), 25000.0);
            QCOMPARE(form->LblVal_1->Caption(), QStringLiteral("25,000.00"));
            QVERIFY(form->EdtCapCost->hasFocus());
            return;
        }
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QCOMPARE(watch->dialogs[0].title, QStringLiteral("Quorvex"));
        QCOMPARE(watch->dialogs[0].icon, QMessageBox::Critical);
        QCOMPARE(watch->dialogs[0].text,
                 QStringLiteral("'1.2.3' is not a valid floating point value."));
        QCOMPARE(form->PageControl2->ActivePageIndex(), 1);
        QCOMPARE(form->LblVal_1->Caption(), QString());
        QCOMPARE(form->EdtMSRP->Text(), QStringLiteral("1.2.3"));
        QCOMPARE(form->EdtMSRP->Value(), 0.0);
        QCOMPARE(form->Shape_1->y(), 30);

        // Once the user is back in the window, the mended text goes through.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->EdtMSRP->Text(), QStringLiteral("1.2.3"));
        QTest::mouseClick(form->EdtMSRP, Qt::LeftButton);
        QVERIFY(form->EdtMSRP->hasFocus());
        QTest::keyClicks(form->EdtMSRP, QStringLiteral("25000"));
        QTest::keyClick(form->EdtMSRP, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QCOMPARE(form->PageControl2->ActivePageIndex(), 2);
        QCOMPARE(form->LblVal_1->Caption(), QStringLiteral("25,000.00"));
    }

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<UserWatch> watch;
};

QUORVEX_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
