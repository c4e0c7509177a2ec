// The Buying page as a user drives it: the Monthly Payment and Affordable Vehicle
// calculators, their checks, faults and Clear buttons, and the keyboard focus between the
// two sub-pages.

#include "WindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QStringList>
#include <QTabBar>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

struct TForm1State
{
    static std::int32_t LoanMonths(const TForm1& form) { return form.FLoanMonths; }
    static std::int32_t TermMonths(const TForm1& form) { return form.FLeaseDeal.termMonths; }
};

namespace {

QStringList L(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items) {
        list.append(QString::fromLatin1(item));
    }
    return list;
}

QStringList Texts(std::initializer_list<const TKvAlignNumEdit*> fields)
{
    QStringList texts;
    for (const TKvAlignNumEdit* field : fields) {
        texts.append(field->Text());
    }
    return texts;
}

} // namespace

class BuyingPageTest : public quorvex::test::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(open());
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet4);
    }

    void monthlyPayment_data()
    {
        QTest::addColumn<QStringList>("typed"); // price, down payment, years, rate
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QStringList>("shown"); // the same four fields afterwards
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("total");

        const QStringList typed = L({"25000", "5000", "5", "6.5"});
        const QStringList shown = L({"25,000.00", "5,000.00", "5", "6.5000"});
        // The total comes from the unrounded payment: 60 x 391.32 + 5,000 would be 28,479.20.
        QTest::newRow("click") << typed << false << shown << "391.32"
                               << "28,479.38";
        QTest::newRow("Alt+C") << typed << true << shown << "391.32"
                               << "28,479.38";
        // 4.9 shows as 5 but counts as 4 whole years: 48 months.
        QTest::newRow("4.9 years") << L({"20000", "", "4.9", "6.5"}) << false
                                   << L({"20,000.00", "0.00", "5", "6.5000"}) << "474.30"
                                   << "22,766.35";
        QTest::newRow("down payment above the price")
            << L({"10000", "12000", "5", "6.5"}) << false
            << L({"10,000.00", "12,000.00", "5", "6.5000"}) << "-39.13"
            << "9,652.06";
    }
    void monthlyPayment()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, byKey);
        QFETCH(QStringList, shown);
        QFETCH(QString, monthly);
        QFETCH(QString, total);

        Loan(typed, byKey);

        QCOMPARE(watch->dialogs.size(), std::size_t{0});
        QCOMPARE(
            Texts({form->EdtLoanPrice, form->EdtLoanDown, form->EdtLoanYears, form->EdtLoanRate}),
            shown);
        QCOMPARE(form->EdtLoanMonthly->Text(), monthly);
        QCOMPARE(form->EdtLoanTotal->Text(), total);
        if (!byKey) {
            QCOMPARE(QApplication::focusWidget(), form->BtnTabSht34_1);
        }
    }

    // A result too wide for its 77 pixels is never cut at its left end, where the minus
    // sign is: it is shown smaller or shortened in the middle, the whole text in its tooltip.
    void longNegativeResult()
    {
        Loan(L({"20000", "123456789000", "1", "5"}));
        QCOMPARE(watch->dialogs.size(), std::size_t{0});
        const QString monthly = form->EdtLoanMonthly->Text();
        QVERIFY2(monthly.startsWith(QLatin1Char('-')) && monthly.size() > 15, qPrintable(monthly));
        for (const TKvAlignNumEdit* result : {form->EdtLoanMonthly, form->EdtLoanTotal}) {
            const vcl::FittedText shown = result->Shown();
            QVERIFY(!shown.whole);
            QVERIFY2(shown.text.startsWith(QLatin1Char('-')), qPrintable(shown.text));
            QVERIFY2(shown.text.endsWith(result->Text().right(3)), qPrintable(shown.text));
            // Inside the box's frame.
            QVERIFY(QFontMetricsF(shown.font).horizontalAdvance(shown.text) <= result->width() - 6);
        }
        QCOMPARE(quorvex::test::HoverToolTip(form->EdtLoanMonthly), monthly);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(form->EdtLoanMonthly)->text(QAccessible::Value),
            monthly);
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("buying_long_results"));

        // While the user edits a long text it scrolls as usual; small values show unchanged.
        QTest::mouseClick(form->EdtLoanDown, Qt::LeftButton);
        QVERIFY(form->EdtLoanDown->Shown().whole);
        QVERIFY(form->EdtLoanPrice->Shown().whole);
        QCOMPARE(quorvex::test::HoverToolTip(form->EdtLoanPrice), QString());
    }

    // Each required field in turn, after a good calculation whose results must survive.
    void monthlyChecks_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");

        const QString price = QStringLiteral("You must enter the Price of vehicle.");
        const QString years = QStringLiteral("You must enter the Length of Loan in years");
        const QString rate = QStringLiteral("You must enter the Annual Interest Rate in percent");
        QTest::newRow("all fields 0") << L({"0", "0", "0", "0"}) << price << "EdtLoanPrice";
        QTest::newRow("no price") << L({"0", "5000", "4", "6.5"}) << price << "EdtLoanPrice";
        QTest::newRow("price, no years nor rate")
            << L({"20000", "0", "0", "0"}) << years << "EdtLoanYears";
        QTest::newRow("no years") << L({"20000", "5000", "0", "6.5"}) << years << "EdtLoanYears";
        QTest::newRow("no rate") << L({"20000", "5000", "4", "0"}) << rate << "EdtLoanRate";
    }
    void monthlyChecks()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, field);

        Loan(L({"25000", "5000", "5", "6.5"}));
        QCOMPARE(form->EdtLoanMonthly->Text(), QStringLiteral("391.32"));
        watch->clear();

        Loan(typed);

        QCOMPARE(watch->dialogs.size(), std::size_t{1});
        QCOMPARE(watch->dialogs[0].title, QStringLiteral("Error"));
        QCOMPARE(watch->dialogs[0].text, message);
        QCOMPARE(watch->dialogs[0].icon, QMessageBox::Critical);
        FocusAfterBox(form->findChild<QWidget*>(field));
        QCOMPARE(form->EdtLoanMonthly->Text(), QStringLiteral("391.32"));
        QCOMPARE(form->EdtLoanTotal->Text(), QStringLiteral("28,479.38"));
        QCOMPARE(TForm1State::LoanMonths(*form), 60);
    }

    // Inputs that pass the checks but fault in the formula: the general error report, and
    // the result fields keep the previous calculation.
    void monthlyFaults_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("loanMonths");

        QTest::newRow("years 0.5")
            << L({"20000", "0", "0.5", "6.5"}) << "Floating point division by zero." << 0;
        QTest::newRow("years 0.5, nothing financed")
            << L({"20000", "20000", "0.5", "6.5"}) << "Invalid floating point operation." << 0;
        QTest::newRow("rate -1200")
            << L({"20000", "0", "4", "-1200"}) << "Floating point division by zero." << 48;
        QTest::newRow("rate below -1200")
            << L({"20000", "0", "4", "-1200.5"}) << "Invalid floating point operation." << 48;
    }
    void monthlyFaults()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, loanMonths);

        Loan(L({"25000", "5000", "5", "6.5"}));
        watch->clear();

        Loan(typed);

        QCOMPARE(watch->dialogs.size(), std::size_t{1});
        QCOMPARE(watch->dialogs[0].title, QStringLiteral("Quorvex"));
        QCOMPARE(watch->dialogs[0].text, message);
        QCOMPARE(watch->dialogs[0].icon, QMessageBox::Critical);
        QCOMPARE(form->EdtLoanMonthly->Text(), QStringLiteral("391.32"));
        QCOMPARE(form->EdtLoanTotal->Text(), QStringLiteral("28,479.38"));
        QCOMPARE(TForm1State::LoanMonths(*form), loanMonths);
    }

    void affordablePrice_data()
    {
        QTest::addColumn<QStringList>("typed"); // monthly payment, years, rate, down payment
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("price");

        const QStringList typed = L({"400", "4", "7", "2000"});
        QTest::newRow("click") << typed << false << "18,704.08";
        QTest::newRow("Alt+C") << typed << true << "18,704.08";
        // No whole year: nothing is borrowed and the price is the down payment.
        QTest::newRow("years 0.5") << L({"400", "0.5", "7", "2000"}) << false << "2,000.00";
        QTest::newRow("years -0.5") << L({"400", "-0.5", "7", "2000"}) << false << "2,000.00";
    }
    void affordablePrice()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, byKey);
        QFETCH(QString, price);

        Afford(typed, byKey);

        QCOMPARE(watch->dialogs.size(), std::size_t{0});
        QCOMPARE(form->EdtAffPrice->Text(), price);
        if (!byKey) {
            QCOMPARE(QApplication::focusWidget(), form->BtnTabSht35_1);
        }
    }

    void affordableChecks_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");

        const QString monthly = QStringLiteral("You must enter the amount of your Monthly Payment");
        const QString years = QStringLiteral("You must enter the Length of Loan (in years)");
        const QString rate = QStringLiteral("You must enter the Annual Interest Rate (in percent)");
        QTest::newRow("all fields 0") << L({"0", "0", "0", "0"}) << monthly << "EdtAffMonthly";
        QTest::newRow("no monthly payment")
            << L({"0", "4", "7", "2000"}) << monthly << "EdtAffMonthly";
        QTest::newRow("no years") << L({"400", "0", "0", "2000"}) << years << "EdtAffYears";
        QTest::newRow("no rate") << L({"400", "4", "0", "2000"}) << rate << "EdtAffRate";
    }
    void affordableChecks()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, field);

        Afford(L({"400", "4", "7", "2000"}));
        QCOMPARE(form->EdtAffPrice->Text(), QStringLiteral("18,704.08"));
        watch->clear();

        Afford(typed);

        QCOMPARE(watch->dialogs.size(), std::size_t{1});
        QCOMPARE(watch->dialogs[0].title, QStringLiteral("Error"));
        QCOMPARE(watch->dialogs[0].text, message);
        QCOMPARE(watch->dialogs[0].icon, QMessageBox::Critical);
        FocusAfterBox(form->findChild<QWidget*>(field));
        QCOMPARE(form->EdtAffPrice->Text(), QStringLiteral("18,704.08"));
    }

    // Clear empties only its own sub-page and puts the focus in the first field there,
    // which, holding zero, empties itself on entry.
    void clearResetsOwnSubPage_data()
    {
        QTest::addColumn<bool>("affordable");
        QTest::addColumn<bool>("byKey");

        QTest::newRow("Monthly Payment, click") << false << false;
        QTest::newRow("Monthly Payment, Alt+R") << false << true;
        QTest::newRow("Affordable Vehicle, click") << true << false;
        QTest::newRow("Affordable Vehicle, Alt+R") << true << true;
    }
    void clearResetsOwnSubPage()
    {
        QFETCH(bool, affordable);
        QFETCH(bool, byKey);

        Loan(L({"25000", "5000", "5", "6.5"}));
        Afford(L({"400", "4", "7", "2000"}));
        const QStringList loanFilled =
            L({"25,000.00", "5,000.00", "5", "6.5000", "391.32", "28,479.38"});
        const QStringList affFilled = L({"400.00", "4", "7.0000", "2,000.00", "18,704.08"});
        if (!affordable) {
            QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier);
        }
        vcl::TBitBtn* clear = affordable ? form->BtnTabSht35_2 : form->BtnTabSht34_2;
        if (byKey) {
            QTest::keyClick(form.get(), Qt::Key_R, Qt::AltModifier);
        } else {
            QTest::mouseClick(clear, Qt::LeftButton);
        }

        QCOMPARE(watch->dialogs.size(), std::size_t{0});
        const QStringList loan =
            Texts({form->EdtLoanPrice, form->EdtLoanDown, form->EdtLoanYears, form->EdtLoanRate,
                   form->EdtLoanMonthly, form->EdtLoanTotal});
        const QStringList aff = Texts({form->EdtAffMonthly, form->EdtAffYears, form->EdtAffRate,
                                       form->EdtAffDown, form->EdtAffPrice});
        if (affordable) {
            QCOMPARE(aff, (L({"", "0", "0.0000", "0.00", "0.00"})));
            QCOMPARE(loan, loanFilled);
            QCOMPARE(QApplication::focusWidget(), form->EdtAffMonthly);
            QCOMPARE(form->EdtAffMonthly->Value(), 0.0);
        } else {
            QCOMPARE(loan, (L({"", "0.00", "0", "0.0000", "0.00", "0.00"})));
            QCOMPARE(aff, affFilled);
            QCOMPARE(QApplication::focusWidget(), form->EdtLoanPrice);
            QCOMPARE(form->EdtLoanPrice->Value(), 0.0);
        }
        // Leaving the emptied field shows zero through its mask.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE((affordable ? form->EdtAffMonthly : form->EdtLoanPrice)->Text(),
                 QStringLiteral("0.00"));
    }

    // The user's switch moves the focus into the first field even when it was elsewhere
    // on the page (here in the advice memo).
    void switchingSubPagesMovesFocus_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("field");

        QTest::newRow("tab Affordable Vehicle") << false << 1 << "EdtAffMonthly";
        QTest::newRow("Alt+A") << true << 1 << "EdtAffMonthly";
        QTest::newRow("tab Monthly Payment") << false << 0 << "EdtLoanPrice";
        QTest::newRow("Alt+M") << true << 0 << "EdtLoanPrice";
    }
    void switchingSubPagesMovesFocus()
    {
        QFETCH(bool, byKey);
        QFETCH(int, target);
        QFETCH(QString, field);

        if (target == 0) {
            QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
            QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet5);
        }
        QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);

        if (byKey) {
            QTest::keyClick(form.get(), target == 0 ? Qt::Key_M : Qt::Key_A, Qt::AltModifier);
        } else {
            QTabBar* tabs = form->PageControl3->TabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(target).center());
        }

        QCOMPARE(form->PageControl3->ActivePageIndex(), target);
        QCOMPARE(QApplication::focusWidget(), form->findChild<QWidget*>(field));
    }

    void selectingSubPageByProgramKeepsFocus()
    {
        QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton);
        form->PageControl3->setActivePage(form->TabSheet5);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet5);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
        form->PageControl3->setActivePage(form->TabSheet4);
        QCOMPARE(QApplication::focusWidget(), form->Memo2);
    }

    // A loan of 60 months in the middle of a 36-month lease deal leaves the deal's term.
    void loanLeavesLeaseTerm()
    {
        ClickTab(form->PageControl1, 0);
        QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        for (const char* typed : {"30000", "28000", "1000", "36"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        }
        QCOMPARE(form->PageControl2->ActivePageIndex(), 5);
        QCOMPARE(form->LblVal_4->Caption(), QStringLiteral("36"));

        ClickTab(form->PageControl1, 1);
        Loan(L({"25000", "5000", "5", "6.5"}));
        QCOMPARE(form->EdtLoanMonthly->Text(), QStringLiteral("391.32"));
        QCOMPARE(TForm1State::LoanMonths(*form), 60);

        ClickTab(form->PageControl1, 0);
        QTest::mouseClick(form->BtnBack, Qt::LeftButton);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 4);
        QCOMPARE(form->EdtLeaseTerm->Text(), QStringLiteral("36"));
        QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("18000"));
        QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.0025"));
        QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 8);
        QTest::mouseClick(form->BtnCalc, Qt::LeftButton);

        QCOMPARE(watch->dialogs.size(), std::size_t{0});
        QCOMPARE(form->LblVal_4->Caption(), QStringLiteral("36"));
        QCOMPARE(TForm1State::TermMonths(*form), 36);
        // (27,000 - 18,000) / 36 + (27,000 + 18,000) x 0.0025; over 60 months it would be 262.50.
        QCOMPARE(form->LblVal_8->Caption(), QStringLiteral("250.00"));
        QCOMPARE(form->LblVal_10->Caption(), QStringLiteral("362.50"));
    }

    void screenshots()
    {
        Loan(L({"25000", "5000", "5", "6.5"}));
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("buying_monthly_payment"));
        Afford(L({"400", "4", "7", "2000"}));
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("buying_affordable_vehicle"));
        QCOMPARE(watch->dialogs.size(), std::size_t{0});
    }

