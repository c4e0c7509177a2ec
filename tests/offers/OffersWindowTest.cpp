// The offer window driven as a user drives it: keys into its fields, clicks on its tables,
// its file dialogs and message boxes answered from a timer. The figures it shows are held
// against the core's own.

#include "ModalAnswer.h"
#include "WindowDriving.h"

#include "CompareModel.h"
#include "MainWindow.h"
#include "OfferBook.h"
#include "OfferFigures.h"

#include <QUndoStack>

#include "core/Cents.h"
#include "core/Decimal.h"
#include "core/EffectiveMonthly.h"
#include "core/Lease.h"
#include "core/LeaseDeal.h"
#include "core/LeaseImplied.h"
#include "core/LeaseOrBuy.h"
#include "core/LeaseTax.h"
#include "core/Loan.h"
#include "core/LoanDeal.h"
#include "core/LoanImplied.h"
#include "core/LoanPayoff.h"
#include "core/LoanSchedule.h"
#include "core/NumText.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvex;
using namespace Qt::StringLiterals;
using namespace quorvex::offers;
using namespace quorvex::offers::test;

namespace {

using Fields = QList<QPair<QString, QString>>;
using Figures = QList<QPair<QString, QString>>;

QString Money(double value)
{
    return QString::fromStdString(FormatNumText(",##0.00", value, NumSeparators{}));
}

QString Shown(const char* mask, double value)
{
    return QString::fromStdString(FormatNumText(mask, value, NumSeparators{}));
}

// One line of CSV split into its fields, quoted fields unquoted.
QList<QByteArray> CsvFields(const QByteArray& line)
{
    QList<QByteArray> fields{{}};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (quoted && c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back({});
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Three offers: two leases and a loan, the second lease the cheaper in total.
const char kThreeOffers[] = R"({"schema": 1, "comment": "kept on save", "offers": [
 {"dealer": "Northside Motors", "date": "2024-05-02", "notes": "MF looks high",
  "deal": {"command": "lease implied", "msrp": 30000, "cap-cost": 27000, "down": 3500,
           "term": 36, "residual": 17100, "payment": 399, "buy-rate": 0.0025}},
 {"dealer": "Lakeview Auto", "date": "2024-05-03",
  "deal": {"command": "lease", "msrp": 30000, "cap-cost": 27000, "down": 2000,
           "trade-in": 1000, "rebates": 500, "term": 36, "rate": 6, "tax-rate": 6,
           "tax-method": "monthly", "future-option": "x"}},
 {"dealer": "City Credit Union", "date": "2024-05-04", "future": {"a": 1},
  "deal": {"command": "loan payment", "price": 25000, "down": 5000, "years": 5, "rate": 6.5}}
]})";

// Every key of the whole deal, on a lease and a loan.
const char kWholeDeal[] = R"({"schema": 1, "offers": [
 {"dealer": "Harbor Leasing", "date": "2024-06-01",
  "deal": {"command": "lease", "msrp": 36000, "cap-cost": 32000, "down": 1500, "term": 39,
           "residual": 19800, "money-factor": 0.00215, "tax-rate": 7.25, "tax-method": "upfront",
           "tax-fees": true, "capitalize-fees": true, "no-first-payment-at-signing": true,
           "acquisition-fee": 695, "doc-fee": 85.5, "disposition-fee": 395,
           "trade-in-value": 9000, "trade-in-owed": 10250, "deposits": 3,
           "deposit-reduction": 0.00007, "deposit-rounding": 25, "miles-per-year": 15000,
           "allowed-miles-per-year": 12000, "excess-rate": 0.25, "horizon-months": 39,
           "resale-value": 20500}},
 {"dealer": "Harbor Credit", "date": "2024-06-02",
  "deal": {"command": "loan payment", "price": 32000, "down": 1500, "months": 60, "rate": 5.9,
           "fees": 450, "fees-paid": true, "tax-rate": 7.25, "tax-trade-in-credit": true,
           "tax-paid": true, "trade-in-value": 9000, "trade-in-owed": 10250, "payment": 640,
           "buy-rate": 4.9, "extra": 50, "lump": 1000, "at-month": 6}}
]})";

// The bindings of Save As and Quit where the desktop gives none, as the window sets them.
const QKeySequence kSaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence kQuit(Qt::CTRL | Qt::Key_Q);

} // namespace

class OffersWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString& name) const { return dir->filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray readFile(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void keys(const QKeySequence& sequence) { QTest::keySequence(window.get(), sequence); }

    QLineEdit* field(const QString& key) const
    {
        return window->findChild<QWidget*>(QStringLiteral("editor"))->findChild<QLineEdit*>(key);
    }

    void type(const QString& key, const QString& text)
    {
        TypeOver(window->findChild<QWidget*>(QStringLiteral("editor")), key, text);
    }

    // Picks an item of a combo box by keys: focus, then the item's first letters.
    void choose(const QString& key, const QString& itemText)
    {
        auto* combo =
            window->findChild<QWidget*>(QStringLiteral("editor"))->findChild<QComboBox*>(key);
        QVERIFY2(combo != nullptr, qPrintable(key));
        const int index = combo->findText(itemText);
        QVERIFY(index >= 0);
        ChooseByKeys(combo, index);
    }

    // The value the results show for a figure, by its key; empty when it is not shown.
    QString result(const QString& key) const
    {
        return FigureText(window->findChild<QTableWidget*>(QStringLiteral("results")), key);
    }

    // Once a dialog has closed, the window is the active one again, as a desktop makes it.
    void reactivate()
    {
        if (window->isVisible()) {
            Activate(window.get());
        }
    }

    void openByDialog(const QString& file)
    {
        AnswerFileDialog(path(file));
        keys(QKeySequence::Open);
        reactivate();
    }

    void saveByDialog(const QString& file)
    {
        AnswerFileDialog(path(file));
        keys(kSaveAs);
        reactivate();
    }

    void triggerMenu(const QString& menuTitle, const QString& actionText)
    {
        // Opened by a click on the menu bar, the entry chosen by its mnemonic.
        QMenu* menu = nullptr;
        QAction* menuAction = nullptr;
        for (QAction* action : window->menuBar()->actions()) {
            if (action->text() == menuTitle) {
                menu = action->menu();
                menuAction = action;
            }
        }
        QVERIFY(menu != nullptr);
        QTest::mouseClick(window->menuBar(), Qt::LeftButton, {},
                          window->menuBar()->actionGeometry(menuAction).center());
        QTRY_VERIFY(menu->isVisible());
        const qsizetype entry = actionText.indexOf(QLatin1Char('&'));
        QTest::keyClick(menu, actionText.at(entry + 1).toLower().toLatin1());
    }

private Q_SLOTS:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        UseOwnSettings(*dir, QStringLiteral("Quorvex Offers Test"));
    }

    void init()
    {
        window = std::make_unique<MainWindow>();
        ShowActive(window.get());
    }

    void cleanup()
    {
        // Closed without asking: each test leaves what it changed.
        window->book().undoStack()->setClean();
        window.reset();
    }

