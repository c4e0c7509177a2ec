// The answers Quorvex Offers draws from its figures, driven as a buyer drives the window:
// three quotes as dealers give them, Compare's fair ranking, Lease or Buy with every loan
// payment and the cost of cash, a lease quoted by payment and due at signing, and a contract
// checked line by line, each against the core and quorvex-cli.

#include "ModalAnswer.h"
#include "WindowDriving.h"

#include "CompareModel.h"
#include "DealSheet.h"
#include "MainWindow.h"
#include "OfferBook.h"
#include "OfferFigures.h"

#include "core/Cents.h"
#include "core/ContractLines.h"
#include "core/LeaseOrBuy.h"
#include "core/OfferComparison.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using namespace quorvex;
using namespace quorvex::offers;
using namespace quorvex::offers::test;

namespace {

using Fields = QList<QPair<QString, QString>>;

using CliRun = ProgramRun;

CliRun RunCli(const QStringList& args, const QByteArray& input = {})
{
    return RunProgram(QStringLiteral(QUORVEX_CLI), args, input);
}

// The buyer's three quotes for one car: a lease with its money factor; the same car quoted
// as "529 a month, 3,999 due at signing" with its tax; a 60-month loan with a trade-in worth
// less than is owed on it and 100 extra a month.
const Fields kLeaseQuote{{u"msrp"_s, u"36000"_s},
                         {u"cap-cost"_s, u"33500"_s},
                         {u"term"_s, u"36"_s},
                         {u"residual"_s, u"20520"_s},
                         {u"money-factor"_s, u"0.0021"_s},
                         {u"tax-rate"_s, u"6.5"_s},
                         {u"acquisition-fee"_s, u"695"_s},
                         {u"down"_s, u"1500"_s}};
const Fields kPaymentQuote{{u"quote"_s, u"a monthly payment"_s},
                           {u"msrp"_s, u"36000"_s},
                           {u"cap-cost"_s, u"33500"_s},
                           {u"term"_s, u"36"_s},
                           {u"residual"_s, u"20520"_s},
                           {u"payment"_s, u"529"_s},
                           {u"payment-includes-tax"_s, u"click"_s},
                           {u"tax-rate"_s, u"6.5"_s},
                           {u"acquisition-fee"_s, u"695"_s},
                           {u"due-at-signing"_s, u"3999"_s},
                           {u"due-at-signing-includes-tax"_s, u"click"_s}};
const Fields kLoanQuote{
    {u"loan-term-unit"_s, u"months"_s}, {u"price"_s, u"33500"_s},        {u"down"_s, u"2000"_s},
    {u"loan-term"_s, u"60"_s},          {u"rate"_s, u"6.5"_s},           {u"tax-rate"_s, u"6.5"_s},
    {u"trade-in-value"_s, u"6000"_s},   {u"trade-in-owed"_s, u"8500"_s}, {u"extra"_s, u"100"_s}};

} // namespace

class OffersVerdictsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;

    void keys(const QKeySequence& sequence) { QTest::keySequence(window.get(), sequence); }
    QWidget* editor() const { return window->findChild<QWidget*>(u"editor"_s); }
    QWidget* leaseOrBuy() const { return window->findChild<QWidget*>(u"leaseOrBuy"_s); }

    void typeInto(const QString& key, const QString& text) { TypeOver(editor(), key, text); }

    void choose(const QString& key, const QString& itemText)
    {
        auto* combo = editor()->findChild<QComboBox*>(key);
        QVERIFY2(combo != nullptr, qPrintable(key));
        const int index = combo->findText(itemText);
        QVERIFY2(index >= 0, qPrintable(itemText));
        ChooseByKeys(combo, index);
    }

    void fill(const Fields& fields)
    {
        for (const auto& [key, text] : fields) {
            if (key == u"quote"_s || key == u"loan-term-unit"_s) {
                choose(key, text);
            } else if (text == u"click"_s) {
                auto* box = editor()->findChild<QCheckBox*>(key);
                QVERIFY2(box != nullptr, qPrintable(key));
                window->findChild<QScrollArea*>(u"inputsScroll"_s)->ensureWidgetVisible(box);
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            } else {
                typeInto(key, text);
            }
        }
    }

    // A new offer of the kind, named and filled in by keys.
    void addOffer(bool loan, const QString& dealer, const Fields& fields)
    {
        keys(loan ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)
                  : QKeySequence(Qt::CTRL | Qt::Key_L));
        QTest::keyClicks(QApplication::focusWidget(), dealer);
        fill(fields);
    }

    QString result(const QString& key) const
    {
        return FigureText(window->findChild<QTableWidget*>(u"results"_s), key);
    }

    QString leaseOrBuyFigure(const QString& key) const
    {
        return FigureText(leaseOrBuy()->findChild<QTableWidget*>(u"leaseOrBuyFigures"_s), key);
    }

    void typeOnLeaseOrBuy(const QString& key, const QString& text)
    {
        TypeOver(leaseOrBuy(), key, text);
    }

    // The loan offer Lease or Buy sets against the lease, chosen by keys as a user picks it.
    void chooseLoan(const QString& dealer)
    {
        auto* loanChoice = leaseOrBuy()->findChild<QComboBox*>(u"loanChoice"_s);
        const int index = loanChoice->findText(dealer);
        QVERIFY2(index >= 0, qPrintable(dealer));
        ChooseByKeys(loanChoice, index);
    }

    void selectOffer(int row)
    {
        ClickRow(window->findChild<QAbstractItemView*>(u"offerList"_s), row);
    }

    QStringList compareColumn(int column) const
    {
        QAbstractItemModel* model = window->findChild<QTableView*>(u"compare"_s)->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->index(row, column).data().toString();
        }
        return texts;
    }

    QString markedCheapest() const
    {
        const QStringList dealers = compareColumn(CompareModel::Dealer);
        const QStringList marks = compareColumn(CompareModel::Cheapest);
        QStringList marked;
        for (qsizetype i = 0; i < dealers.size(); ++i) {
            if (!marks[i].isEmpty()) {
                marked << dealers[i];
            }
        }
        return marked.join(u", "_s);
    }

    // The core's ranking of the book's kept figures.
    OfferRanking coreRanking() const
    {
        std::vector<ComparedOffer> offers;
        for (int row = 0; row < window->book().count(); ++row) {
            const OfferFigures& f = window->book().figures(row);
            ComparedOffer o;
            o.computed = f.computed();
            o.loan = window->book().offer(row).isLoan();
            o.termMonths = f.termMonths.value_or(0);
            o.totalCost = f.totalCost.value_or(0);
            o.effectiveMonthly = f.effectiveMonthlyCost.value_or(0);
            o.residualValue = f.residualValue.value_or(0);
            o.atSigning = f.dueAtSigning.value_or(0);
            o.schedule = f.schedule ? &*f.schedule : nullptr;
            offers.push_back(o);
        }
        return RankOffers(offers);
    }

    // The book's deals, saved by the window, as batch lines for quorvex-cli.
    QList<QJsonObject> savedDeals(const QString& name)
    {
        test::AnswerFileDialog(dir->filePath(name));
        keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QApplication::setActiveWindow(window.get());
        QFile file(dir->filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QList<QJsonObject> deals;
        for (const QJsonValue offer :
             QJsonDocument::fromJson(file.readAll()).object()[u"offers"_s].toArray()) {
            deals.push_back(offer[u"deal"_s].toObject());
        }
        return deals;
    }

private Q_SLOTS:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        UseOwnSettings(*dir, u"Quorvex Offers Verdicts Test"_s);
    }

    void init()
    {
        window = std::make_unique<MainWindow>();
        ShowActive(window.get());
    }

    void cleanup()
    {
        window->book().undoStack()->setClean();
        window.reset();
    }

    // The three quotes typed in: each figure the window shows is the core's, and quorvex-cli
    // running the book's deals gives the same; Compare's verdict is the core's ranking, Lease
    // or Buy's the core's comparison.
    void threeQuotes()
    {
        addOffer(false, u"Harbor Leasing"_s, kLeaseQuote);
        addOffer(false, u"Bayside Motors"_s, kPaymentQuote);
        addOffer(true, u"Credit Union"_s, kLoanQuote);
        QCOMPARE(window->book().count(), 3);
        OfferBook& book = window->book();
        for (int row = 0; row < 3; ++row) {
            QVERIFY2(book.figures(row).computed(), qPrintable(book.figures(row).refusal));
        }
        // The quote by payment and due at signing: the cash down that makes them agree, and
        // its whole deal due at signing is the quote.
        selectOffer(1);
        const QString down = result(u"cashDownFromDue"_s);
        QVERIFY(!down.isEmpty());
        QCOMPARE(result(u"dueAtSigning"_s), u"3,999.00"_s);
        QCOMPARE(result(u"dueAtSigning.cashDown"_s), down);
        // The loan's totals count its 100 a month: paid off early, at less interest.
        selectOffer(2);
        QVERIFY(!result(u"payoffMonth"_s).isEmpty());
        const OfferFigures& loan = book.figures(2);
        QCOMPARE(*loan.totalCost, loan.schedule->totalPayments + *loan.dueAtSigning);

        // quorvex-cli runs the deals the window saved: the same figures.
        const QList<QJsonObject> deals = savedDeals(u"three.quorvex"_s);
        QCOMPARE(deals.size(), 3);
        QByteArray lines;
        for (const QJsonObject& deal : deals) {
            lines += QJsonDocument(deal).toJson(QJsonDocument::Compact) + '\n';
        }
        const CliRun batch = RunCli({u"batch"_s}, lines);
        QVERIFY2(batch.exitCode == 0, batch.out.constData());
        const QList<QByteArray> results = batch.out.trimmed().split('\n');
        QCOMPARE(results.size(), 3);
        for (int row = 0; row < 3; ++row) {
            const QJsonObject cli = QJsonDocument::fromJson(results[row]).object();
            const OfferFigures& f = book.figures(row);
            QVERIFY2(!cli.contains(u"error"_s), results[row].constData());
            const auto cents = [&](const char* key) {
                return qRound64(cli.value(QLatin1String(key)).toDouble() * 100);
            };
            if (row < 2) {
                QCOMPARE(cents("paymentWithTax"), qRound64(*f.monthlyPayment * 100));
                QCOMPARE(cents("dueAtSigning"), *f.dueAtSigning);
                QCOMPARE(cents("totalLeaseCost"), *f.totalCost);
                QCOMPARE(cents("effectiveMonthlyCost"), *f.effectiveMonthlyCost);
                if (row == 1) {
                    // quorvex-cli works out the same cash down from the quote.
                    QCOMPARE(cents("cashDown"), qRound64(f.row(u"cashDownFromDue"_s)->value * 100));
                }
            } else {
                // The loan's totals with its extra payments, in both.
                QCOMPARE(cents("totalSalePrice"), *f.totalCost);
                QCOMPARE(cents("totalPayments"), f.schedule->totalPayments);
            }
        }

        // Compare: the leases share a term and a residual, so the loan is set against them
        // over 36 months; the mark and the line under the table are the core's.
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        const OfferRanking ranking = coreRanking();
        QVERIFY(ranking.cheapest);
        QCOMPARE(ranking.horizonMonths, 36);
        QCOMPARE(markedCheapest(), book.value(static_cast<int>(*ranking.cheapest), kDealer));
        auto* basis = window->findChild<QLabel*>(u"compareBasis"_s);
        QVERIFY2(basis->text().contains(u"over 36 months"_s), qPrintable(basis->text()));
        // Lease or Buy: the lease against the loan, the core's verdict.
        selectOffer(0);
        keys(QKeySequence(Qt::ALT | Qt::Key_4));
        QVERIFY(leaseOrBuy()->isVisible());
        chooseLoan(u"Credit Union"_s);
        const LeaseOrBuy c = CompareLeaseOrBuy(
            *book.figures(0).leaseTerms, *book.figures(2).loanTerms, std::nullopt, std::nullopt);
        QCOMPARE(leaseOrBuyFigure(u"buyingCost"_s), Cents(c.buyingCost));
        QCOMPARE(leaseOrBuyFigure(u"leasingCost"_s), Cents(c.leasingCost));
        auto* verdict = leaseOrBuy()->findChild<QLabel*>(u"verdict"_s);
        QVERIFY2(
            verdict->text().startsWith(c.cheaper == Cheaper::Leasing ? u"Leasing"_s : u"Buying"_s),
            qPrintable(verdict->text()));
        QVERIFY2(verdict->text().contains(u"at a loan rate up to"_s) ||
                     verdict->text().contains(u"any loan rate"_s),
                 qPrintable(verdict->text()));
    }

    // A loan of 720 months, typed in as a buyer might, against a 36-month lease: it has the
    // least effective monthly cost over its own length, and is never marked cheapest.
    void longLoanNeverCheapest_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("length");
        QTest::newRow("720 months") << u"months"_s << u"720"_s;
        QTest::newRow("60 typed as years") << u"years"_s << u"60"_s;
    }

    void longLoanNeverCheapest()
    {
        QFETCH(QString, unit);
        QFETCH(QString, length);
        addOffer(false, u"Harbor Leasing"_s, kLeaseQuote);
        addOffer(true, u"Long Loans"_s,
                 {{u"loan-term-unit"_s, unit},
                  {u"price"_s, u"33500"_s},
                  {u"down"_s, u"1500"_s},
                  {u"loan-term"_s, length},
                  {u"rate"_s, u"6.5"_s},
                  {u"tax-rate"_s, u"6.5"_s}});
        OfferBook& book = window->book();
        QVERIFY(book.figures(1).computed());
        QCOMPARE(*book.figures(1).termMonths, 720);
        QVERIFY(*book.figures(1).effectiveMonthlyCost < *book.figures(0).effectiveMonthlyCost);
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        QCOMPARE(markedCheapest(), u"Harbor Leasing"_s);
        QCOMPARE(compareColumn(CompareModel::Term).contains(u"720"_s), true);
    }

    // Lease or Buy's balance at the horizon is the Schedule tab's row for that month, with
    // and without extra payments.
    void balanceIsTheSchedulesRow_data()
    {
        QTest::addColumn<Fields>("extras");
        QTest::addColumn<QString>("horizon");
        QTest::newRow("none") << Fields{} << u"36"_s;
        QTest::newRow("100 a month") << Fields{{u"extra"_s, u"100"_s}} << u"36"_s;
        QTest::newRow("lump and extra, 24 months")
            << Fields{{u"extra"_s, u"50"_s}, {u"lump"_s, u"3000"_s}, {u"at-month"_s, u"12"_s}}
            << u"24"_s;
    }

    void balanceIsTheSchedulesRow()
    {
        QFETCH(Fields, extras);
        QFETCH(QString, horizon);
        addOffer(false, u"Harbor Leasing"_s, kLeaseQuote);
        addOffer(true, u"Credit Union"_s, kLoanQuote.mid(0, 8) + extras);
        keys(QKeySequence(Qt::ALT | Qt::Key_3));
        auto* schedule = window->findChild<QTableView*>(u"schedule"_s);
        const int month = horizon.toInt();
        const QString balance = schedule->model()->index(month - 1, 4).data().toString();
        QCOMPARE(schedule->model()->index(month - 1, 0).data().toString(), horizon);
        selectOffer(0);
        keys(QKeySequence(Qt::ALT | Qt::Key_4));
        chooseLoan(u"Credit Union"_s);
        typeOnLeaseOrBuy(kHorizonMonths, horizon);
        typeOnLeaseOrBuy(kResaleValue, u"21000"_s);
        const QLabel* verdict = leaseOrBuy()->findChild<QLabel*>(u"verdict"_s);
        QVERIFY2(verdict->text().contains(u"cheaper"_s), qPrintable(verdict->text()));
        QCOMPARE(leaseOrBuyFigure(u"balanceAtHorizon"_s), balance);
        // The payments until then are the schedule's too.
        std::int64_t paid = 0;
        for (const LoanScheduleRow& row : window->book().figures(1).schedule->rows) {
            if (row.month <= month) {
                paid += row.payment;
            }
        }
        QCOMPARE(leaseOrBuyFigure(u"paymentsToHorizon"_s), Cents(paid));
    }

    // The rate cash would earn: 0 (or nothing) gives today's figures; 5 % turns the verdict.
    // A lease of 30,000 with residual 18,000 at money factor 0.0005 over 36 months pays
    // 357.33 at signing and in months 1 to 35 (12,863.88); a 0 % loan of 30,000 over 36
    // months pays 833.33 in months 1 to 35 and 833.45 in month 36, and the vehicle sells for
    // 18,000 then (12,000.00): buying is cheaper by 863.88. At 5 % a year each amount forgoes
    // amount × 5 % × the years to month 36: the lease 357.33 × 666 months ÷ 12 × 5 % =
    // 991.59, the loan 833.33 × 630 ÷ 12 × 5 % = 2,187.49, and leasing is cheaper by
    // 13,855.47 − 14,187.49 → 332.02.
    void cashRateMovesTheVerdict()
    {
        addOffer(false, u"Rent Only"_s,
                 {{u"msrp"_s, u"30000"_s},
                  {u"cap-cost"_s, u"30000"_s},
                  {u"term"_s, u"36"_s},
                  {u"residual"_s, u"18000"_s},
                  {u"money-factor"_s, u"0.0005"_s}});
        addOffer(true, u"Zero Percent"_s,
                 {{u"loan-term-unit"_s, u"months"_s},
                  {u"price"_s, u"30000"_s},
                  {u"loan-term"_s, u"36"_s},
                  {u"rate"_s, u"0"_s}});
        selectOffer(0);
        keys(QKeySequence(Qt::ALT | Qt::Key_4));
        chooseLoan(u"Zero Percent"_s);
        auto* verdict = leaseOrBuy()->findChild<QLabel*>(u"verdict"_s);
        QVERIFY2(verdict->text().startsWith(u"Buying is cheaper by 863.88."_s),
                 qPrintable(verdict->text()));
        const QString leasing = leaseOrBuyFigure(u"leasingCost"_s);
        typeOnLeaseOrBuy(kCashRate, u"0"_s);
        QCOMPARE(leaseOrBuyFigure(u"leasingCost"_s), leasing);
        QCOMPARE(leaseOrBuyFigure(u"leasingCashCost"_s), QString());
        QVERIFY(verdict->text().startsWith(u"Buying is cheaper by 863.88."_s));
        typeOnLeaseOrBuy(kCashRate, u"5"_s);
        QCOMPARE(leaseOrBuyFigure(u"leasingCashCost"_s), u"991.59"_s);
        QCOMPARE(leaseOrBuyFigure(u"buyingCashCost"_s), u"2,187.49"_s);
        QVERIFY2(verdict->text().startsWith(u"Leasing is cheaper by 332.02."_s),
                 qPrintable(verdict->text()));
        QVERIFY(verdict->text().contains(u"18,332.02"_s));
        QCOMPARE(window->book().value(0, kCashRate), u"5"_s);
    }

    // A lease typed with its down, then quoted back by its payment and due at signing: the
    // cash down worked out is the one typed, over a seeded table.
    void dueAtSigningRoundTrip()
    {
        std::mt19937 random(26);
        const auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        for (int i = 0; i < 6; ++i) {
            const QString down =
                QString::number(pick(0, 5000)) + u"."_s + QString::number(pick(10, 99));
            Fields fields{{u"quote"_s, u"a monthly payment"_s},
                          {u"msrp"_s, u"32000"_s},
                          {u"cap-cost"_s, QString::number(pick(28000, 31000))},
                          {u"term"_s, QString::number(pick(2, 4) * 12)},
                          {u"residual-pct"_s, QString::number(pick(50, 60))},
                          {u"payment"_s, QString::number(pick(480, 620)) + u".25"_s},
                          {u"tax-rate"_s, u"7"_s},
                          {u"acquisition-fee"_s, QString::number(pick(0, 995))},
                          {u"down"_s, down}};
            const bool withTax = i % 2 == 0;
            addOffer(false, u"Quote %1"_s.arg(i), fields);
            const int row = window->book().count() - 1;
            const OfferFigures& typed = window->book().figures(row);
            QVERIFY2(typed.computed(), qPrintable(typed.refusal));
            const QString total = result(u"dueAtSigning"_s);
            // Quoted before tax: what is due less the sales tax due with it.
            std::int64_t quoted = *typed.dueAtSigning;
            for (const char* tax : {"firstPaymentTax", "feeTax", "upfrontTax"}) {
                const Figure* line = typed.row(u"dueAtSigning."_s + QLatin1String(tax));
                if (!withTax && line != nullptr) {
                    quoted -= qRound64(line->value * 100);
                }
            }
            QVERIFY(!total.isEmpty());
            typeInto(u"down"_s, QString());
            typeInto(u"due-at-signing"_s, Cents(quoted));
            if (withTax) {
                fill({{u"due-at-signing-includes-tax"_s, u"click"_s}});
            }
            QCOMPARE(result(u"cashDownFromDue"_s), Cents(qRound64(down.toDouble() * 100)));
            QCOMPARE(result(u"dueAtSigning"_s), total);
        }
    }

    // A contract with one line off by a cent, a dollar and a hundred dollars, typed into the
    // window: the line is blamed by how much and the overcharge said, as quorvex-cli lease
    // contract says it; the book keeps the lines and the deal sheet prints the check.
    void contractCheck_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("blamed");
        QTest::addColumn<QString>("check");
        QTest::newRow("a cent") << u"basePayment"_s << u"407.95"_s << u"Base Monthly Payment"_s
                                << u"0.01 too high"_s;
        QTest::newRow("a dollar") << u"totalMonthlyPayment"_s << u"431.42"_s
                                  << u"Total Monthly Payment"_s << u"1.00 too low"_s;
        QTest::newRow("a hundred dollars") << u"totalOfBasePayments"_s << u"14786"_s
                                           << u"Total of Base Payments"_s << u"100.00 too high"_s;
    }

    void contractCheck()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(QString, blamed);
        QFETCH(QString, check);
        addOffer(false, u"Harbor Leasing"_s, kLeaseQuote);
        // 30,000 − 2,000 = 28,000; depreciation 10,600; rent 4,086; 14,686 over 36 months =
        // 407.94; 6 % tax 24.48; 432.42 a month.
        QMap<QString, QString> lines{
            {u"grossCapCost"_s, u"30000"_s},        {u"capCostReduction"_s, u"2000"_s},
            {u"adjustedCapCost"_s, u"28000"_s},     {u"residualValue"_s, u"17400"_s},
            {u"depreciation"_s, u"10600"_s},        {u"rentCharge"_s, u"4086"_s},
            {u"totalOfBasePayments"_s, u"14686"_s}, {u"term"_s, u"36"_s},
            {u"basePayment"_s, u"407.94"_s},        {u"taxRate"_s, u"6"_s},
            {u"monthlyTax"_s, u"24.48"_s},          {u"totalMonthlyPayment"_s, u"432.42"_s}};
        lines[line] = text;
        QJsonObject file;
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            typeInto(u"contract."_s + it.key(), it.value());
            file[it.key()] = it.value().toDouble();
        }
        auto* table = editor()->findChild<QTableWidget*>(u"contractCheck"_s);
        QVERIFY(table->isVisible());
        // quorvex-cli lease contract, given the same lines.
        const QString path = dir->filePath(u"contract.json"_s);
        QFile json(path);
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(QJsonDocument(file).toJson());
        json.close();
        const CliRun cli = RunCli({u"lease"_s, u"contract"_s, path});
        QCOMPARE(cli.exitCode, check == u"input"_s ? 0 : 1);
        const QString out = QString::fromUtf8(cli.out);
        int blamedRows = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString caption = table->item(row, 0)->text();
            const QString verdict = table->item(row, 3)->text();
            // The command's row for the line: its caption, then the same given, computed
            // and check.
            const QString cliRow = out.section(u'\n', row + 1, row + 1).simplified();
            QVERIFY2(cliRow.startsWith(caption), qPrintable(cliRow));
            QVERIFY2(cliRow.endsWith(verdict), qPrintable(cliRow + u" / "_s + verdict));
            QVERIFY2(cliRow.contains(table->item(row, 1)->text()), qPrintable(cliRow));
            if (caption == blamed) {
                QCOMPARE(verdict, check);
            }
            blamedRows += verdict.contains(u"too"_s) ? 1 : 0;
        }
        QCOMPARE(blamedRows, check.contains(u"too"_s) ? 1 : 0);
        const QString summary =
            editor()->findChild<QLabel*>(u"contractSummary"_s)->text().section(u'\n', 0, 1);
        QVERIFY2(out.contains(summary), qPrintable(summary + u" | "_s + out));
        // Saved in the book as the offer's contract, and reopened the same.
        test::AnswerFileDialog(
            dir->filePath(QString::fromLatin1(QTest::currentDataTag()) + u".quorvex"_s));
        keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QApplication::setActiveWindow(window.get());
        QFile saved(dir->filePath(QString::fromLatin1(QTest::currentDataTag()) + u".quorvex"_s));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QJsonObject contract = QJsonDocument::fromJson(saved.readAll())
                                         .object()[u"offers"_s][0][u"contract"_s]
                                         .toObject();
        QCOMPARE(contract, file);
        QVERIFY(window->openFile(
            dir->filePath(QString::fromLatin1(QTest::currentDataTag()) + u".quorvex"_s)));
        QCOMPARE(window->book().value(0, u"contract."_s + line), text);
        // The deal sheet prints the check.
        const QString sheet = DealSheetHtml(window->book(), 0);
        QVERIFY(sheet.contains(u"Contract check"_s));
        QVERIFY(sheet.contains(check));
    }
};

QTEST_MAIN(OffersVerdictsTest)
#include "OffersVerdictsTest.moc"
