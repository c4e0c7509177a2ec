// The lease wizard driven as a user drives it: keys typed into the focused field, Enter and
// Tab, the buttons clicked or pressed by their access keys, each message box read and closed.

#include "WindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextCursor>

#include <memory>
#include <vector>

using quorvex::test::DialogRecord;
using quorvex::test::UserWatch;

namespace {

// Values typed into the lease fields, by field name; a deal's text lists "Name=value" pairs
// separated by spaces.
using Deal = QMap<QString, QString>;

// The deal the tests start from (reductions of 3,500, 36 months, no residual, 6 % a year),
// with some values replaced.
Deal StandardDeal(const QString& overrides = QString())
{
    // Keys are the object names of the numeric fields. EdtResidual, EdtResidualPct and
    // EdtMoneyFactor have no entry here, so by default the residual is estimated and the money
    // factor comes from the rate. Net capitalized cost is 27,000 - 3,500 = 23,500, the base of the
    // payment figures checked in the tests.
    Deal deal{
        {QStringLiteral("EdtMSRP"), QStringLiteral("30000")},
        {QStringLiteral("EdtCapCost"), QStringLiteral("27000")},
        {QStringLiteral("EdtDownPayment"), QStringLiteral("2000")},
        {QStringLiteral("EdtTradeIn"), QStringLiteral("1000")},
        {QStringLiteral("EdtRebates"), QStringLiteral("500")},
        {QStringLiteral("EdtLeaseTerm"), QStringLiteral("36")},
        {QStringLiteral("EdtInterestRate"), QStringLiteral("6")},
    };
    // An override replaces the entry of the same name or adds a new one: "EdtMSRP=25000
    // EdtResidualPct=55" changes the MSRP and adds a percent. It cannot remove a field, so the
    // tests pass 0 for an input that should count as not given. Values must not contain spaces,
    // since a space ends the pair.
    for (const QString& pair : overrides.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        deal.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return deal;
}

// The tests compare box texts whole, line breaks and spelling included, so these strings have to
// match what the window shows character for character. Messages 1, 2, 4 and 6 refuse a step; 3 and
// 5 are notices after which the step still goes through.
const QString kMessage1 = QStringLiteral("You must enter a value for MSRP");
const QString kMessage2 =
    QStringLiteral("You must enter the lease price (Cap Cost) for your vehicle.\n"
                   "If you don't have it yet, you can use True Market value (TMV)\n"
                   "from Edmunds' website");
// The one message shown in a Warning box; the other five come in Error boxes, the estimate notice
// included.
const QString kMessage3 =
    QStringLiteral("Since you have not entered any Capitalized Cost Reductions,\n"
                   "the Net Capitalized Cost will be same as Base Capitalized Cost");
const QString kMessage4 = QStringLiteral("You must enter the length of your lease (in months)");
const QString kMessage5 =
    QStringLiteral("Since You have not entered a Residual Value or Persentage of MSRP,\n"
                   "the Residual Value will be estimated based on the lease term");
const QString kMessage6 = QStringLiteral("Either Money Factor or Interest Rate must be entered.\n"
                                         "You can find out the current Car-loan interest rate\n"
                                         "from www.bankrate.com website");

} // namespace

// Each test walks a newly opened window through pages 0 to 8. Pages 1 to 7 are the steps, and step
// n writes results row n; page 8 is the calculation, which writes rows 8 to 10. What happened on
// the way is read back from `watch` (boxes and beeps) and `atDialog` (the window behind each box),
// so a test clears these before the action it wants to count.
class LeaseWizardTest : public quorvex::test::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row on the same test object, so each row
    // starts with a new window on page 0 and nothing carried over from the row before.
    void init()
    {
        watch = std::make_unique<UserWatch>();
        // What the window showed while each message box was open.
        auto recordBox = vcl::Application()->dialogObserver();
        // The new observer wraps the one already installed. It takes its snapshot first and then
        // hands the box on, so the earlier observer's own handling still happens and atDialog gets
        // one entry for each box observed.
        vcl::Application()->setDialogObserver([this, recordBox](QMessageBox& box) {
            atDialog.push_back({page(), rowTexts()});
            recordBox(box);
        });
        QVERIFY(quorvex::test::OpenWindow(form));
    }
    void cleanup()
    {
        // The window goes while the watch still exists, the reverse of the order in init.
        form.reset();
        watch.reset();
        // The vector belongs to the test object, which outlives the data row; without this,
        // snapshots of one row would be counted in the next.
        atDialog.clear();
    }

    // Qt Test finds the tests through these private slots. A slot ending in _data supplies the
    // rows for the slot of the same name, which then runs once per row; the column names given
    // there must match the QFETCH names and types.
    void fullDealByKeyboard_data();
    void fullDealByKeyboard();
    void refusalKeepsThePage_data();
    void refusalKeepsThePage();
    void stepWritesItsRow_data();
    void stepWritesItsRow();
    void navigation_data();
    void navigation();
    void backToStartFocusesStart_data();
    void backToStartFocusesStart();
    void longValuesInRows();
    void instructionsInFirstView_data();
    void instructionsInFirstView();
    void clearAfterCalculation();
    void calculationFault_data();
    void calculationFault();
    void screenshots();

private:
    // The page index and the ten row texts at the moment a message box was open. It lets a test
    // prove that a notice came before the step wrote its row or changed the page.
    struct Shown
    {
        int page;
        QStringList rows;
    };