private:
    // Clicks into the first field, types each text, Tab between them, then Calculate.
    void Fill(TKvAlignNumEdit* first, const QStringList& typed)
    {
        QTest::mouseClick(first, Qt::LeftButton);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClicks(QApplication::focusWidget(), typed[i]);
        }
    }
    void Calculate(vcl::TBitBtn* button, bool byKey)
    {
        if (byKey) {
            QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    void Loan(const QStringList& typed, bool byKey = false)
    {
        Fill(form->EdtLoanPrice, typed);
        Calculate(form->BtnTabSht34_1, byKey);
    }
    void Afford(const QStringList& typed, bool byKey = false)
    {
        if (form->PageControl3->ActivePage() != form->TabSheet5) {
            QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
        }
        Fill(form->EdtAffMonthly, typed);
        Calculate(form->BtnTabSht35_1, byKey);
    }
    // The field the handler gave the focus to after a message box; the test platform does
    // not give the window back its activation when the box closes, as a desktop does.
    void FocusAfterBox(QWidget* field)
    {
        QCOMPARE(form->focusWidget(), field);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), field);
    }
    static void ClickTab(vcl::TPageControl* pages, int tab)
    {
        QTabBar* tabs = pages->TabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QCOMPARE(pages->ActivePageIndex(), tab);
    }
};

QUORVEX_TEST_MAIN(BuyingPageTest)
#include "BuyingPageTest.moc"