    void figuresOfOffersTypedIn_data()
    {
        QTest::addColumn<bool>("loan");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<Figures>("figures");

        {
            // The residual is estimated from the term; the rate gives the money factor. The
            // trade-in credit and the rebates reduce the cap cost as no cash paid.
            const double residual = EstimateResidual(30000, 36);
            const double factor = *LeaseStep6MoneyFactor(0, 6).value;
            LeaseDealTerms terms;
            terms.capCost = Decimal::FromInt(27000);
            terms.cashDown = Decimal::FromInt(2000);
            terms.rebates = Decimal::FromInt(1500);
            terms.residualValue = Decimal::FromDouble(residual);
            terms.moneyFactor = Decimal::FromDouble(factor);
            terms.termMonths = 36;
            terms.taxRate = Decimal::FromInt(6);
            const quorvex::LeaseDealFigures deal = CalcLeaseDeal(terms);
            QTest::newRow("lease with monthly tax")
                << false << Fields{{u"msrp"_s, u"30,000"_s},   {u"cap-cost"_s, u"27000"_s},
                                   {u"down"_s, u"2,000.00"_s}, {u"trade-in"_s, u"1000"_s},
                                   {u"rebates"_s, u"500"_s},   {u"term"_s, u"36"_s},
                                   {u"rate"_s, u"6"_s},        {u"tax-rate"_s, u"6"_s}}
                << Figures{{u"capCostReduction"_s, Money(3500)},
                           {u"residualValue"_s, Money(residual)},
                           {u"moneyFactor"_s, Shown("0.000000", factor)},
                           {u"depreciationFee"_s, Money(deal.payment.depreciationFee)},
                           {u"financeFee"_s, Money(deal.payment.financeFee)},
                           {u"leasePayment"_s, Cents(deal.basePayment)},
                           {u"monthlyTax"_s, Cents(deal.monthlyTax)},
                           {u"monthlyPayment"_s, Cents(deal.monthlyPayment)},
                           {u"dueAtSigning"_s, Cents(deal.dueAtSigning.total)},
                           {u"totalLeaseCost"_s, Cents(deal.totalCost.total)},
                           {u"effectiveMonthlyCost"_s, Cents(deal.effectiveMonthlyCost)}};
        }
        {
            // Fees paid at signing and taxed, three deposits, a mileage charge and a trade-in
            // worth less than is owed on it, with the tax paid upfront.
            LeaseDealTerms terms;
            terms.capCost = Decimal::FromInt(32000);
            terms.cashDown = Decimal::FromInt(1500);
            terms.tradeInValue = Decimal::FromInt(9000);
            terms.tradeInOwed = Decimal::FromInt(10250);
            terms.residualValue = Decimal::FromInt(19800);
            terms.moneyFactor = Decimal::Parse("0.00215");
            terms.termMonths = 39;
            terms.fees.acquisition = Decimal::Parse("695");
            terms.fees.doc = Decimal::Parse("85.5");
            terms.fees.disposition = Decimal::FromInt(395);
            terms.fees.taxed = true;
            terms.taxMethod = TaxMethod::Upfront;
            terms.taxRate = Decimal::Parse("7.25");
            terms.deposits.count = 3;
            terms.deposits.reductionEach = Decimal::Parse("0.00007");
            terms.deposits.rounding = Decimal::FromInt(25);
            terms.mileage = MileageTerms{Decimal::FromInt(15000), Decimal::FromInt(12000),
                                         Decimal::Parse("0.25")};
            const quorvex::LeaseDealFigures deal = CalcLeaseDeal(terms);
            Figures figures{
                {u"tradeInEquity"_s, Cents(deal.tradeIn.equity)},
                {u"capCost"_s, Cents(deal.grossCapCost)},
                {u"netCapCost"_s, Cents(deal.netCapCost)},
                {u"moneyFactor"_s, Shown("0.000000", deal.moneyFactor.ToDouble())},
                {u"leasePayment"_s, Cents(deal.basePayment)},
                {u"taxDueAtSigning"_s, Cents(deal.dueAtSigning.upfrontTax)},
                {u"monthlyPayment"_s, Cents(deal.monthlyPayment)},
                {u"depositEach"_s, Cents(deal.deposits->each)},
                {u"depositsTotal"_s, Cents(deal.deposits->total)},
                {u"depositMonthlySaving"_s, Cents(deal.deposits->monthlySaving)},
                {u"depositTermSaving"_s, Cents(deal.deposits->termSaving)},
                {u"depositReturnRate"_s, Shown("#0.0000", deal.deposits->returnRate.ToDouble())},
                {u"mileageCharge"_s, Cents(deal.mileage->charge)},
                {u"dispositionFeeTax"_s, Cents(deal.totalCost.dispositionFeeTax)},
                {u"dueAtSigning"_s, Cents(deal.dueAtSigning.total)},
                {u"totalLeaseCost"_s, Cents(deal.totalCost.total)},
                {u"effectiveMonthlyCost"_s, Cents(deal.effectiveMonthlyCost)}};
            for (const MoneyLine& line : DueAtSigningLines(deal.dueAtSigning)) {
                if (line.cents != 0) {
                    figures.push_back({u"dueAtSigning."_s +
                                           QLatin1String(line.key.data(),
                                                         static_cast<qsizetype>(line.key.size())),
                                       Cents(line.cents)});
                }
            }
            QTest::newRow("lease, the whole deal")
                << false
                << Fields{{u"msrp"_s, u"36000"_s},
                          {u"cap-cost"_s, u"32,000"_s},
                          {u"down"_s, u"1500"_s},
                          {u"term"_s, u"39"_s},
                          {u"residual"_s, u"19800"_s},
                          {u"money-factor"_s, u"0.00215"_s},
                          {u"tax-rate"_s, u"7.25"_s},
                          {u"tax-method"_s, u"on all payments, at signing"_s},
                          {u"tax-fees"_s, u"click"_s},
                          {u"acquisition-fee"_s, u"695"_s},
                          {u"doc-fee"_s, u"85.50"_s},
                          {u"disposition-fee"_s, u"395"_s},
                          {u"trade-in-value"_s, u"9,000"_s},
                          {u"trade-in-owed"_s, u"10250"_s},
                          {u"deposits"_s, u"3"_s},
                          {u"deposit-reduction"_s, u"0.00007"_s},
                          {u"deposit-rounding"_s, u"25"_s},
                          {u"miles-per-year"_s, u"15000"_s},
                          {u"allowed-miles-per-year"_s, u"12000"_s},
                          {u"excess-rate"_s, u"0.25"_s}}
                << figures;
        }
        {
            const LeaseImplied implied = CalcLeaseImplied(27000, 3500, 17100, 36, 399, 0.0025);
            QTest::newRow("lease from a quoted payment")
                << false
                << Fields{{u"quote"_s, u"a monthly payment"_s},
                          {u"msrp"_s, u"30000"_s},
                          {u"cap-cost"_s, u"27000"_s},
                          {u"down"_s, u"3500"_s},
                          {u"term"_s, u"36"_s},
                          {u"residual"_s, u"17100"_s},
                          {u"payment"_s, u"399"_s},
                          {u"buy-rate"_s, u"0.0025"_s}}
                << Figures{{u"impliedMoneyFactor"_s, Shown("0.000000", implied.moneyFactor)},
                           {u"impliedRate"_s, Shown("#0.0000", implied.rate)},
                           {u"markup"_s, Shown("0.000000", implied.markup->markup)},
                           {u"markupCost"_s, Money(implied.markup->markupCost)},
                           {u"monthlyPayment"_s, Money(399)}};
        }
        {
            // A payment quoted with its 6.5 % tax: the money factor it implies before the tax
            // runs the whole deal, with fees paid at signing and a mileage charge.
            const double beforeTax = PaymentBeforeTax(425.57, 6.5);
            const LeaseImplied implied =
                CalcLeaseImplied(28500, 2000, 17100, 36, beforeTax, std::nullopt);
            LeaseDealTerms terms;
            terms.capCost = Decimal::FromInt(28500);
            terms.cashDown = Decimal::FromInt(2000);
            terms.residualValue = Decimal::FromInt(17100);
            terms.moneyFactor = Decimal::FromDouble(implied.moneyFactor);
            terms.termMonths = 36;
            terms.taxRate = Decimal::Parse("6.5");
            terms.fees.acquisition = Decimal::FromInt(695);
            terms.fees.doc = Decimal::Parse("85.5");
            terms.fees.disposition = Decimal::FromInt(395);
            terms.mileage = MileageTerms{Decimal::FromInt(15000), Decimal::FromInt(12000),
                                         Decimal::Parse("0.25")};
            const quorvex::LeaseDealFigures deal = CalcLeaseDeal(terms);
            Figures figures{{u"impliedMoneyFactor"_s, Shown("0.000000", implied.moneyFactor)},
                            {u"moneyFactor"_s, Shown("0.000000", implied.moneyFactor)},
                            {u"leasePayment"_s, Cents(deal.basePayment)},
                            {u"monthlyPayment"_s, Cents(deal.monthlyPayment)},
                            {u"mileageCharge"_s, Cents(deal.mileage->charge)},
                            {u"dispositionFee"_s, Cents(deal.totalCost.dispositionFee)},
                            {u"dueAtSigning"_s, Cents(deal.dueAtSigning.total)},
                            {u"totalLeaseCost"_s, Cents(deal.totalCost.total)},
                            {u"effectiveMonthlyCost"_s, Cents(deal.effectiveMonthlyCost)}};
            for (const MoneyLine& line : DueAtSigningLines(deal.dueAtSigning)) {
                if (line.cents != 0) {
                    figures.push_back({u"dueAtSigning."_s +
                                           QLatin1String(line.key.data(),
                                                         static_cast<qsizetype>(line.key.size())),
                                       Cents(line.cents)});
                }
            }
            QTest::newRow("lease from a quoted payment, the whole deal")
                << false
                << Fields{{u"quote"_s, u"a monthly payment"_s},
                          {u"msrp"_s, u"31000"_s},
                          {u"cap-cost"_s, u"28,500"_s},
                          {u"down"_s, u"2000"_s},
                          {u"term"_s, u"36"_s},
                          {u"residual"_s, u"17100"_s},
                          {u"payment"_s, u"425.57"_s},
                          {u"payment-includes-tax"_s, u"click"_s},
                          {u"tax-rate"_s, u"6.5"_s},
                          {u"tax-method"_s, u"on each payment"_s},
                          {u"acquisition-fee"_s, u"695"_s},
                          {u"doc-fee"_s, u"85.50"_s},
                          {u"disposition-fee"_s, u"395"_s},
                          {u"miles-per-year"_s, u"15000"_s},
                          {u"allowed-miles-per-year"_s, u"12000"_s},
                          {u"excess-rate"_s, u"0.25"_s}}
                << figures;
        }
        {
            LoanDealTerms terms;
            terms.price = Decimal::FromInt(25000);
            terms.cashDown = Decimal::FromInt(5000);
            terms.annualRate = Decimal::Parse("6.5");
            terms.months = 60;
            const LoanDeal deal = CalcLoanDeal(terms);
            QTest::newRow("loan in years")
                << true
                << Fields{{u"loan-term-unit"_s, u"years"_s},
                          {u"price"_s, u"25,000"_s},
                          {u"down"_s, u"5000"_s},
                          {u"loan-term"_s, u"5"_s},
                          {u"rate"_s, u"6.5"_s}}
                << Figures{{u"amountFinanced"_s, Money(20000)},
                           {u"monthlyPayment"_s, Money(CalcPayment(60, 12, 20000, 6.5))},
                           {u"totalPayments"_s, Cents(deal.totalPayments)},
                           {u"financeCharge"_s, Cents(deal.totalInterest)},
                           {u"totalSalePrice"_s, Cents(deal.totalCost)},
                           {u"effectiveMonthlyCost"_s,
                            Cents(EffectiveMonthlyCost(deal.totalCost, 60))}};
        }
        {
            LoanDealTerms terms;
            terms.price = Decimal::FromInt(18000);
            terms.annualRate = Decimal::Parse("3.9");
            terms.months = 48;
            const LoanDeal deal = CalcLoanDeal(terms);
            QTest::newRow("loan in months")
                << true
                << Fields{{u"loan-term-unit"_s, u"months"_s},
                          {u"price"_s, u"18000"_s},
                          {u"loan-term"_s, u"48"_s},
                          {u"rate"_s, u"3.9"_s}}
                << Figures{{u"monthlyPayment"_s, Cents(deal.payment)},
                           {u"totalSalePrice"_s, Cents(deal.totalCost)}};
        }
        {
            // Tax on the price less the trade-in, fees financed, a trade-in with equity; the
            // dealer quotes a payment and no rate, so the schedule runs at the payment's APR;
            // 100 extra a month and 2,000 in month 12 pay it off early.
            LoanDealTerms terms;
            terms.price = Decimal::FromInt(31000);
            terms.cashDown = Decimal::FromInt(3000);
            terms.tradeInValue = Decimal::FromInt(8000);
            terms.tradeInOwed = Decimal::FromInt(5500);
            terms.fees = Decimal::FromInt(450);
            terms.taxRate = Decimal::Parse("6.25");
            terms.taxTradeInCredit = true;
            terms.months = 60;
            const LoanDeal financed = CalcLoanDeal(terms);
            const LoanImplied implied =
                CalcLoanImplied(60, financed.amountFinanced, 51450, Decimal::Parse("4.9"));
            terms.annualRate = implied.apr;
            // The extras count in the loan's own totals: what it costs is what is paid.
            terms.extra = ExtraPayments{10000, 200000, 12};
            const LoanDeal deal = CalcLoanDeal(terms);
            const LoanPayoff payoff = CalcLoanPayoff(60, deal.amountFinanced, implied.apr,
                                                     ExtraPayments{10000, 200000, 12});
            QTest::newRow("loan, the whole deal")
                << true
                << Fields{{u"loan-term-unit"_s, u"months"_s},
                          {u"price"_s, u"31000"_s},
                          {u"down"_s, u"3000"_s},
                          {u"loan-term"_s, u"60"_s},
                          {u"fees"_s, u"450"_s},
                          {u"tax-rate"_s, u"6.25"_s},
                          {u"tax-trade-in-credit"_s, u"click"_s},
                          {u"trade-in-value"_s, u"8000"_s},
                          {u"trade-in-owed"_s, u"5500"_s},
                          {u"payment"_s, u"514.50"_s},
                          {u"buy-rate"_s, u"4.9"_s},
                          {u"extra"_s, u"100"_s},
                          {u"lump"_s, u"2000"_s},
                          {u"at-month"_s, u"12"_s}}
                << Figures{
                       {u"tradeInEquity"_s, Cents(deal.tradeIn.equity)},
                       {u"salesTax"_s, Cents(deal.salesTax)},
                       {u"amountFinanced"_s, Cents(deal.amountFinanced)},
                       {u"apr"_s, Shown("#0.0000", implied.apr.ToDouble())},
                       {u"markupRate"_s, Shown("#0.0000", implied.markup->points.ToDouble())},
                       {u"markupCost"_s, Cents(implied.markup->cost)},
                       {u"monthlyPayment"_s, Cents(deal.payment)},
                       {u"totalPayments"_s, Cents(payoff.withExtras.totalPayments)},
                       {u"totalSalePrice"_s, Cents(deal.totalCost)},
                       {u"effectiveMonthlyCost"_s, Cents(EffectiveMonthlyCost(deal.totalCost, 60))},
                       {u"payoffMonth"_s, QString::number(payoff.payoffMonth)},
                       {u"monthsSaved"_s, QString::number(payoff.monthsSaved)},
                       {u"interestSaved"_s, Cents(payoff.interestSaved)}};
        }
    }