    int page() const { return form->PageControl2->ActivePageIndex(); }
    // Rows are numbered from 1, so that the row of step n is row(n); n must lie between 1 and 10,
    // as the array is indexed without a check.
    vcl::TLabel* row(int n) const
    {
        vcl::TLabel* rows[] = {form->LblVal_1, form->LblVal_2, form->LblVal_3, form->LblVal_4,
                               form->LblVal_5, form->LblVal_6, form->LblVal_7, form->LblVal_8,
                               form->LblVal_9, form->LblVal_10};
        return rows[n - 1];
    }
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int n = 1; n <= 10; ++n) {
            texts << row(n)->Caption();
        }
        return texts;
    }
    TKvAlignNumEdit* field(const QString& name) const
    {
        // The lookup goes by object name and gives null when the window has no such field, so
        // names in a Deal and in fieldsOf must be spelled as in the form.
        return form->findChild<TKvAlignNumEdit*>(name);
    }
    // The lease fields of each wizard page, in screen order.
    static QStringList fieldsOf(int page)
    {
        // The first name of a page is also the field a refused step returns the focus to, which
        // refusalKeepsThePage relies on. Pages 0, 7 and 8 have no lease fields and give an empty
        // list, so filling them does nothing.
        switch (page) {
        case 1:
            return {QStringLiteral("EdtMSRP")};
        case 2:
            return {QStringLiteral("EdtCapCost")};
        case 3:
            return {QStringLiteral("EdtDownPayment"), QStringLiteral("EdtTradeIn"),
                    QStringLiteral("EdtRebates")};
        case 4:
            return {QStringLiteral("EdtLeaseTerm")};
        case 5:
            return {QStringLiteral("EdtResidual"), QStringLiteral("EdtResidualPct")};
        case 6:
            return {QStringLiteral("EdtMoneyFactor"), QStringLiteral("EdtInterestRate")};
        default:
            return {};
        }
    }
    // The control a step focuses once it has shown the page it moved to.
    QWidget* focusedOnArrival(int page) const
    {
        // Pages 0 and 7 fall to the default. For page 7, stepWritesItsRow reads null as "the focus
        // is on Next", because that page has no field to type into.
        switch (page) {
        case 1:
            return form->EdtMSRP;
        case 2:
            return form->EdtCapCost;
        case 3:
            return form->EdtDownPayment;
        case 4:
            return form->EdtLeaseTerm;
        case 5:
            return form->EdtResidual;
        case 6:
            return form->EdtMoneyFactor;
        case 8:
            return form->BtnCalc;
        default:
            return nullptr;
        }
    }

    QWidget* keyTarget() const
    {
        // Keys go where a user's keys would go. The window itself takes them when no widget has
        // the focus, so that access keys can still be tried then.
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : form.get();
    }
    bool pressAccessKey(Qt::Key key) const
    {
        // The letter is the one marked in the button's caption, so Next answers to S while it
        // reads Start and to N afterwards. The key is sent whether or not the button is enabled,
        // which navigation uses to test disabled ones.
        QTest::keyClick(keyTarget(), key, Qt::AltModifier);
        return settle();
    }
    // Enter in a numeric field moves on as Tab does, once the key has been handled.
    bool confirm(Qt::Key key) const
    {
        QTest::keyClick(keyTarget(), key);
        return settle();
    }
    void typeInto(const QString& name, const QString& text) const
    {
        TKvAlignNumEdit* edit = field(name);
        // The click gives the field the focus before the keys arrive. Tests that return to a
        // filled page count on the typed text replacing the old value: 0 typed over 25,000.00 has
        // to leave 0.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }
    void fillPage(int p, const Deal& deal) const
    {
        // Only fields of this page that the deal names are touched. A field without an entry keeps
        // what it held, which after Clear is 0 and after Back is the earlier value.
        for (const QString& name : fieldsOf(p)) {
            if (deal.contains(name)) {
                typeInto(name, deal.value(name));
            }
        }
    }
    // Fills each page from the one shown and leaves it with Next until page `target` shows.
    [[nodiscard]] bool walkTo(int target, const Deal& deal = StandardDeal()) const
    {
        // The target page itself is not filled, so a test can act on it with its fields still
        // untouched. On page 0 nothing is typed and the click is Start. A step that is refused
        // stays on its page and ends the walk with false, and so does a target before the current
        // page, as the walk only goes forward.
        while (page() < target) {
            const int from = page();
            fillPage(from, deal);
            if (!clickNext() || page() != from + 1) {
                qWarning("Next did not leave wizard page %d", from);
                return false;
            }
        }
        return page() == target;
    }
    // Empty when the wizard's buttons and marker are as given (a marker top of -1: any).
    QString stateMismatch(const QString& caption, bool nextOn, bool backOn, bool calcOn,
                          bool markerShown, int markerTop) const
    {
        // Differences are collected rather than stopping at the first, so a failing test prints
        // the whole picture, for example "Next reads &Start; marker top 56".
        QStringList wrong;
        if (form->BtnNext->Caption() != caption) {
            wrong << QStringLiteral("Next reads ") + form->BtnNext->Caption();
        }
        if (form->BtnNext->isEnabled() != nextOn) {
            wrong << QStringLiteral("Next enabled %1").arg(form->BtnNext->isEnabled());
        }
        if (form->BtnBack->isEnabled() != backOn) {
            wrong << QStringLiteral("Back enabled %1").arg(form->BtnBack->isEnabled());
        }
        if (form->BtnCalc->isEnabled() != calcOn) {
            wrong << QStringLiteral("Calculate enabled %1").arg(form->BtnCalc->isEnabled());
        }
        if (form->Shape_1->isVisible() != markerShown) {
            wrong << QStringLiteral("marker shown %1").arg(form->Shape_1->isVisible());
        }
        // The position is compared even when the marker is hidden, since a hidden widget keeps its
        // place; navigation checks page 8 that way.
        if (markerTop >= 0 && form->Shape_1->y() != markerTop) {
            wrong << QStringLiteral("marker top %1").arg(form->Shape_1->y());
        }
        return wrong.join(QStringLiteral("; "));
    }
    static bool isError(const DialogRecord& box)
    {
        // Title and icon are both checked, as the box's title alone would not show that the right
        // kind of box was used.
        return box.title == QStringLiteral("Error") && box.icon == QMessageBox::Critical;
    }
    static bool isWarning(const DialogRecord& box)
    {
        return box.title == QStringLiteral("Warning") && box.icon == QMessageBox::Warning;
    }

    // One entry for each message box since the start of the test or the last clear, in the order
    // they opened. Walking past step 5 without a residual adds one, so stepWritesItsRow empties it
    // before the step under test.
    std::vector<Shown> atDialog;
};

