// Whole deals walked through the real window with random inputs: good values, empty fields,
// zeros, negatives, huge and unreadable texts, Back and Clear at random steps, and both
// Buying calculators. After every step the rows, the deal and the result fields must be what
// the core's rules give for the values the fields hold, no value shows an infinity or a
// NaN, the window keeps its size, one wizard page shows, and each box that opened showed
// its message and closed again. A failure names its seed; a seed that once failed goes
// into the table of regression seeds, walked on every run.

#include "TestSupport.h"

#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/Lease.h"
#include "core/LeaseSteps.h"
#include "core/Loan.h"
#include "core/NumText.h"
#include "ui/QuorvexMainUnit.h"
#include "vcl/LocaleSettings.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QMessageBox>

#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

struct TForm1State
{
    // The lease deal and the Monthly Payment state, in the order of their declaration here.
    static std::vector<double> Lease(const TForm1& f)
    {
        const quorvex::LeaseDeal& d = f.FLeaseDeal;
        return {
            d.msrp,          d.capCost,     d.capCostReduction, static_cast<double>(d.termMonths),
            d.residualValue, d.moneyFactor, d.netCapCost,       d.depreciationFee,
            d.financeFee,    d.leasePayment};
    }
};

namespace {

using quorvex::test::DialogRecord;
using quorvex::test::UserWatch;

// Seeds walked on every run besides the run's own, each with its deal count. A seed that
// has made the walk fail is added here once the fault is mended.
struct RegressionSeed
{
    std::uint64_t seed;
    int deals;
};
constexpr std::array<RegressionSeed, 3> kRegressionSeeds{{
    {20261219, 40},
    {7, 40},
    // A faulting Calculate left a result field that had never been written showing "0".
    {1453937176282632100, 40},
}};

// Deals walked with this run's own seed (QUORVEX_WALK_SEED sets it; otherwise it is new on
// every run, and printed).
constexpr int kDealsPerRun = 250;

// The message each notice shows, written out here rather than taken from the program.
QString ExpectedMessage(quorvex::LeaseNotice notice)
{
    using quorvex::LeaseNotice;
    switch (notice) {
    case LeaseNotice::MsrpMissing:
        return QStringLiteral("You must enter a value for MSRP");
    case LeaseNotice::CapCostMissing:
        return QStringLiteral("You must enter the lease price (Cap Cost) for your vehicle.\n"
                              "If you don't have it yet, you can use True Market value (TMV)\n"
                              "from Edmunds' website");
    case LeaseNotice::NoReduction:
        return QStringLiteral("Since you have not entered any Capitalized Cost Reductions,\n"
                              "the Net Capitalized Cost will be same as Base Capitalized Cost");
    case LeaseNotice::TermMissing:
        return QStringLiteral("You must enter the length of your lease (in months)");
    case LeaseNotice::ResidualEstimated:
        return QStringLiteral("Since You have not entered a Residual Value or Persentage of MSRP,\n"
                              "the Residual Value will be estimated based on the lease term");
    case LeaseNotice::MoneyFactorMissing:
        return QStringLiteral("Either Money Factor or Interest Rate must be entered.\n"
                              "You can find out the current Car-loan interest rate\n"
                              "from www.bankrate.com website");
    }
    return QString();
}

QString Format(const QString& mask, double value)
{
    return QString::fromStdString(
        quorvex::FormatNumText(mask.toStdString(), value, vcl::UserSeparators()));
}

bool Same(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// What a field does with the text it is left with: the value it then holds, the text it
// then shows, and the message of the box when the text cannot be read.
struct Exit
{
    double value;
    QString text;
    QString error;
};

Exit ExpectedExit(const TKvAlignNumEdit& field, double before, const QString& typed)
{
    const QString left = typed.isEmpty() ? QStringLiteral("0") : typed;
    double value = before;
    try {
        const bool valid = quorvex::ParseNumText(left.toStdString(), value, vcl::UserSeparators());
        return {value, valid ? Format(field.Mask(), value) : left, QString()};
    } catch (const quorvex::EConvertError& e) {
        return {before, left, vcl::ErrorBoxText(QString::fromUtf8(e.what()))};
    }
}

// A payment over no months divides by zero (0 / 0 where nothing is owed). Only figures near
// the double range can overflow first. Checked apart from the core, so that a fault the core
// lost is seen here too.
bool NoMonthsFault(const QString& fault, std::initializer_list<double> figures)
{
    if (fault == QStringLiteral("Floating point division by zero") ||
        fault == QStringLiteral("Invalid floating point operation")) {
        return true;
    }
    for (const double figure : figures) {
        if (!(std::abs(figure) < 1e300)) {
            return !fault.isEmpty();
        }
    }
    return false;
}

// The text of the fault f raises, "" when it completes.
template <typename F> QString FaultOf(F&& f)
{
    try {
        f();
    } catch (const quorvex::EMathError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

enum class Kind
{
    Money,
    Term,
    Percent,
    Factor,
    Rate,
    Years,
};

} // namespace

class DealWalkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_data();
    void walk();

private:
    // ---- random inputs ----
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    QString goodText(Kind kind)
    {
        switch (kind) {
        case Kind::Money:
            return chance(0.5) ? QString::number(100 * (1 + pick(600)))
                               : QStringLiteral("%1.%2").arg(1 + pick(60000)).arg(pick(100));
        case Kind::Term: {
            const std::array<const char*, 10> terms{"24",   "36",  "48", "60",  "12",
                                                    "36.9", "0.5", "61", "121", "240"};
            return QString::fromLatin1(terms[static_cast<std::size_t>(pick(10))]);
        }
        case Kind::Percent:
            return QString::number(30 + pick(41));
        case Kind::Factor:
            return QStringLiteral("0.00%1").arg(100 + pick(400));
        case Kind::Rate:
        case Kind::Years:
            return chance(0.5) ? QString::number(1 + pick(12))
                               : QStringLiteral("%1.%2").arg(pick(15)).arg(1 + pick(9));
        }
        return QString();
    }
    // A text typed into a field: mostly good values, then every kind of awkward one. Only
    // keys the field accepts are typed; a sign only first.
    QString randomText(Kind kind)
    {
        const int r = pick(100);
        if (r < 55) {
            return goodText(kind);
        }
        if (r < 67) {
            return QString();
        }
        if (r < 75) {
            return QStringLiteral("0");
        }
        if (r < 83) {
            return QStringLiteral("-") + goodText(kind);
        }
        if (r < 90) {
            return chance(0.5) ? QStringLiteral("99999999999999999999999")
                               : QStringLiteral("1") + QString(300, QLatin1Char('0'));
        }
        const std::array<QString, 5> unreadable{QStringLiteral("1.2.3"), QStringLiteral("-"),
                                                QStringLiteral(".5."), QStringLiteral("-.."),
                                                QString(400, QLatin1Char('9'))};
        return unreadable[static_cast<std::size_t>(pick(5))];
    }

    // ---- driving the window ----
    bool settle()
    {
        QCoreApplication::processEvents();
        if (!form->isActiveWindow()) {
            form->activateWindow();
        }
        return QTest::qWaitForWindowActive(form.get());
    }
    QWidget* keyTarget() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : form.get();
    }
    void accessKey(Qt::Key key)
    {
        QTest::keyClick(keyTarget(), key, Qt::AltModifier);
        settle();
    }
    void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }
    // Types into a field and, unless the text can be read and the next button press may
    // leave it (mayStay), leaves it by Tab or Enter and checks what the field made of the
    // text. Returns the text when the field is still focused with it.
    QString typeInto(TKvAlignNumEdit* field, Kind kind, bool mayStay)
    {
        QString text = randomText(kind);
        log(QStringLiteral("type '%1' into %2").arg(text.left(30), field->objectName()));
        QTest::mouseClick(field, Qt::LeftButton);
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(field, text);
        }
        const Exit expected = ExpectedExit(*field, field->Value(), text);
        if (mayStay && expected.error.isEmpty() && chance(0.3)) {
            return text;
        }
        const double before = field->Value();
        const std::size_t boxes = watch->dialogs.size();
        QTest::keyClick(field, chance(0.5) ? Qt::Key_Tab : Qt::Key_Return);
        settle();
        expectExit(field, before, text, static_cast<int>(watch->dialogs.size() - boxes));
        return QString();
    }
    // What the field holds and shows once left with the typed text, and the boxes that
    // opened meanwhile (-1: not counted, other boxes may have opened too).
    void expectExit(TKvAlignNumEdit* field, double before, const QString& typed, int opened)
    {
        const Exit e = ExpectedExit(*field, before, typed);
        expect(Same(field->Value(), e.value), QStringLiteral("%1 holds %2 after '%3', not %4")
                                                  .arg(field->objectName())
                                                  .arg(field->Value())
                                                  .arg(typed.left(30))
                                                  .arg(e.value));
        if (opened < 0) {
            return;
        }
        if (e.error.isEmpty()) {
            expect(opened == 0, QStringLiteral("a box after a readable text"));
        } else {
            expect(opened == 1 && watch->dialogs.back().text == e.error &&
                       watch->dialogs.back().title == QStringLiteral("Quorvex"),
                   QStringLiteral("no box '%1'").arg(e.error.left(60)));
        }
        if (!field->hasFocus()) {
            expect(field->Text() == e.text,
                   QStringLiteral("%1 shows '%2'").arg(field->objectName(), field->Text()));
        }
    }

    // ---- the model: what the core's rules give ----
    QString row(int n) const
    {
        const std::array<vcl::TLabel*, 10> rows{
            form->LblVal_1, form->LblVal_2, form->LblVal_3, form->LblVal_4, form->LblVal_5,
            form->LblVal_6, form->LblVal_7, form->LblVal_8, form->LblVal_9, form->LblVal_10};
        return rows[static_cast<std::size_t>(n - 1)]->Caption();
    }
    std::vector<TKvAlignNumEdit*> wizardFields(int page) const
    {
        switch (page) {
        case 1:
            return {form->EdtMSRP};
        case 2:
            return {form->EdtCapCost};
        case 3:
            return {form->EdtDownPayment, form->EdtTradeIn, form->EdtRebates};
        case 4:
            return {form->EdtLeaseTerm};
        case 5:
            return {form->EdtResidual, form->EdtResidualPct};
        case 6:
            return {form->EdtMoneyFactor, form->EdtInterestRate};
        default:
            return {};
        }
    }
    static Kind kindOf(const TKvAlignNumEdit* field, const TForm1& f)
    {
        if (field == f.EdtLeaseTerm) {
            return Kind::Term;
        }
        if (field == f.EdtResidualPct) {
            return Kind::Percent;
        }
        if (field == f.EdtMoneyFactor) {
            return Kind::Factor;
        }
        if (field == f.EdtInterestRate || field == f.EdtLoanRate || field == f.EdtAffRate) {
            return Kind::Rate;
        }
        if (field == f.EdtLoanYears || field == f.EdtAffYears) {
            return Kind::Years;
        }
        return Kind::Money;
    }

    // The Next action of the page shown, by the step rules, on the values the fields hold
    // once the button has acted. Returns the notice, if any, and whether it moved on.
    std::pair<std::optional<quorvex::LeaseNotice>, bool> nextByRules(int p)
    {
        using namespace quorvex;
        TForm1& f = *form;
        auto& d = deal;
        switch (p) {
        case 0:
            return {std::nullopt, true};
        case 1: {
            const auto r = LeaseStep1Msrp(f.EdtMSRP->Value());
            if (r.moveOn) {
                d[0] = *r.value;
                rows[0] = f.EdtMSRP->Text();
            }
            return {r.notice, r.moveOn};
        }
        case 2: {
            const auto r = LeaseStep2CapCost(f.EdtCapCost->Value());
            if (r.moveOn) {
                d[1] = *r.value;
                rows[1] = f.EdtCapCost->Text();
            }
            return {r.notice, r.moveOn};
        }
        case 3: {
            const auto r = LeaseStep3Reduction(f.EdtDownPayment->Value(), f.EdtTradeIn->Value(),
                                               f.EdtRebates->Value());
            d[2] = *r.value;
            rows[2] = Format(QStringLiteral(",##0.00"), d[2]);
            return {r.notice, true};
        }
        case 4: {
            const auto r = LeaseStep4Term(f.EdtLeaseTerm->Value(), f.EdtLeaseTerm->ValueAsInt());
            if (r.moveOn) {
                d[3] = *r.value;
                rows[3] = QString::number(*r.value);
            }
            return {r.notice, r.moveOn};
        }
        case 5: {
            const double amount = f.EdtResidual->Value();
            const auto r = LeaseStep5Residual(amount, f.EdtResidualPct->Value(), d[0],
                                              static_cast<std::int32_t>(d[3]));
            d[4] = *r.value;
            rows[4] = amount != 0 ? f.EdtResidual->Text() : Format(QStringLiteral(",##0.00"), d[4]);
            return {r.notice, true};
        }
        case 6: {
            const double factor = f.EdtMoneyFactor->Value();
            const auto r = LeaseStep6MoneyFactor(factor, f.EdtInterestRate->Value());
            if (r.moveOn) {
                d[5] = *r.value;
                rows[5] = factor != 0 ? f.EdtMoneyFactor->Text()
                                      : Format(QStringLiteral("#0.000000"), d[5]);
            }
            return {r.notice, r.moveOn};
        }
        case 7:
            rows[6] = QStringLiteral("Not included");
            return {std::nullopt, true};
        default:
            return {std::nullopt, false};
        }
    }

    // ---- the steps of a walk ----
    // Types into some of the fields, in screen order; only the last may stay focused, to be
    // left by the button press that follows.
    struct Pending
    {
        TKvAlignNumEdit* field = nullptr;
        QString text;
        double before = 0;
    };
    template <typename Fields> Pending fill(const Fields& fields)
    {
        Pending pending;
        for (TKvAlignNumEdit* field : fields) {
            if (!chance(0.8)) {
                continue;
            }
            const double before = field->Value();
            const bool last = field == fields.back();
            const QString left = typeInto(field, kindOf(field, *form), last);
            if (!left.isEmpty()) {
                pending = {field, left, before};
            }
        }
        return pending;
    }
    void leaseNext()
    {
        const int p = wizardPage;
        const auto [pendingField, pending, pendingBefore] = fill(wizardFields(p));
        watch->clear();
        const bool byKey = pendingField == nullptr && chance(0.3);
        log(QStringLiteral("Next on page %1").arg(p) +
            (byKey ? QStringLiteral(" by access key") : QString()));
        if (byKey) {
            accessKey(p == 0 ? Qt::Key_S : Qt::Key_N);
        } else {
            click(form->BtnNext);
        }
        if (pendingField != nullptr) {
            expectExit(pendingField, pendingBefore, pending, -1);
        }
        // A rule that faults (a sum or product beyond the double range) ends the action before
        // anything is stored; the general report shows the fault.
        std::pair<std::optional<quorvex::LeaseNotice>, bool> outcome{std::nullopt, false};
        const QString fault = FaultOf([&] { outcome = nextByRules(p); });
        if (!fault.isEmpty()) {
            expectBoxes({vcl::ErrorBoxText(fault)}, QStringLiteral("Quorvex"));
            return;
        }
        const auto [notice, moved] = outcome;
        QStringList expectedBoxes;
        if (notice) {
            expectedBoxes << ExpectedMessage(*notice);
        }
        // Only the note about missing reductions is a warning.
        expectBoxes(expectedBoxes, notice == quorvex::LeaseNotice::NoReduction
                                       ? QStringLiteral("Warning")
                                       : QStringLiteral("Error"));
        if (moved) {
            ++wizardPage;
        } else if (!wizardFields(p).empty()) {
            expect(form->focusWidget() == wizardFields(p).front(),
                   QStringLiteral("the refused field is not focused"));
        }
        if (moved && wizardPage == 8) {
            calculated = false;
        }
    }
    void leaseBack()
    {
        log(QStringLiteral("Back on page %1").arg(wizardPage));
        watch->clear();
        if (chance(0.5)) {
            accessKey(Qt::Key_B);
        } else {
            click(form->BtnBack);
        }
        --wizardPage;
        expectBoxes({}, QString());
    }
    void leaseClear()
    {
        log(QStringLiteral("Clear on page %1").arg(wizardPage));
        watch->clear();
        click(form->BtnClear);
        for (int p = 1; p <= 6; ++p) {
            for (TKvAlignNumEdit* field : wizardFields(p)) {
                expect(field->Value() == 0, QStringLiteral("Clear left a value"));
            }
        }
        rows = QStringList(10, QString());
        wizardPage = 0;
        expectBoxes({}, QString());
    }
    void leaseCalculate()
    {
        log(QStringLiteral("Calculate"));
        watch->clear();
        if (chance(0.3)) {
            accessKey(Qt::Key_C);
        } else {
            click(form->BtnCalc);
        }
        auto& d = deal;
        const QString fault = FaultOf([&] {
            quorvex::CalcLeasePaymentInto(d[1], d[2], d[4], d[5], static_cast<std::int32_t>(d[3]),
                                          d[6], d[7], d[8], d[9]);
        });
        if (static_cast<std::int32_t>(d[3]) == 0) {
            expect(NoMonthsFault(fault, {d[1], d[2], d[4], d[5]}),
                   QStringLiteral("a lease of no months gave [%1]").arg(fault));
        }
        if (fault.isEmpty()) {
            const QString money = QStringLiteral(",##0.00");
            rows[7] = Format(money, d[7]);
            rows[8] = Format(money, d[8]);
            rows[9] = Format(money, d[9]);
            expectBoxes({}, QString());
        } else {
            expectBoxes({vcl::ErrorBoxText(fault)}, QStringLiteral("Quorvex"));
        }
        calculated = true;
    }
    void leaseDeal()
    {
        if (form->PageControl1->ActivePage() != form->TabSheet1) {
            accessKey(Qt::Key_L);
        }
        if (wizardPage > 0 && chance(0.25)) {
            leaseClear();
            checkAll();
        }
        for (int step = 0; step < 30 && problem.isEmpty(); ++step) {
            const int r = pick(100);
            if (wizardPage == 8) {
                if (!calculated || r < 50) {
                    leaseCalculate();
                } else if (r < 80) {
                    leaseBack();
                } else if (r < 90) {
                    leaseClear();
                } else {
                    return;
                }
            } else if (wizardPage > 0 && r < 10) {
                leaseBack();
            } else if (r < 13) {
                leaseClear();
            } else {
                leaseNext();
            }
            checkAll();
        }
    }

    struct Calculator
    {
        std::array<TKvAlignNumEdit*, 4> inputs; // in screen and check order
        std::array<TKvAlignNumEdit*, 2> results;
        vcl::TBitBtn* calculate;
        vcl::TBitBtn* clear;
        std::array<const char*, 3> messages;
        bool monthly;
    };
    Calculator monthlyCalculator() const
    {
        return {{form->EdtLoanPrice, form->EdtLoanDown, form->EdtLoanYears, form->EdtLoanRate},
                {form->EdtLoanMonthly, form->EdtLoanTotal},
                form->BtnTabSht34_1,
                form->BtnTabSht34_2,
                {"You must enter the Price of vehicle.",
                 "You must enter the Length of Loan in years",
                 "You must enter the Annual Interest Rate in percent"},
                true};
    }
    Calculator affordableCalculator() const
    {
        return {{form->EdtAffMonthly, form->EdtAffYears, form->EdtAffRate, form->EdtAffDown},
                {form->EdtAffPrice, nullptr},
                form->BtnTabSht35_1,
                form->BtnTabSht35_2,
                {"You must enter the amount of your Monthly Payment",
                 "You must enter the Length of Loan (in years)",
                 "You must enter the Annual Interest Rate (in percent)"},
                false};
    }
    void buyingDeal()
    {
        const bool monthly = chance(0.5);
        log(monthly ? QStringLiteral("Monthly Payment") : QStringLiteral("Affordable Vehicle"));
        accessKey(Qt::Key_U);
        accessKey(monthly ? Qt::Key_M : Qt::Key_A);
        const Calculator calc = monthly ? monthlyCalculator() : affordableCalculator();
        for (int round = 0; round < 1 + pick(3) && problem.isEmpty(); ++round) {
            if (chance(0.15)) {
                log(QStringLiteral("Clear"));
                watch->clear();
                click(calc.clear);
                for (TKvAlignNumEdit* field : calc.inputs) {
                    expect(field->Value() == 0, QStringLiteral("Clear left a value"));
                }
                for (TKvAlignNumEdit* field : calc.results) {
                    expect(field == nullptr || field->Value() == 0,
                           QStringLiteral("Clear left a result"));
                }
                expectBoxes({}, QString());
                checkAll();
                continue;
            }
            const auto [pendingField, pending, pendingBefore] = fill(calc.inputs);
            Results before;
            for (std::size_t i = 0; i < calc.results.size(); ++i) {
                if (calc.results[i] != nullptr) {
                    before.values[i] = calc.results[i]->Value();
                    before.texts[i] = calc.results[i]->Text();
                }
            }
            watch->clear();
            log(QStringLiteral("Calculate"));
            if (pendingField == nullptr && chance(0.3)) {
                accessKey(Qt::Key_C);
            } else {
                click(calc.calculate);
            }
            if (pendingField != nullptr) {
                expectExit(pendingField, pendingBefore, pending, -1);
            }
            expectCalculation(calc, before);
            checkAll();
        }
    }
    // What the result fields hold and show.
    struct Results
    {
        std::array<double, 2> values{};
        std::array<QString, 2> texts;
    };
    // The results the calculation gives, on the values the fields hold; before: what the
    // result fields held and showed until then.
    void expectCalculation(const Calculator& c, Results results)
    {
        using namespace quorvex;
        namespace fp = quorvex::fp;
        // The required fields: price (or monthly), years, rate.
        const std::array<TKvAlignNumEdit*, 3> required{c.inputs[0],
                                                       c.monthly ? c.inputs[2] : c.inputs[1],
                                                       c.monthly ? c.inputs[3] : c.inputs[2]};
        for (std::size_t i = 0; i < required.size(); ++i) {
            if (required[i]->Value() == 0) {
                expectBoxes({QString::fromLatin1(c.messages[i])}, QStringLiteral("Error"));
                expect(form->focusWidget() == required[i],
                       QStringLiteral("the empty field is not focused"));
                expectResults(c, results);
                return;
            }
        }
        // Each result is written as soon as it is computed: a later fault leaves it shown.
        const auto write = [&](std::size_t i, double value) {
            results.values[i] = value;
            results.texts[i] = Format(c.results[i]->Mask(), value);
        };
        const QString fault = FaultOf([&] {
            if (c.monthly) {
                const double price = c.inputs[0]->Value();
                const double down = c.inputs[1]->Value();
                const double financed = fp::ToDouble(fp::Extended{price} - down);
                const std::int32_t months = SaturatingMul(c.inputs[2]->ValueAsInt(), 12);
                const double payment = CalcPayment(months, 12, financed, c.inputs[3]->Value());
                write(0, payment);
                write(1, fp::ToDouble(fp::Extended{static_cast<double>(months)} * payment + down));
            } else {
                const std::int32_t months = SaturatingMul(c.inputs[1]->ValueAsInt(), 12);
                const double principal =
                    CalcPrincipal(months, 12, c.inputs[0]->Value(), c.inputs[2]->Value());
                write(0, fp::ToDouble(fp::Extended{principal} + c.inputs[3]->Value()));
            }
        });
        // (A price affordable over no months is simply 0: only the payment divides by them.)
        if (c.monthly && c.inputs[2]->ValueAsInt() == 0) {
            expect(NoMonthsFault(fault, {c.inputs[0]->Value(), c.inputs[1]->Value(),
                                         c.inputs[2]->Value(), c.inputs[3]->Value()}),
                   QStringLiteral("a loan of no months gave [%1]").arg(fault));
        }
        if (fault.isEmpty()) {
            expectBoxes({}, QString());
        } else {
            expectBoxes({vcl::ErrorBoxText(fault)}, QStringLiteral("Quorvex"));
        }
        expectResults(c, results);
    }
    void expectResults(const Calculator& c, const Results& results)
    {
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            if (c.results[i] != nullptr) {
                expect(Same(c.results[i]->Value(), results.values[i]),
                       QStringLiteral("%1 holds %2, not %3")
                           .arg(c.results[i]->objectName())
                           .arg(c.results[i]->Value())
                           .arg(results.values[i]));
                expect(
                    c.results[i]->Text() == results.texts[i],
                    QStringLiteral("%1 shows '%2', not '%3'")
                        .arg(c.results[i]->objectName(), c.results[i]->Text(), results.texts[i]));
            }
        }
    }

    // ---- checks ----
    void expect(bool ok, const QString& what)
    {
        if (!ok && problem.isEmpty()) {
            problem = what;
        }
    }
    // The boxes the last step opened: their texts in order, all of one title.
    void expectBoxes(const QStringList& texts, const QString& title)
    {
        QStringList shown;
        boxCount += static_cast<int>(watch->dialogs.size());
        for (const DialogRecord& box : watch->dialogs) {
            faultCount += box.title == QStringLiteral("Quorvex") ? 1 : 0;
            shown << box.text;
            expect(box.title == title, QStringLiteral("box titled %1").arg(box.title));
            expect(box.icon == (title == QStringLiteral("Warning") ? QMessageBox::Warning
                                                                   : QMessageBox::Critical),
                   QStringLiteral("box icon"));
        }
        expect(shown == texts,
               QStringLiteral("boxes [%1], expected [%2]")
                   .arg(shown.join(QLatin1Char('|')), texts.join(QLatin1Char('|'))));
    }
    void checkAll()
    {
        TForm1& f = *form;
        expect(f.size() == QSize(600, 393),
               QStringLiteral("client area %1 x %2").arg(f.width()).arg(f.height()));
        expect(QApplication::activeModalWidget() == nullptr, QStringLiteral("a box stays open"));
        int shown = 0;
        for (int i = 0; i < f.PageControl2->PageCount(); ++i) {
            shown += f.PageControl2->Pages(i)->isVisibleTo(f.PageControl2) ? 1 : 0;
        }
        expect(shown == 1, QStringLiteral("%1 wizard pages show").arg(shown));
        expect(f.PageControl2->ActivePageIndex() == wizardPage,
               QStringLiteral("wizard page %1, expected %2")
                   .arg(f.PageControl2->ActivePageIndex())
                   .arg(wizardPage));
        for (int n = 1; n <= 10; ++n) {
            expect(
                row(n) == rows[n - 1],
                QStringLiteral("row %1 reads '%2', expected '%3'").arg(n).arg(row(n), rows[n - 1]));
        }
        const std::vector<double> actual = TForm1State::Lease(f);
        for (std::size_t i = 0; i < deal.size(); ++i) {
            expect(Same(actual[i], deal[i]), QStringLiteral("deal value %1 is %2, expected %3")
                                                 .arg(i)
                                                 .arg(actual[i])
                                                 .arg(deal[i]));
        }
        QStringList texts;
        for (int n = 1; n <= 10; ++n) {
            texts << row(n);
        }
        for (const TKvAlignNumEdit* field : f.findChildren<TKvAlignNumEdit*>()) {
            texts << field->Text();
        }
        for (const QString& text : texts) {
            expect(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
                       !text.contains(QStringLiteral("nan"), Qt::CaseInsensitive),
                   QStringLiteral("'%1' is shown").arg(text));
        }
    }
    void log(const QString& line)
    {
        ++stepCount;
        steps << QStringLiteral("deal %1: %2").arg(dealIndex).arg(line);
        if (steps.size() > 25) {
            steps.removeFirst();
        }
    }

    std::mt19937_64 rng;
    std::unique_ptr<UserWatch> watch;
    std::unique_ptr<TForm1> form;
    int wizardPage = 0;
    bool calculated = false;
    int dealIndex = 0;
    QStringList rows;
    std::vector<double> deal;
    QString problem;
    QStringList steps;
    int stepCount = 0;
    int boxCount = 0;
    int faultCount = 0;
};