    void figuresOfOffersTypedIn()
    {
        QFETCH(bool, loan);
        QFETCH(Fields, fields);
        QFETCH(Figures, figures);
        keys(loan ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)
                  : QKeySequence(Qt::CTRL | Qt::Key_L));
        QCOMPARE(window->book().count(), 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Typed Motors"));
        QCOMPARE(window->book().value(0, QStringLiteral("dealer")), QStringLiteral("Typed Motors"));
        for (const auto& [key, text] : fields) {
            if (key == QLatin1String("quote") || key == QLatin1String("loan-term-unit") ||
                key == QLatin1String("tax-method")) {
                choose(key, text);
            } else if (text == QLatin1String("click")) {
                auto* box = window->findChild<QWidget*>(QStringLiteral("editor"))
                                ->findChild<QCheckBox*>(key);
                QVERIFY2(box != nullptr, qPrintable(key));
                box->ensurePolished();
                window->findChild<QScrollArea*>(QStringLiteral("inputsScroll"))
                    ->ensureWidgetVisible(box);
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            } else {
                type(key, text);
            }
        }
        for (const auto& [key, text] : figures) {
            QCOMPARE(result(key), text);
        }
        QVERIFY(window->isWindowModified());
    }

    void unreadableFieldIsMarkedNotZero()
    {
        keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
        type(QStringLiteral("price"), QStringLiteral("25000"));
        type(QStringLiteral("loan-term"), QStringLiteral("5"));
        type(QStringLiteral("rate"), QStringLiteral("6.5"));
        QVERIFY(!result(QStringLiteral("monthlyPayment")).isEmpty());
        type(QStringLiteral("down"), QStringLiteral("5e3"));
        QLineEdit* down = field(QStringLiteral("down"));
        QVERIFY(down->accessibleDescription().contains(QStringLiteral("5e3")));
        QVERIFY(!down->actions().isEmpty());
        // Neither 0 nor 53: no figure until the field reads.
        QVERIFY(result(QStringLiteral("monthlyPayment")).isEmpty());
        type(QStringLiteral("down"), QStringLiteral("5000"));
        QCOMPARE(result(QStringLiteral("amountFinanced")), Money(20000));
        QVERIFY(down->actions().isEmpty());
    }