// The whole deal typed from the keyboard; Next by mouse (and Enter after each value) or by
// its access key (and Tab).
void LeaseWizardTest::fullDealByKeyboard_data()
{
    // The key is stored as an int in its column and cast back to Qt::Key in the test.
    QTest::addColumn<bool>("accessKeys");
    QTest::addColumn<int>("confirmKey");
    QTest::newRow("mouse, Enter") << false << static_cast<int>(Qt::Key_Return);
    QTest::newRow("access keys, Tab") << true << static_cast<int>(Qt::Key_Tab);
}

void LeaseWizardTest::fullDealByKeyboard()
{
    QFETCH(bool, accessKeys);
    QFETCH(int, confirmKey);
    const auto key = static_cast<Qt::Key>(confirmKey);
    const auto next = [&](Qt::Key accessKey) {
        return accessKeys ? pressAccessKey(accessKey) : clickNext();
    };
    // Checks the focus before typing instead of clicking the field, so the test also proves that
    // each step and each Enter or Tab put the focus on the right field by itself.
    const auto typeValue = [&](QWidget* expected, const QString& text) {
        QCOMPARE(QApplication::focusWidget(), expected);
        QTest::keyClicks(expected, text);
        QVERIFY(confirm(key));
        QVERIFY(QApplication::focusWidget() != expected);
    };

    QVERIFY(next(Qt::Key_S));
    QCOMPARE(page(), 1);
    QVERIFY(form->BtnBack->isEnabled());
    typeValue(form->EdtMSRP, QStringLiteral("30000"));
    // The typed digits gain separators and two decimals once the field is left.
    QCOMPARE(form->EdtMSRP->Text(), QStringLiteral("30,000.00"));
    QVERIFY(next(Qt::Key_N));

    QCOMPARE(page(), 2);
    typeValue(form->EdtCapCost, QStringLiteral("27000"));
    QVERIFY(next(Qt::Key_N));

    QCOMPARE(page(), 3);
    typeValue(form->EdtDownPayment, QStringLiteral("2000"));
    typeValue(form->EdtTradeIn, QStringLiteral("1000"));
    typeValue(form->EdtRebates, QStringLiteral("500"));
    QVERIFY(next(Qt::Key_N));

    QCOMPARE(page(), 4);
    typeValue(form->EdtLeaseTerm, QStringLiteral("36"));
    QVERIFY(next(Qt::Key_N));

    // No residual given: the estimate, after its message.
    QCOMPARE(page(), 5);
    QCOMPARE(QApplication::focusWidget(), form->EdtResidual);
    // Steps 1 to 4 had their inputs, so no box may have appeared up to here; the next one counted
    // is the estimate notice.
    QVERIFY(watch->dialogs.empty());
    QVERIFY(next(Qt::Key_N));
    QCOMPARE(watch->dialogs.size(), std::size_t{1});
    QVERIFY(isError(watch->dialogs[0]));
    QCOMPARE(watch->dialogs[0].text, kMessage5);

    // The money factor is left empty; the rate goes into the field below it.
    QCOMPARE(page(), 6);
    QCOMPARE(QApplication::focusWidget(), form->EdtMoneyFactor);
    // Confirming the empty money factor must move the focus to the interest rate, which the next
    // typeValue checks before it types.
    QVERIFY(confirm(key));
    typeValue(form->EdtInterestRate, QStringLiteral("6"));
    QVERIFY(next(Qt::Key_N));

    QCOMPARE(page(), 7);
    QVERIFY(next(Qt::Key_N));

    QCOMPARE(page(), 8);
    // The three bars at the end give three empty parts, so the list has ten entries and rows 8 to
    // 10 are expected empty until Calculate. The residual is 57 % of 30,000 = 17,100, and the
    // money factor is 6 / 2400 = 0.0025.
    const QStringList expectedRows =
        QStringLiteral("30,000.00|27,000.00|3,500.00|36|17,100.00|0.002500|Not included|||")
            .split(QLatin1Char('|'));
    QCOMPARE(rowTexts(), expectedRows);
    QVERIFY(form->BtnCalc->isEnabled());
    QVERIFY(form->BtnCalc->hasFocus());
    QVERIFY(!form->BtnNext->isEnabled());
    QVERIFY(form->Shape_1->isHidden());

    QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
    // Depreciation is (23,500 - 17,100) / 36 = 177.78, the finance part is (23,500 + 17,100) *
    // 0.0025 = 101.50, and the payment is their sum, 279.28.
    QCOMPARE(row(8)->Caption(), QStringLiteral("177.78"));
    QCOMPARE(row(9)->Caption(), QStringLiteral("101.50"));
    QCOMPARE(row(10)->Caption(), QStringLiteral("279.28"));
    const QStringList calculated = rowTexts();
    // Calculating again from the keyboard must give the same rows: the results come from the
    // inputs and do not build on the last results.
    QVERIFY(pressAccessKey(Qt::Key_C));
    QCOMPARE(rowTexts(), calculated);
    QCOMPARE(page(), 8);
    QVERIFY(form->BtnCalc->hasFocus());

    // Still the one estimate notice from step 5; the later steps and both calculations opened no
    // box.
    QCOMPARE(watch->dialogs.size(), std::size_t{1});
    // Enter's own character is refused with a beep in each of the eight fields.
    QCOMPARE(watch->beeps, key == Qt::Key_Return ? 8 : 0);
}