void DealWalkTest::walk_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("deals");
    const QByteArray fixed = qgetenv("QUORVEX_WALK_SEED");
    const quint64 seed = fixed.isEmpty() ? (quint64{std::random_device()()} << 32) ^
                                               quint64 { std::random_device()() }
                                         : fixed.toULongLong();
    QTest::addRow("this run, seed %llu", static_cast<unsigned long long>(seed))
        << seed << kDealsPerRun;
    for (const RegressionSeed& r : kRegressionSeeds) {
        QTest::addRow("regression seed %llu", static_cast<unsigned long long>(r.seed))
            << quint64{r.seed} << r.deals;
    }
}

void DealWalkTest::walk()
{
    QFETCH(quint64, seed);
    QFETCH(int, deals);
    rng.seed(seed);
    watch = std::make_unique<UserWatch>();
    // A box shortens a very long line (a 400-digit text); the whole message is its details.
    const auto record = vcl::Application()->dialogObserver();
    vcl::Application()->setDialogObserver([this, record](QMessageBox& box) {
        record(box);
        if (!box.detailedText().isEmpty()) {
            watch->dialogs.back().text = box.detailedText();
        }
    });
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    wizardPage = 0;
    calculated = false;
    rows = QStringList(10, QString());
    deal = TForm1State::Lease(*form);
    problem.clear();
    steps.clear();
    stepCount = boxCount = faultCount = 0;

    try {
        for (dealIndex = 0; dealIndex < deals && problem.isEmpty(); ++dealIndex) {
            leaseDeal();
            if (problem.isEmpty() && chance(0.4)) {
                // The lease deal stays as it was: checkAll compares it again.
                buyingDeal();
                accessKey(Qt::Key_L);
                checkAll();
            }
        }
    } catch (const std::exception& e) {
        expect(false, QStringLiteral("the walk itself failed: ") + QString::fromUtf8(e.what()));
    }
    const QString report = QStringLiteral("seed %1: %2\nlast steps:\n%3")
                               .arg(seed)
                               .arg(problem, steps.join(QLatin1Char('\n')));
    form.reset();
    watch.reset();
    qInfo("%d deals, %d steps, %d boxes after steps, %d of them faults", deals, stepCount, boxCount,
          faultCount);
    QVERIFY2(problem.isEmpty(), qPrintable(report));
}

QUORVEX_TEST_MAIN(DealWalkTest)
#include "DealWalkTest.moc"