    void undoAndRedoOfTyping()
    {
        keys(QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(window->isWindowModified());
        type(QStringLiteral("msrp"), QStringLiteral("30000"));
        type(QStringLiteral("cap-cost"), QStringLiteral("27000"));
        // Focus in a text field: Undo is still the book's, one step a field.
        keys(QKeySequence::Undo);
        QCOMPARE(field(QStringLiteral("cap-cost"))->text(), QString());
        QCOMPARE(field(QStringLiteral("msrp"))->text(), QStringLiteral("30000"));
        keys(QKeySequence::Undo);
        QCOMPARE(field(QStringLiteral("msrp"))->text(), QString());
        keys(QKeySequence::Redo);
        keys(QKeySequence::Redo);
        QCOMPARE(field(QStringLiteral("cap-cost"))->text(), QStringLiteral("27000"));
        keys(QKeySequence::Undo);
        keys(QKeySequence::Undo);
        keys(QKeySequence::Undo);
        QCOMPARE(window->book().count(), 0);
        QVERIFY(!window->isWindowModified());
    }

    void compareTableOrderAndCheapest()
    {
        writeFile(QStringLiteral("three.quorvex"), kThreeOffers);
        openByDialog(QStringLiteral("three.quorvex"));
        QTRY_COMPARE(window->book().count(), 3);
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        auto* table = window->findChild<QTableView*>(QStringLiteral("compare"));
        QVERIFY(table->isVisible());
        QAbstractItemModel* model = table->model();
        const auto column = [&](int c) {
            QStringList texts;
            for (int row = 0; row < model->rowCount(); ++row) {
                texts << model->index(row, c).data().toString();
            }
            return texts;
        };
        // The leases share a term (36 months) and a residual (17,100, Lakeview's estimated
        // from its term): the loan is set against them over 36 months, the vehicle counted at
        // 17,100 less what is still owed then. Judged a month, cheapest first: the loan (its
        // 5,000 down and 36 payments, less 17,100 − the balance), the lease at 12,657.44 over
        // 36 months (351.60), then the lease read back from a quoted payment, its whole deal
        // at the money factor it implies (17,864.00 over 36, 496.22).
        LeaseDealTerms quoted;
        quoted.capCost = Decimal::FromInt(27000);
        quoted.cashDown = Decimal::FromInt(3500);
        quoted.residualValue = Decimal::FromInt(17100);
        quoted.moneyFactor =
            Decimal::FromDouble(CalcLeaseImplied(27000, 3500, 17100, 36, 399, 0.0025).moneyFactor);
        quoted.termMonths = 36;
        const quorvex::LeaseDealFigures deal = CalcLeaseDeal(quoted);
        LoanDealTerms bought;
        bought.price = Decimal::FromInt(25000);
        bought.cashDown = Decimal::FromInt(5000);
        bought.annualRate = Decimal::Parse("6.5");
        bought.months = 60;
        const LoanDeal loan = CalcLoanDeal(bought);
        std::int64_t paid = loan.cashDown;
        for (std::size_t month = 0; month < 36; ++month) {
            paid += loan.schedule.rows[month].payment;
        }
        const std::int64_t owned = 1710000 - loan.schedule.rows[35].balance;
        QCOMPARE(column(CompareModel::Dealer),
                 (QStringList{u"City Credit Union"_s, u"Lakeview Auto"_s, u"Northside Motors"_s}));
        QCOMPARE(column(CompareModel::Judged),
                 (QStringList{Cents(EffectiveMonthlyCost(paid - owned, 36)), u"351.60"_s,
                              Cents(deal.effectiveMonthlyCost)}));
        QCOMPARE(column(CompareModel::Term), (QStringList{u"60"_s, u"36"_s, u"36"_s}));
        QCOMPARE(column(CompareModel::LeftAtEnd),
                 (QStringList{Cents(owned), u"nothing"_s, u"nothing"_s}));
        QCOMPARE(column(CompareModel::EffectiveMonthly),
                 (QStringList{u"474.66"_s, u"351.60"_s, Cents(deal.effectiveMonthlyCost)}));
        QCOMPARE(column(CompareModel::TotalCost),
                 (QStringList{u"28,479.43"_s, u"12,657.44"_s, Cents(deal.totalCost.total)}));
        QCOMPARE(column(CompareModel::DueAtSigning),
                 (QStringList{u"5,000.00"_s, u"2,296.04"_s, Cents(deal.dueAtSigning.total)}));
        QCOMPARE(Cents(deal.effectiveMonthlyCost), u"496.22"_s);
        // Marked in words, not only in bold, and the line under the table says on what.
        QCOMPARE(column(CompareModel::Cheapest), (QStringList{u"cheapest"_s, u""_s, u""_s}));
        auto* basis = window->findChild<QLabel*>(QStringLiteral("compareBasis"));
        QVERIFY(basis->isVisible());
        QVERIFY2(basis->text().contains(u"over 36 months, the leases' term"_s),
                 qPrintable(basis->text()));
        QVERIFY2(basis->text().contains(u"17,100.00"_s), qPrintable(basis->text()));
        QVERIFY2(basis->text().contains(u"Cheapest: City Credit Union"_s),
                 qPrintable(basis->text()));
        // A click on the payment header sorts by payment, a second click the other way.
        QHeaderView* header = table->horizontalHeader();
        const int x = header->sectionViewportPosition(CompareModel::MonthlyPayment) + 5;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        const QStringList ascending = column(CompareModel::Dealer);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        QStringList descending = column(CompareModel::Dealer);
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(ascending, descending);
        // 296.04 (279.28 with 6 % tax), 391.32, 399.00.
        QCOMPARE(ascending,
                 (QStringList{u"Lakeview Auto"_s, u"City Credit Union"_s, u"Northside Motors"_s}));
    }

    void loanScheduleAndItsChart()
    {
        writeFile(QStringLiteral("three.quorvex"), kThreeOffers);
        openByDialog(QStringLiteral("three.quorvex"));
        QTRY_COMPARE(window->book().count(), 3);
        auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("offerList"));
        keys(QKeySequence(Qt::ALT | Qt::Key_0));
        QTest::keyClick(list, Qt::Key_End);
        keys(QKeySequence(Qt::ALT | Qt::Key_3));
        auto* table = window->findChild<QTableView*>(QStringLiteral("schedule"));
        const LoanSchedule expected = CalcLoanSchedule(60, 2000000, Decimal::Parse("6.5"));
        QCOMPARE(table->model()->rowCount(), static_cast<int>(expected.rows.size()));
        const auto cents = [](std::int64_t c) {
            return QString::fromStdString(FormatCents(c, NumSeparators{}));
        };
        QCOMPARE(table->model()->index(0, 2).data().toString(), cents(expected.rows[0].interest));
        QCOMPARE(table->model()->index(59, 4).data().toString(), QStringLiteral("0.00"));
        QWidget* chart = window->findChild<QWidget*>(QStringLiteral("chart"));
        QVERIFY(chart->accessibleDescription().contains(cents(expected.totalInterest)));
        // A lease has no schedule.
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(table->model()->rowCount(), 0);
    }