// A missing input refuses the step: its message, then the focus back in the field, and the
// page, marker and results row as they were. First pass: the field was never filled and
// Next comes from its access key. Again: a value passed before is typed over with 0 and
// Next is clicked. Either way a value typed then passes the step.
void LeaseWizardTest::refusalKeepsThePage_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("again");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rowText");
    const struct
    {
        const char* name;
        int step;
        QString message;
        QString value;
        QString rowText;
    } steps[] = {
        {"MSRP", 1, kMessage1, QStringLiteral("25000"), QStringLiteral("25,000.00")},
        {"cap cost", 2, kMessage2, QStringLiteral("24000"), QStringLiteral("24,000.00")},
        {"lease term", 4, kMessage4, QStringLiteral("48"), QStringLiteral("48")},
        {"money factor", 6, kMessage6, QStringLiteral("0.003"), QStringLiteral("0.003000")},
    };
    for (const auto& s : steps) {
        for (const bool again : {false, true}) {
            QTest::addRow("%s, %s", s.name, again ? "again" : "first pass")
                << s.step << again << s.message << s.value << s.rowText;
        }
    }
}

void LeaseWizardTest::refusalKeepsThePage()
{
    QFETCH(int, step);
    QFETCH(bool, again);
    QFETCH(QString, message);
    QFETCH(QString, value);
    QFETCH(QString, rowText);
    TKvAlignNumEdit* const first = field(fieldsOf(step).front());

    if (again) {
        // The walk goes one page past the step so that its row is written and its value accepted
        // once; Back then returns to a page that was already passed.
        QVERIFY(walkTo(step + 1));
        QTest::mouseClick(form->BtnBack, Qt::LeftButton);
        QCOMPARE(page(), step);
        // Every field of the page is set to 0, not just the first. On page 6 the interest rate
        // left at 6 would be enough for the step to pass.
        for (const QString& name : fieldsOf(step)) {
            typeInto(name, QStringLiteral("0"));
        }
    } else {
        QVERIFY(walkTo(step));
    }
    QVERIFY(settle());
    // On the way to step 6 the estimate notice has already been shown; clearing here leaves only
    // the refusal to be counted.
    watch->clear();
    const QStringList rowsBefore = rowTexts();
    // Read from the window because the two passes differ: page 2 has its marker at 54 when reached
    // by Next and at 56 when reached by Back.
    const int markerBefore = form->Shape_1->y();

    QVERIFY(again ? clickNext() : pressAccessKey(Qt::Key_N));
    QCOMPARE(watch->dialogs.size(), std::size_t{1});
    QVERIFY(isError(watch->dialogs[0]));
    QCOMPARE(watch->dialogs[0].text, message);
    QCOMPARE(page(), step);
    QVERIFY(first->hasFocus());
    QCOMPARE(rowTexts(), rowsBefore);
    const QString state =
        stateMismatch(QStringLiteral("&Next"), true, true, false, true, markerBefore);
    QVERIFY2(state.isEmpty(), qPrintable(state));

    // No click comes first: the refusal has put the focus back, and what is typed must replace the
    // 0 or the empty text there.
    QTest::keyClicks(first, value);
    QVERIFY(clickNext());
    // The count is still one, so the corrected step opened no further box.
    QCOMPARE(watch->dialogs.size(), std::size_t{1});
    QCOMPARE(page(), step + 1);
    QCOMPARE(row(step)->Caption(), rowText);
    QCOMPARE(watch->beeps, 0);
}

// The row each step writes as it moves on, and its notice, shown before anything changed.
void LeaseWizardTest::stepWritesItsRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("warning");

    // An empty notice means that the step must open no box.
    const QString none;
    const auto add = [](const char* name, const char* typed, int step, const char* rowText,
                        const QString& notice, bool warning = false) {
        QTest::newRow(name) << QString::fromLatin1(typed) << step << QString::fromLatin1(rowText)
                            << notice << warning;
    };
    // The first value of each entry lists overrides of the standard deal, used on the way to the
    // step as well as on its page. The percent of MSRP case needs that: 25,000 is typed on page 1
    // and 55 % of it, 13,750, shows at step 5.
    add("MSRP typed without separators", "EdtMSRP=25000", 1, "25,000.00", none);
    add("negative MSRP", "EdtMSRP=-100.5", 1, "-100.50", none);
    add("cap cost", "", 2, "27,000.00", none);
    add("three reductions", "", 3, "3,500.00", none);
    // The reductions add up to 500 - 500 + 0 = 0, the same total as in the next case, but no
    // notice comes. The notice depends on the fields all being 0, not on their sum.
    add("reductions that cancel", "EdtDownPayment=500 EdtTradeIn=-500 EdtRebates=0", 3, "0.00",
        none);
    add("no reduction", "EdtDownPayment=0 EdtTradeIn=0 EdtRebates=0", 3, "0.00", kMessage3, true);
    add("term", "", 4, "36", none);
    // The term is cut to whole months, not rounded: 36.9 gives 36 and 0.5 gives 0. The check for a
    // missing term sees the typed value, so 0.5 passes although its row reads 0.
    add("term with a fraction", "EdtLeaseTerm=36.9", 4, "36", none);
    add("term below one month", "EdtLeaseTerm=0.5", 4, "0", none);
    add("negative term", "EdtLeaseTerm=-12", 4, "-12", none);
    add("residual amount", "EdtResidual=15000.5", 5, "15,000.50", none);
    add("percent of MSRP", "EdtMSRP=25000 EdtResidualPct=55", 5, "13,750.00", none);
    // The amount wins over the percent, as 55 % of 30,000 would have been 16,500.
    add("amount and percent", "EdtResidual=15000 EdtResidualPct=55", 5, "15,000.00", none);
    // The estimate is a share of the 30,000 MSRP that falls with the term: 65 % at 24 months, 57 %
    // at 36, 41 % at 60, 33 % at 61, 25 % at 84 and nothing at 121. The cases at 60 and 61 months
    // stand on either side of a step in that scale, where one month more costs 2,400.
    add("estimate, 24 months", "EdtLeaseTerm=24", 5, "19,500.00", kMessage5);
    add("estimate, 36 months", "", 5, "17,100.00", kMessage5);
    add("estimate, 60 months", "EdtLeaseTerm=60", 5, "12,300.00", kMessage5);
    add("estimate, 61 months", "EdtLeaseTerm=61", 5, "9,900.00", kMessage5);
    add("estimate, 84 months", "EdtLeaseTerm=84", 5, "7,500.00", kMessage5);
    add("estimate, 121 months", "EdtLeaseTerm=121", 5, "0.00", kMessage5);
    add("estimate, below one month", "EdtLeaseTerm=0.5", 5, "19,500.00", kMessage5);
    // 6.6 / 2400 = 0.00275. The case with both values shows that a typed money factor wins over
    // the rate.
    add("interest rate", "EdtInterestRate=6.6", 6, "0.002750", none);
    add("money factor typed", "EdtMoneyFactor=0.00275 EdtInterestRate=0", 6, "0.002750", none);
    add("money factor and rate", "EdtMoneyFactor=0.003 EdtInterestRate=6.6", 6, "0.003000", none);
    add("sales taxes", "", 7, "Not included", none);
}

void LeaseWizardTest::stepWritesItsRow()
{
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(QString, rowText);
    QFETCH(QString, notice);
    QFETCH(bool, warning);
    const Deal deal = StandardDeal(typed);

    // Stops on the step's page with its fields untouched. The records are then cleared, so a
    // notice from an earlier step is not taken for this one's.
    QVERIFY(walkTo(step, deal));
    watch->clear();
    atDialog.clear();
    fillPage(step, deal);
    QVERIFY(clickNext());

    if (notice.isEmpty()) {
        QVERIFY(watch->dialogs.empty());
    } else {
        QCOMPARE(watch->dialogs.size(), std::size_t{1});
        QVERIFY(warning ? isWarning(watch->dialogs[0]) : isError(watch->dialogs[0]));
        QCOMPARE(watch->dialogs[0].text, notice);
        QCOMPARE(atDialog.size(), std::size_t{1});
        // While the box was open the page had not changed and the step's row was still empty; it
        // was the first pass, so the row held no earlier text.
        QCOMPARE(atDialog[0].page, step);
        QCOMPARE(atDialog[0].rows[step - 1], QString());
    }
    QCOMPARE(row(step)->Caption(), rowText);
    QCOMPARE(page(), step + 1);
    if (QWidget* expected = focusedOnArrival(step + 1)) {
        QVERIFY(expected->hasFocus());
    } else {
        QVERIFY(form->BtnNext->hasFocus());
    }
    QCOMPARE(watch->beeps, 0);
}

// Arriving on each page by Next, then Back from it, then Next again: the buttons and the
// marker each time. A disabled button does nothing, by mouse or by access key.
void LeaseWizardTest::navigation_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("nextOn");
    QTest::addColumn<bool>("backOn");
    QTest::addColumn<bool>("calcOn");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<int>("nextTop");
    // After Back from this page.
    QTest::addColumn<int>("backTop");
    QTest::addColumn<QString>("backCaption");
    QTest::addColumn<bool>("backBackOn");
    QTest::addColumn<bool>("backMarker");

    const QString start = QStringLiteral("&Start");
    const QString next = QStringLiteral("&Next");
    // The last four columns are not read for page 0, since the test returns before its Back part.
    QTest::newRow("page 0") << 0 << start << true << false << false << false << 30 << 0 << start
                            << false << false;
    // Arriving by Next puts the marker at 30 + 24 * (page - 1), and arriving by Back puts it 2
    // pixels lower than that. Page 3 is reached at 78, and Back from it lands on page 2 at 56
    // instead of 54.
    QTest::newRow("page 1") << 1 << next << true << true << false << true << 30 << 32 << start
                            << false << false;
    QTest::newRow("page 2: 54, 32, 54")
        << 2 << next << true << true << false << true << 54 << 32 << next << true << true;
    QTest::newRow("page 3") << 3 << next << true << true << false << true << 78 << 56 << next
                            << true << true;
    QTest::newRow("page 4") << 4 << next << true << true << false << true << 102 << 80 << next
                            << true << true;
    QTest::newRow("page 5") << 5 << next << true << true << false << true << 126 << 104 << next
                            << true << true;
    QTest::newRow("page 6") << 6 << next << true << true << false << true << 150 << 128 << next
                            << true << true;
    QTest::newRow("page 7") << 7 << next << true << true << false << true << 174 << 152 << next
                            << true << true;
    // Page 8 hides the marker without moving it, so it stays at page 7's 174; Back then shows it
    // at 176.
    QTest::newRow("page 8") << 8 << next << false << true << true << false << 174 << 176 << next
                            << true << true;
}