    void savedBookReopensWithEveryField()
    {
        keys(QKeySequence(Qt::CTRL | Qt::Key_L));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Dealer, \"One\""));
        const Fields lease{{u"msrp"_s, u"31,000.50"_s},  {u"cap-cost"_s, u"28000"_s},
                           {u"down"_s, u"1500"_s},       {u"trade-in"_s, u"250.25"_s},
                           {u"rebates"_s, u"750"_s},     {u"term"_s, u"39"_s},
                           {u"residual-pct"_s, u"55"_s}, {u"money-factor"_s, u"0.00185"_s},
                           {u"tax-rate"_s, u"7.25"_s}};
        for (const auto& [key, text] : lease) {
            type(key, text);
        }
        choose(QStringLiteral("tax-method"), QStringLiteral("added to the capitalized cost"));
        keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
        type(QStringLiteral("price"), QStringLiteral("22000"));
        type(QStringLiteral("loan-term"), QStringLiteral("72"));
        choose(QStringLiteral("loan-term-unit"), QStringLiteral("months"));
        type(QStringLiteral("rate"), QStringLiteral("0.9"));
        saveByDialog(QStringLiteral("saved.quorvex"));
        QTRY_VERIFY(!window->isWindowModified());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("saved.quorvex")));

        // What a script reads: each deal is a command-line request.
        const QJsonObject root = QJsonDocument::fromJson(readFile(u"saved.quorvex"_s)).object();
        QCOMPARE(root.value(u"schema"_s).toInt(), 1);
        const QJsonObject deal =
            root.value(u"offers"_s).toArray().at(0).toObject().value(u"deal"_s).toObject();
        QCOMPARE(deal.value(u"command"_s).toString(), QStringLiteral("lease"));
        QCOMPARE(deal.value(u"msrp"_s).toDouble(), 31000.5);
        QCOMPARE(deal.value(u"money-factor"_s).toDouble(), 0.00185);
        QCOMPARE(deal.value(u"tax-method"_s).toString(), QStringLiteral("capitalized"));
        const QJsonObject loanDeal =
            root.value(u"offers"_s).toArray().at(1).toObject().value(u"deal"_s).toObject();
        QCOMPARE(loanDeal.value(u"months"_s).toDouble(), 72.0);
        QVERIFY(!loanDeal.contains(u"years"_s));

        keys(QKeySequence::New);
        QCOMPARE(window->book().count(), 0);
        openByDialog(QStringLiteral("saved.quorvex"));
        QTRY_COMPARE(window->book().count(), 2);
        auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("offerList"));
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("editor"))
                     ->findChildren<QLineEdit*>()
                     .front()
                     ->text(),
                 QStringLiteral("Dealer, \"One\""));
        const QStringList reread{u"31000.5"_s, u"28000"_s, u"1500"_s,    u"250.25"_s, u"750"_s,
                                 u"39"_s,      u"55"_s,    u"0.00185"_s, u"7.25"_s};
        for (int i = 0; i < lease.size(); ++i) {
            QCOMPARE(field(lease.at(i).first)->text(), reread.at(i));
        }
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("tax-method"))->currentText(),
                 QStringLiteral("added to the capitalized cost"));
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(field(QStringLiteral("loan-term"))->text(), QStringLiteral("72"));
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("loan-term-unit"))->currentText(),
                 QStringLiteral("months"));
        QCOMPARE(field(QStringLiteral("rate"))->text(), QStringLiteral("0.9"));
    }

    void unknownKeysAreKeptOnSave()
    {
        writeFile(QStringLiteral("three.quorvex"), kThreeOffers);
        openByDialog(QStringLiteral("three.quorvex"));
        QTRY_COMPARE(window->book().count(), 3);
        type(QStringLiteral("down"), QStringLiteral("3000"));
        keys(QKeySequence::Save);
        QTRY_VERIFY(!window->isWindowModified());
        const QJsonObject root = QJsonDocument::fromJson(readFile(u"three.quorvex"_s)).object();
        QCOMPARE(root.value(u"comment"_s).toString(), QStringLiteral("kept on save"));
        const QJsonArray offers = root.value(u"offers"_s).toArray();
        QCOMPARE(offers.at(0).toObject().value(u"deal"_s).toObject().value(u"down"_s).toDouble(),
                 3000.0);
        QCOMPARE(offers.at(1)
                     .toObject()
                     .value(u"deal"_s)
                     .toObject()
                     .value(u"future-option"_s)
                     .toString(),
                 QStringLiteral("x"));
        QCOMPARE(offers.at(2).toObject().value(u"future"_s).toObject().value(u"a"_s).toInt(), 1);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged") << QByteArray(R"({"schema": 1, "offers": [)") << u"damaged"_s;
        QTest::newRow("empty") << QByteArray() << u"empty"_s;
        QTest::newRow("huge") << QByteArray(qsizetype{9} * 1024 * 1024, ' ') + "{}"
                              << u"larger than"_s;
        QTest::newRow("newer schema") << QByteArray(R"({"schema": 2, "offers": []})") << u"newer"_s;
        QTest::newRow("not a book") << QByteArray(R"({"offers": []})") << u"schema"_s;
        QTest::newRow("bad deal")
            << QByteArray(R"({"schema": 1, "offers": [{"deal": {"command": "rm -rf"}}]})")
            << u"offer 1"_s;
    }

    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        writeFile(QStringLiteral("three.quorvex"), kThreeOffers);
        openByDialog(QStringLiteral("three.quorvex"));
        QTRY_COMPARE(window->book().count(), 3);
        const QString title = window->windowTitle();
        const QString file = window->book().filePath();
        writeFile(QStringLiteral("bad.quorvex"), bytes);

        BoxSeen refused;
        AnswerFileDialog(path(QStringLiteral("bad.quorvex")),
                         [&] { AnswerMessageBox(QMessageBox::Ok, refused); });
        keys(QKeySequence::Open);
        reactivate();
        QTRY_VERIFY(refused.shown);
        QVERIFY2(refused.text.contains(reason, Qt::CaseInsensitive), qPrintable(refused.text));
        QCOMPARE(window->book().count(), 3);
        QCOMPARE(window->book().filePath(), file);
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(readFile(QStringLiteral("bad.quorvex")), bytes);
    }

    // The command line's book is opened before the window shows: a refusal waits for it.
    void bookRefusedBeforeTheWindowShowsIsToldOverIt()
    {
        writeFile(QStringLiteral("bad.quorvex"), R"({"schema": 1, "offers": [)");
        MainWindow fresh;
        BoxSeen refused;
        bool windowShown = false;
        AnswerMessageBox(QMessageBox::Ok, refused, [&] { windowShown = fresh.isVisible(); });
        QVERIFY(!fresh.openFile(path(QStringLiteral("bad.quorvex"))));
        QVERIFY(!refused.shown);
        fresh.show();
        QTRY_VERIFY(refused.shown);
        QVERIFY(windowShown);
        QVERIFY2(refused.text.contains(u"damaged"_s, Qt::CaseInsensitive),
                 qPrintable(refused.text));
        QCOMPARE(fresh.book().count(), 0);
        QVERIFY(fresh.book().filePath().isEmpty());
    }

    void unsavedChangesAreAskedAbout()
    {
        keys(QKeySequence(Qt::CTRL | Qt::Key_L));
        type(QStringLiteral("msrp"), QStringLiteral("30000"));
        BoxSeen cancelled;
        AnswerMessageBox(QMessageBox::Cancel, cancelled);
        keys(kQuit);
        reactivate();
        QVERIFY(cancelled.shown);
        QVERIFY(window->isVisible());
        QCOMPARE(window->book().count(), 1);

        // Save, then the name of the new file: the window closes with the book saved.
        BoxSeen saved;
        AnswerMessageBox(QMessageBox::Save, saved,
                         [&] { AnswerFileDialog(path(QStringLiteral("asked.quorvex"))); });
        keys(kQuit);
        QVERIFY(saved.shown);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(readFile(QStringLiteral("asked.quorvex")).contains("\"msrp\": 30000"));
    }

    void newAsksAndDiscards()
    {
        keys(QKeySequence(Qt::CTRL | Qt::Key_L));
        BoxSeen discarded;
        AnswerMessageBox(QMessageBox::Discard, discarded);
        keys(QKeySequence::New);
        QVERIFY(discarded.shown);
        QCOMPARE(window->book().count(), 0);
        QVERIFY(!window->isWindowModified());
    }

    void wholeDealFieldsSaveAndReopen()
    {
        writeFile(u"whole.quorvex"_s, kWholeDeal);
        openByDialog(u"whole.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 2);
        auto* list = window->findChild<QAbstractItemView*>(u"offerList"_s);
        QTest::keyClick(list, Qt::Key_Home);
        // Each field shows what the file holds, each flag is set.
        const QList<QPair<QString, QString>> leaseFields{
            {u"acquisition-fee"_s, u"695"_s},       {u"doc-fee"_s, u"85.5"_s},
            {u"disposition-fee"_s, u"395"_s},       {u"trade-in-value"_s, u"9000"_s},
            {u"trade-in-owed"_s, u"10250"_s},       {u"deposits"_s, u"3"_s},
            {u"deposit-reduction"_s, u"0.00007"_s}, {u"deposit-rounding"_s, u"25"_s},
            {u"miles-per-year"_s, u"15000"_s},      {u"allowed-miles-per-year"_s, u"12000"_s},
            {u"excess-rate"_s, u"0.25"_s}};
        for (const auto& [key, text] : leaseFields) {
            QCOMPARE(field(key)->text(), text);
        }
        for (const char* flag : {"tax-fees", "capitalize-fees", "no-first-payment-at-signing"}) {
            QVERIFY2(window->findChild<QCheckBox*>(QLatin1String(flag))->isChecked(), flag);
        }
        QTest::keyClick(list, Qt::Key_End);
        const QList<QPair<QString, QString>> loanFields{{u"fees"_s, u"450"_s},
                                                        {u"tax-rate"_s, u"7.25"_s},
                                                        {u"trade-in-value"_s, u"9000"_s},
                                                        {u"trade-in-owed"_s, u"10250"_s},
                                                        {u"payment"_s, u"640"_s},
                                                        {u"buy-rate"_s, u"4.9"_s},
                                                        {u"extra"_s, u"50"_s},
                                                        {u"lump"_s, u"1000"_s},
                                                        {u"at-month"_s, u"6"_s}};
        for (const auto& [key, text] : loanFields) {
            QCOMPARE(field(key)->text(), text);
        }
        for (const char* flag : {"fees-paid", "tax-paid", "tax-trade-in-credit"}) {
            QVERIFY2(window->findChild<QCheckBox*>(QLatin1String(flag))->isChecked(), flag);
        }
        // A flag cleared by a click is gone from the file; the rest is written as read.
        auto* taxPaid = window->findChild<QCheckBox*>(u"tax-paid"_s);
        window->findChild<QScrollArea*>(u"inputsScroll"_s)->ensureWidgetVisible(taxPaid);
        QTest::mouseClick(taxPaid, Qt::LeftButton, {}, QPoint(4, taxPaid->height() / 2));
        QVERIFY(!taxPaid->isChecked());
        saveByDialog(u"whole-saved.quorvex"_s);
        QTRY_VERIFY(!window->isWindowModified());
        const QJsonArray before =
            QJsonDocument::fromJson(kWholeDeal).object().value(u"offers"_s).toArray();
        const QJsonArray after = QJsonDocument::fromJson(readFile(u"whole-saved.quorvex"_s))
                                     .object()
                                     .value(u"offers"_s)
                                     .toArray();
        QCOMPARE(after.at(0), before.at(0));
        QJsonObject loan = before.at(1).toObject();
        QJsonObject loanDeal = loan.value(u"deal"_s).toObject();
        loanDeal.remove(u"tax-paid"_s);
        loan.insert(u"deal"_s, loanDeal);
        QCOMPARE(after.at(1).toObject(), loan);
    }

    void bookOfTheFirstVersionIsWrittenBackAsItWas()
    {
        // The example book predates the whole deal: opened and saved, no key is added.
        QFile example(QStringLiteral(QUORVEX_OFFERS_EXAMPLE_BOOK));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QByteArray bytes = example.readAll();
        writeFile(u"old.quorvex"_s, bytes);
        openByDialog(u"old.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 3);
        QVERIFY(!window->book().figures(1).rows.isEmpty());
        saveByDialog(u"old-saved.quorvex"_s);
        QTRY_VERIFY(!window->isWindowModified());
        QCOMPARE(QJsonDocument::fromJson(readFile(u"old-saved.quorvex"_s)).object(),
                 QJsonDocument::fromJson(bytes).object());
    }

    void leaseOrBuyBreakEven()
    {
        writeFile(u"three.quorvex"_s, kThreeOffers);
        openByDialog(u"three.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 3);
        keys(QKeySequence(Qt::ALT | Qt::Key_4));
        QWidget* page = window->findChild<QWidget*>(u"leaseOrBuy"_s);
        QVERIFY(page->isVisible());
        auto* leaseChoice = page->findChild<QComboBox*>(u"leaseChoice"_s);
        auto* verdict = page->findChild<QLabel*>(u"verdict"_s);
        // The offer selected in the list, a lease quoted as a payment, against the only loan:
        // its whole deal at the money factor the payment implies.
        QCOMPARE(leaseChoice->currentText(), u"Northside Motors"_s);
        QCOMPARE(leaseChoice->count(), 2);
        QCOMPARE(page->findChild<QComboBox*>(u"loanChoice"_s)->currentText(),
                 u"City Credit Union"_s);
        const OfferFigures quoted = window->book().figures(0);
        QVERIFY(quoted.leaseTerms);
        const LeaseOrBuy overTerm = CompareLeaseOrBuy(
            *quoted.leaseTerms, *window->book().figures(2).loanTerms, std::nullopt, std::nullopt);
        QVERIFY2(verdict->text().contains(Cents(overTerm.breakEvenResale)),
                 qPrintable(verdict->text()));
        // Selecting another lease in the list makes it the lease compared.
        auto* list = window->findChild<QAbstractItemView*>(u"offerList"_s);
        ClickRow(list, 1);
        QCOMPARE(leaseChoice->currentText(), u"Lakeview Auto"_s);
        const auto typeIn = [&](const QString& key, const QString& text) {
            TypeOver(page, key, text);
        };
        typeIn(u"horizon-months"_s, u"24"_s);
        typeIn(u"resale-value"_s, u"15,000"_s);
        const OfferFigures lease = window->book().figures(1);
        const OfferFigures loan = window->book().figures(2);
        QVERIFY(lease.leaseTerms && loan.loanTerms);
        const LeaseOrBuy expected =
            CompareLeaseOrBuy(*lease.leaseTerms, *loan.loanTerms, 24, Decimal::FromInt(15000));
        auto* table = page->findChild<QTableWidget*>(u"leaseOrBuyFigures"_s);
        const auto shown = [&](const QString& key) { return FigureText(table, key); };
        QCOMPARE(shown(u"leasingCost"_s), Cents(expected.leasingCost));
        QCOMPARE(shown(u"buyingCost"_s), Cents(expected.buyingCost));
        QCOMPARE(shown(u"balanceAtHorizon"_s), Cents(expected.balanceAtHorizon));
        QCOMPARE(shown(u"breakEvenResale"_s), Cents(expected.breakEvenResale));
        // The cumulative table is the chart's text: every month of both, ending at the costs.
        auto* series = page->findChild<QTableWidget*>(u"costSeries"_s);
        QCOMPARE(series->rowCount(), static_cast<int>(expected.leasingCumulative.size()));
        QCOMPARE(series->item(24, 2)->text(), Cents(expected.buyingCost));
        QCOMPARE(series->item(series->rowCount() - 1, 1)->text(), Cents(expected.leasingCost));
        QVERIFY(page->findChild<QWidget*>(u"costChart"_s)
                    ->accessibleDescription()
                    .contains(Cents(expected.leasingCost)));
        // Resold at the break-even value, both cost the same to the cent.
        typeIn(u"resale-value"_s, Cents(expected.breakEvenResale));
        QCOMPARE(shown(u"difference"_s), u"0.00"_s);
        QCOMPARE(shown(u"buyingCost"_s), Cents(expected.leasingCost));
        QVERIFY(verdict->text().startsWith(u"Both cost the same."_s));
        // Buying the leased vehicle itself, financed as the lease's purchase.
        auto* loanChoice = page->findChild<QComboBox*>(u"loanChoice"_s);
        loanChoice->setFocus(Qt::TabFocusReason);
        QTest::keyClick(loanChoice, Qt::Key_End);
        QCOMPARE(loanChoice->currentText(), u"Buy the leased vehicle with a loan"_s);
        QVERIFY(page->findChild<QLineEdit*>(u"loan-rate"_s)->isVisible());
        typeIn(u"loan-rate"_s, u"5.9"_s);
        typeIn(u"loan-months"_s, u"60"_s);
        typeIn(u"loan-down"_s, u"1000"_s);
        const LeaseOrBuy bought = CompareLeaseOrBuy(
            *window->book().figures(1).leaseTerms,
            PurchaseOfLease(*lease.leaseTerms, Decimal::Parse("5.9"), 60, Decimal::FromInt(1000)),
            24, Decimal::FromDouble(FromCents(expected.breakEvenResale)));
        QCOMPARE(shown(u"buyingCost"_s), Cents(bought.buyingCost));
        QCOMPARE(shown(u"breakEvenResale"_s), Cents(bought.breakEvenResale));
        QCOMPARE(window->book().value(1, u"loan-months"_s), u"60"_s);
        // Kept with the lease offer, and undone as any edit.
        QCOMPARE(window->book().value(1, u"horizon-months"_s), u"24"_s);
        // One step a field, however often it was typed over.
        keys(QKeySequence::Undo);
        keys(QKeySequence::Undo);
        keys(QKeySequence::Undo);
        keys(QKeySequence::Undo);
        QCOMPARE(page->findChild<QLineEdit*>(u"resale-value"_s)->text(), QString());
        QCOMPARE(page->findChild<QLineEdit*>(u"horizon-months"_s)->text(), u"24"_s);
    }

    void dealSheetPdfHoldsEveryFigure_data()
    {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("dealer");
        QTest::addColumn<QString>("date");
        QTest::newRow("lease from a quoted payment")
            << QByteArray(kThreeOffers) << 0 << u"Northside Motors"_s << u"2024-05-02"_s;
        QTest::newRow("lease, the whole deal")
            << QByteArray(kWholeDeal) << 0 << u"Harbor Leasing"_s << u"2024-06-01"_s;
        QTest::newRow("loan, the whole deal")
            << QByteArray(kWholeDeal) << 1 << u"Harbor Credit"_s << u"2024-06-02"_s;
    }

    void dealSheetPdfHoldsEveryFigure()
    {
        QFETCH(QByteArray, book);
        QFETCH(int, row);
        QFETCH(QString, dealer);
        QFETCH(QString, date);
        writeFile(QStringLiteral("sheet.quorvex"), book);
        openByDialog(QStringLiteral("sheet.quorvex"));
        QTRY_VERIFY(window->book().count() > row);
        auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("offerList"));
        list->setCurrentIndex(list->model()->index(row, 0));
        QFile::remove(path(QStringLiteral("sheet.pdf")));
        const OfferFigures figures = window->book().figures(row);
        QVERIFY(figures.rows.size() > 8);
        AnswerFileDialog(path(QStringLiteral("sheet.pdf")));
        triggerMenu(QStringLiteral("&File"), QStringLiteral("Export P&DF…"));
        QTRY_VERIFY(QFile::exists(path(QStringLiteral("sheet.pdf"))));
        QProcess pdftotext;
        pdftotext.start(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), path(QStringLiteral("sheet.pdf")), QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        QCOMPARE(pdftotext.exitCode(), 0);
        // Runs of spaces and line breaks as one space: a long caption may wrap in its cell.
        // Ligatures ("ﬀ") as their letters.
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        QVERIFY(text.contains(dealer));
        QVERIFY(text.contains(date));
        for (const Figure& figure : figures.rows) {
            QVERIFY2(text.contains(figure.caption.simplified()), qPrintable(figure.caption));
            QVERIFY2(text.contains(figure.text),
                     qPrintable(figure.caption + u": "_s + figure.text));
        }
    }

    void removeOfferFromTheListAndUndo()
    {
        writeFile(u"three.quorvex"_s, kThreeOffers);
        openByDialog(u"three.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 3);
        auto* list = window->findChild<QAbstractItemView*>(u"offerList"_s);
        keys(QKeySequence(Qt::ALT | Qt::Key_0));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(window->book().count(), 2);
        QCOMPARE(window->book().value(1, u"dealer"_s), u"City Credit Union"_s);
        QVERIFY(window->isWindowModified());
        keys(QKeySequence::Undo);
        QCOMPARE(window->book().count(), 3);
        QCOMPARE(window->book().value(1, u"dealer"_s), u"Lakeview Auto"_s);
        QVERIFY(!window->isWindowModified());
    }

    void csvExportHoldsEveryOffer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << u"offers"_s << u"offers.csv"_s;
        QTest::newRow("suffix given") << u"offers.csv"_s << u"offers.csv"_s;
        QTest::newRow("another suffix") << u"table.txt"_s << u"table.txt"_s;
    }

    void csvExportHoldsEveryOffer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFile::remove(path(written));
        writeFile(u"three.quorvex"_s, kThreeOffers);
        openByDialog(u"three.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 3);
        AnswerFileDialog(path(typed));
        triggerMenu(u"&File"_s, u"Export &CSV…"_s);
        QTRY_VERIFY(QFile::exists(path(written)));
        const QList<QByteArray> lines = readFile(written).trimmed().split('\n');
        QFile::remove(path(written));
        QCOMPARE(lines.size(), 4);
        // Headed as the window captions its fields and figures, each column once.
        const QList<QByteArray> header = CsvFields(lines.front());
        QCOMPARE(header.mid(0, 4), (QList<QByteArray>{"Dealer", "Date", "Notes", "Kind"}));
        for (const char* caption : {"MSRP", "Capitalized cost (price)", "Length of loan",
                                    "Monthly payment", "Effective monthly cost"}) {
            QVERIFY2(header.count(caption) == 1, caption);
        }
        for (const QByteArray& caption : header) {
            QVERIFY2(header.count(caption) == 1, caption.constData());
        }
        // Rectangular: no field of these offers holds a line break.
        for (const QByteArray& line : lines) {
            QCOMPARE(CsvFields(line).size(), header.size());
        }
        const qsizetype payment = header.indexOf("Monthly payment");
        QCOMPARE(CsvFields(lines.at(1)).at(payment), QByteArray("399"));
        QCOMPARE(CsvFields(lines.at(1)).at(3), QByteArray("lease implied"));
    }

    void everyFieldAndFigureHasAnAccessibleName()
    {
        writeFile(u"three.quorvex"_s, kThreeOffers);
        openByDialog(u"three.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 3);
        auto* list = window->findChild<QAbstractItemView*>(u"offerList"_s);
        for (int row = 0; row < 3; ++row) {
            list->setFocus();
            QTest::keyClick(list, row == 0 ? Qt::Key_Home : Qt::Key_Down);
            QWidget* editor = window->findChild<QWidget*>(u"editor"_s);
            const auto widgets = editor->findChildren<QWidget*>();
            for (QWidget* widget : widgets) {
                if (!widget->isVisibleTo(editor) || widget->focusPolicy() == Qt::NoFocus ||
                    qobject_cast<QAbstractButton*>(widget) != nullptr) {
                    continue;
                }
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(face != nullptr);
                if (face->role() == QAccessible::EditableText ||
                    face->role() == QAccessible::ComboBox || face->role() == QAccessible::Table ||
                    face->role() == QAccessible::SpinBox) {
                    QVERIFY2(!face->text(QAccessible::Name).isEmpty(),
                             widget->metaObject()->className());
                }
            }
            auto* results = window->findChild<QTableWidget*>(u"results"_s);
            QVERIFY(results->rowCount() > 3);
            for (int r = 0; r < results->rowCount(); ++r) {
                const QString spoken = results->item(r, 1)->data(Qt::AccessibleTextRole).toString();
                QVERIFY(spoken.startsWith(results->item(r, 0)->text()));
                QVERIFY(spoken.endsWith(results->item(r, 1)->text()));
            }
        }
    }

    // At the size a first start opens with, no field is cut off at its right and no table
    // column on Lease or Buy lies outside its table.
    void fieldsAndColumnsShowWhole()
    {
        writeFile(u"three.quorvex"_s, kThreeOffers);
        openByDialog(u"three.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 3);
        auto* scroll = window->findChild<QScrollArea*>(u"inputsScroll"_s);
        QVERIFY(scroll->isVisible());
        const QList<QLineEdit*> edits = scroll->widget()->findChildren<QLineEdit*>();
        QVERIFY(edits.size() > 5);
        for (const QLineEdit* edit : edits) {
            if (edit->isVisible()) {
                const int right = edit->mapTo(scroll->viewport(), QPoint(edit->width(), 0)).x();
                QVERIFY2(right <= scroll->viewport()->width(), qPrintable(edit->accessibleName()));
            }
        }
        keys(QKeySequence(Qt::ALT | Qt::Key_4));
        for (const QString& name : {u"leaseOrBuyFigures"_s, u"costSeries"_s}) {
            auto* table = window->findChild<QTableWidget*>(name);
            QVERIFY(table->isVisible() && table->rowCount() > 0);
            QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                     qPrintable(name));
        }
    }

    void windowSizeIsRemembered()
    {
        window->resize(1234, 777);
        QTRY_COMPARE(window->size(), QSize(1234, 777));
        keys(kQuit);
        QTRY_VERIFY(!window->isVisible());
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->size(), QSize(1234, 777));
    }
};

QTEST_MAIN(OffersWindowTest)
#include "OffersWindowTest.moc"