void LeaseWizardTest::navigation()
{
    QFETCH(int, target);
    QFETCH(QString, caption);
    QFETCH(bool, nextOn);
    QFETCH(bool, backOn);
    QFETCH(bool, calcOn);
    QFETCH(bool, marker);
    QFETCH(int, nextTop);
    QFETCH(int, backTop);
    QFETCH(QString, backCaption);
    QFETCH(bool, backBackOn);
    QFETCH(bool, backMarker);

    QVERIFY(walkTo(target));
    QString state = stateMismatch(caption, nextOn, backOn, calcOn, marker, nextTop);
    QVERIFY2(state.isEmpty(), qPrintable(state));

    // The disabled buttons of the first and the last page.
    for (vcl::TBitBtn* button : {form->BtnNext, form->BtnBack, form->BtnCalc}) {
        if (!button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_N, Qt::Key_B, Qt::Key_C}) {
        // Only keys of disabled buttons are pressed: B and C on page 0, C on pages 1 to 7, S and N
        // on page 8. An enabled one would change the page or calculate.
        if ((key == Qt::Key_B && !backOn) || (key == Qt::Key_C && !calcOn) ||
            ((key == Qt::Key_S || key == Qt::Key_N) && !nextOn)) {
            QVERIFY(pressAccessKey(key));
        }
    }
    QCOMPARE(page(), target);
    state = stateMismatch(caption, nextOn, backOn, calcOn, marker, nextTop);
    QVERIFY2(state.isEmpty(), qPrintable(state));
    if (target == 0) {
        return;
    }

    // Neither Back nor a repeated Next with the same values may change a row. Back leaves the rows
    // as written, and the step writes the same text again.
    const QStringList rows = rowTexts();
    QTest::mouseClick(form->BtnBack, Qt::LeftButton);
    QCOMPARE(page(), target - 1);
    state = stateMismatch(backCaption, true, backBackOn, false, backMarker, backTop);
    QVERIFY2(state.isEmpty(), qPrintable(state));
    QCOMPARE(rowTexts(), rows);

    // Next from page 7 leaves the marker where Back put it.
    QVERIFY(clickNext());
    QCOMPARE(page(), target);
    state = stateMismatch(caption, nextOn, backOn, calcOn, marker, target == 8 ? backTop : nextTop);
    QVERIFY2(state.isEmpty(), qPrintable(state));
    QCOMPARE(rowTexts(), rows);
}

// Back from the first step disables itself; the focus goes to Start, so the next Space
// starts again instead of pressing Clear and wiping the deal.
void LeaseWizardTest::backToStartFocusesStart_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("click") << true;
    QTest::newRow("access key") << false;
}

void LeaseWizardTest::backToStartFocusesStart()
{
    QFETCH(bool, byMouse);

    QVERIFY(walkTo(2));
    QTest::mouseClick(form->BtnBack, Qt::LeftButton);
    QCOMPARE(page(), 1);
    if (byMouse) {
        QTest::mouseClick(form->BtnBack, Qt::LeftButton);
    } else {
        QVERIFY(pressAccessKey(Qt::Key_B));
    }
    QCOMPARE(page(), 0);
    QVERIFY(!form->BtnBack->isEnabled());
    QVERIFY(form->BtnNext->hasFocus());

    // Space presses the button that has the focus, so reaching page 1 with the row and the field
    // unchanged proves that it was Start.
    QTest::keyClick(keyTarget(), Qt::Key_Space);
    QCOMPARE(page(), 1);
    QCOMPARE(row(1)->Caption(), QStringLiteral("30,000.00"));
    QCOMPARE(form->EdtMSRP->Value(), 30000.0);
    QVERIFY(form->EdtMSRP->hasFocus());
    QVERIFY(watch->dialogs.empty());
}

// A value wider than its label widens it to the left over the row's empty space, never over
// the caption; what still does not fit is shown smaller or shortened in the middle, never
// cut, so a negative value never reads as a positive one. Clear brings back the layout.
void LeaseWizardTest::longValuesInRows()
{
    // A residual value far above the net capitalized cost, over one month.
    QVERIFY(walkTo(8, StandardDeal(QStringLiteral("EdtLeaseTerm=1 EdtResidual=123456789"))));
    // With a term of 1 the depreciation is (23,500 - 123,456,789) / 1 = -123,433,289. The finance
    // part is positive but far smaller, about 308,700, so the payment in row 10 is negative too.
    QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
    QCOMPARE(row(5)->Caption(), QStringLiteral("123,456,789.00"));
    QCOMPARE(row(8)->Caption(), QStringLiteral("-123,433,289.00"));
    QVERIFY(row(10)->Caption().startsWith(QLatin1Char('-')));

    const vcl::TLabel* captions[] = {
        form->LblRslt_1, form->LblRslt_2, form->LblRslt_3, form->LblRslt_4, form->LblRslt_5,
        form->LblRslt_6, form->LblRslt_7, form->LblRslt_8, form->LblRslt_9, form->LblRslt_10};
    for (int n = 1; n <= 10; ++n) {
        const vcl::TLabel* value = row(n);
        const QString what = QStringLiteral("row %1: ").arg(n) + value->Caption();
        // The label may grow only up to the end of its caption, and its right edge must stay put,
        // so the growth goes to the left alone. Row 7 has its own edge and width.
        QVERIFY2(value->x() > captions[n - 1]->x() + captions[n - 1]->width(), qPrintable(what));
        QCOMPARE(value->x() + value->width(), n == 7 ? 269 : 268);
        const vcl::FittedText shown = value->Shown();
        // Shown gives the text as it is drawn. Its first character and its last three must be
        // those of the full value, so the sign and the decimals survive whatever is left out in
        // the middle.
        QVERIFY2(shown.text.startsWith(value->Caption().left(1)), qPrintable(what));
        QVERIFY2(shown.text.endsWith(value->Caption().right(3)), qPrintable(what));
        // Nine characters, as in 30,000.00, fit the normal width, so such a value must neither
        // widen the label nor be shortened.
        if (value->Caption().size() <= 9) {
            QVERIFY2(shown.whole && value->width() == (n == 7 ? 121 : 72), qPrintable(what));
        }
    }
    // The minus of the depreciation fee is shown whole, at the label's own size.
    QVERIFY(row(8)->Shown().whole);
    QVERIFY(row(8)->width() > 72);
    // The bold payment beside the longest caption has the least room.
    QVERIFY(!row(10)->Shown().whole);
    // Only a value that is not shown whole gets a tooltip with the full text; row 8 fits after
    // widening and has none. Accessibility gives the full value as well.
    QCOMPARE(quorvex::test::HoverToolTip(row(10)), row(10)->Caption());
    QCOMPARE(QAccessible::queryAccessibleInterface(row(10))->text(QAccessible::Value),
             row(10)->Caption());
    QCOMPARE(quorvex::test::HoverToolTip(row(8)), QString());
    quorvex::test::SaveScreenshot(form.get(), QStringLiteral("wizard_long_values"));

    QVERIFY(pressAccessKey(Qt::Key_R));
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(row(n)->width(), n == 7 ? 121 : 72);
    }
}

// What the user must do on a page is in the part of its memo shown without scrolling.
void LeaseWizardTest::instructionsInFirstView_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("introduction") << 0 << QStringLiteral("MemoTabSht1_1")
                                  << QStringLiteral("press Next.");
    QTest::newRow("residual value")
        << 5 << QStringLiteral("MemoTabSht6_1")
        << QStringLiteral("Leave both empty to have it estimated from the lease term.");
    QTest::newRow("calculation") << 8 << QStringLiteral("MemoTabSht9_1")
                                 << QStringLiteral("see its effect.");
}

void LeaseWizardTest::instructionsInFirstView()
{
    QFETCH(int, target);
    QFETCH(QString, memo);
    QFETCH(QString, instruction);

    QVERIFY(walkTo(target));
    auto* box = form->findChild<vcl::TMemo*>(memo);
    QVERIFY(box != nullptr && box->isVisible());
    // The size is pinned because the check below depends on it: a larger memo would show more text
    // and let a longer introduction pass.
    QCOMPARE(box->size(), target == 0   ? QSize(237, 193)
                          : target == 5 ? QSize(225, 137)
                                        : QSize(233, 205));
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    const qsizetype end = box->toPlainText().indexOf(instruction);
    QVERIFY2(end >= 0, qPrintable(instruction));
    QTextCursor cursor(box->document());
    // An index into the plain text can serve as a cursor position because each paragraph break
    // counts as one character in both. Adding the length moves from the start of the sentence to
    // its end.
    cursor.setPosition(static_cast<int>(end + instruction.size()));
    const QRect shown = box->viewport()->rect();
    // The cursor's rectangle is in viewport coordinates, so with the scroll bar at 0 its bottom
    // edge tells directly whether the last line of the instruction is visible.
    QVERIFY2(box->cursorRect(cursor).bottom() <= shown.bottom(),
             qPrintable(QStringLiteral("the instruction ends at %1, the memo shows %2 pixels")
                            .arg(box->cursorRect(cursor).bottom())
                            .arg(shown.height())));
}

// Clear after a calculation brings back the start state with every lease field at 0; the
// steps then run again from the first, on the new values.
void LeaseWizardTest::clearAfterCalculation()
{
    QVERIFY(walkTo(8));
    QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
    QCOMPARE(row(10)->Caption(), QStringLiteral("279.28"));

    QVERIFY(pressAccessKey(Qt::Key_R));
    QCOMPARE(rowTexts(), QStringList(10, QString()));
    QCOMPARE(page(), 0);
    // The hidden marker stays where it was until Start places it.
    const QString state = stateMismatch(QStringLiteral("&Start"), true, false, false, false, -1);
    QVERIFY2(state.isEmpty(), qPrintable(state));
    QVERIFY(form->BtnNext->hasFocus());
    // Each field shows 0 with its own number of decimals: none for the term, six for the money
    // factor, four for the rate and two for the others.
    const QMap<QString, QString> zeros{
        {QStringLiteral("EdtMSRP"), QStringLiteral("0.00")},
        {QStringLiteral("EdtCapCost"), QStringLiteral("0.00")},
        {QStringLiteral("EdtDownPayment"), QStringLiteral("0.00")},
        {QStringLiteral("EdtTradeIn"), QStringLiteral("0.00")},
        {QStringLiteral("EdtRebates"), QStringLiteral("0.00")},
        {QStringLiteral("EdtLeaseTerm"), QStringLiteral("0")},
        {QStringLiteral("EdtResidual"), QStringLiteral("0.00")},
        {QStringLiteral("EdtResidualPct"), QStringLiteral("0.00")},
        {QStringLiteral("EdtMoneyFactor"), QStringLiteral("0.000000")},
        {QStringLiteral("EdtInterestRate"), QStringLiteral("0.0000")},
    };
    for (auto it = zeros.cbegin(); it != zeros.cend(); ++it) {
        QCOMPARE(field(it.key())->Text(), it.value());
        QCOMPARE(field(it.key())->Value(), 0.0);
    }

    // The MSRP step runs again and finds the field empty.
    watch->clear();
    // The first click is Start, which only moves to page 1 and places the marker; the second one
    // runs the MSRP step on the cleared field and is refused.
    QVERIFY(clickNext());
    QCOMPARE(form->Shape_1->y(), 30);
    QVERIFY(clickNext());
    QCOMPARE(watch->dialogs.size(), std::size_t{1});
    QCOMPARE(watch->dialogs[0].text, kMessage1);
    QCOMPARE(page(), 1);

    // A second deal: 1,000 down, 24 months, 60 % residual, money factor 0.002.
    const Deal second{
        {QStringLiteral("EdtMSRP"), QStringLiteral("20000")},
        {QStringLiteral("EdtCapCost"), QStringLiteral("18000")},
        {QStringLiteral("EdtDownPayment"), QStringLiteral("1000")},
        {QStringLiteral("EdtLeaseTerm"), QStringLiteral("24")},
        {QStringLiteral("EdtResidualPct"), QStringLiteral("60")},
        {QStringLiteral("EdtMoneyFactor"), QStringLiteral("0.002")},
    };
    // The walk begins on page 1, where the refusal left the wizard. Trade-in, rebates and interest
    // rate are not in this deal and stay at the 0 set by Clear; a leftover from the first deal
    // would show in rows 3 or 6.
    QVERIFY(walkTo(8, second));
    // Still only the MSRP refusal: with a percent given, step 5 has nothing to estimate and shows
    // no notice.
    QCOMPARE(watch->dialogs.size(), std::size_t{1});
    QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
    // Net cost is 18,000 - 1,000 = 17,000 and the residual 60 % of 20,000 = 12,000. That gives
    // 5,000 / 24 = 208.33, 29,000 * 0.002 = 58.00 and a payment of 266.33.
    const QStringList expectedRows =
        QStringLiteral(
            "20,000.00|18,000.00|1,000.00|24|12,000.00|0.002000|Not included|208.33|58.00|266.33")
            .split(QLatin1Char('|'));
    QCOMPARE(rowTexts(), expectedRows);
}

// A term below one month passes its step as 0 months; Calculate then faults in its division
// and the general report shows the fault. The results keep their last texts and the wizard
// goes on working.
void LeaseWizardTest::calculationFault_data()
{
    QTest::addColumn<QString>("residual");
    QTest::addColumn<QString>("fault");
    // Without a residual the estimate is 19,500, so the division is 4,000 / 0. A residual of
    // 23,500 equals the net cost and makes it 0 / 0, which is reported as a different fault.
    QTest::newRow("division by zero")
        << QString() << QStringLiteral("Floating point division by zero.");
    QTest::newRow("zero by zero") << QStringLiteral("23500")
                                  << QStringLiteral("Invalid floating point operation.");
}

void LeaseWizardTest::calculationFault()
{
    QFETCH(QString, residual);
    QFETCH(QString, fault);

    QVERIFY(walkTo(8));
    QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
    const QStringList calculated = rowTexts();
    QCOMPARE(calculated[9], QStringLiteral("279.28"));

    // Back to the term, and forward again with half a month.
    for (int p = 8; p > 4; --p) {
        QTest::mouseClick(form->BtnBack, Qt::LeftButton);
    }
    QCOMPARE(page(), 4);
    Deal changed = StandardDeal(QStringLiteral("EdtLeaseTerm=0.5"));
    if (!residual.isEmpty()) {
        changed.insert(QStringLiteral("EdtResidual"), residual);
    }
    QVERIFY(walkTo(8, changed));
    QCOMPARE(row(4)->Caption(), QStringLiteral("0"));

    // The second walk may have shown the estimate notice; only the fault reports are to be counted
    // below.
    watch->clear();
    // Calculate is pressed twice to show that the first fault leaves the button and the report
    // working; the count of boxes has to rise by one with each press.
    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
        QVERIFY(settle());
        QCOMPARE(watch->dialogs.size(), static_cast<std::size_t>(press));
        const DialogRecord& box = watch->dialogs.back();
        QCOMPARE(box.title, QStringLiteral("Quorvex"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, fault);
        // Rows 8 to 10 sit at indexes 7 to 9. They must still read as after the good calculation,
        // so a fault leaves no partly written result.
        QCOMPARE(rowTexts().mid(7), calculated.mid(7));
        QCOMPARE(page(), 8);
    }

    QTest::mouseClick(form->BtnBack, Qt::LeftButton);
    QCOMPARE(page(), 7);
    // 176 is where Back from page 8 puts the marker, the same as without a fault.
    const QString state = stateMismatch(QStringLiteral("&Next"), true, true, false, true, 176);
    QVERIFY2(state.isEmpty(), qPrintable(state));
}

void LeaseWizardTest::screenshots()
{
    quorvex::test::SaveScreenshot(form.get(), QStringLiteral("wizard_page0"));
    QVERIFY(walkTo(5));
    quorvex::test::SaveScreenshot(form.get(), QStringLiteral("wizard_page5"));
    QVERIFY(walkTo(8));
    QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
    // Makes sure the picture shows a finished calculation and not empty result rows.
    QCOMPARE(row(10)->Caption(), QStringLiteral("279.28"));
    quorvex::test::SaveScreenshot(form.get(), QStringLiteral("wizard_page8"));
}

// The class is defined in a .cpp file, so the output of moc for its Q_OBJECT has to be included
// after it, which the line below does.
QUORVEX_TEST_MAIN(LeaseWizardTest)
#include "LeaseWizardTest.moc"
