// The window and quorvex-cli given the same deals: every row text, message and result field
// must read the same in both, so that the two front ends cannot drift apart. The window is
// driven by keys and clicks; quorvex-cli runs as its own process.

#include "WindowTest.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <array>
#include <memory>

namespace {

// What quorvex-cli gave: its exit status, each line of its output, its messages and the
// json object.
struct CliRun
{
    int exitCode = -1;
    QStringList lines;
    QStringList messages; // the text after each "warning: " or "error: ", lines joined; the
                          // command line's own warnings about its options are left out, as
                          // the window has no box for them
    QJsonObject json;
};

CliRun RunCli(QStringList args)
{
    CliRun run;
    QProcess text;
    text.start(QStringLiteral(QUORVEX_CLI), args);
    text.waitForFinished(60000);
    run.exitCode = text.exitCode();
    run.lines = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    run.lines.removeAll(QString());
    bool optionWarning = false;
    for (const QString& line :
         QString::fromUtf8(text.readAllStandardError()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("warning: --"))) {
            optionWarning = true;
        } else if (line.startsWith(QStringLiteral("warning: ")) ||
                   line.startsWith(QStringLiteral("error: "))) {
            optionWarning = false;
            run.messages << line.mid(line.indexOf(QLatin1Char(' ')) + 1);
        } else if (!line.isEmpty() && !run.messages.isEmpty() && !optionWarning) {
            run.messages.back() += QLatin1Char('\n') + line;
        }
    }
    QProcess json;
    args << QStringLiteral("--format") << QStringLiteral("json");
    json.start(QStringLiteral(QUORVEX_CLI), args);
    json.waitForFinished(60000);
    run.json = QJsonDocument::fromJson(json.readAllStandardOutput()).object();
    return run;
}

// The lease fields in the wizard's order, with the options that take the same values.
constexpr std::array<const char*, 10> kLeaseFields{
    "EdtMSRP",      "EdtCapCost",  "EdtDownPayment", "EdtTradeIn",     "EdtRebates",
    "EdtLeaseTerm", "EdtResidual", "EdtResidualPct", "EdtMoneyFactor", "EdtInterestRate"};
constexpr std::array<const char*, 10> kLeaseOptions{
    "--msrp", "--cap-cost", "--down",         "--trade-in",     "--rebates",
    "--term", "--residual", "--residual-pct", "--money-factor", "--rate"};
constexpr std::array<int, 10> kPageOfField{1, 2, 3, 3, 3, 4, 5, 5, 6, 6};
constexpr std::array<const char*, 10> kRowKeys{
    "msrp",        "capCost",  "capCostReduction", "termMonths", "residualValue",
    "moneyFactor", "salesTax", "depreciationFee",  "financeFee", "leasePayment"};

} // namespace

class CliWindowTest : public quorvex::test::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        watch = std::make_unique<quorvex::test::UserWatch>();
        QVERIFY(quorvex::test::OpenWindow(form));
    }
    void cleanup()
    {
        form.reset();
        watch.reset();
    }

    void leaseDeals_data()
    {
        // The ten values in the order of kLeaseFields, "|" between them; empty: not typed.
        QTest::addColumn<QString>("deal");
        QTest::newRow("worked example") << QStringLiteral("30000|27000|2000|1000|500|36||||6");
        QTest::newRow("percent of MSRP, money factor")
            << QStringLiteral("25000|24000|1000|||36||55|0.00275|");
        QTest::newRow("no reductions, residual amount")
            << QStringLiteral("30000|27000||||48|15000.5|||6.6");
        QTest::newRow("both residual inputs, both rates, fraction of a month")
            << QStringLiteral("30000|27000|3500|||36.9|15000|55|0.003|6.6");
        QTest::newRow("negative values, long term")
            << QStringLiteral("-30000|27000|500|-500||84|||-0.001|");
        QTest::newRow("beyond the estimate") << QStringLiteral("30000|27000|1|||121||||6");
        QTest::newRow("no MSRP") << QStringLiteral("|27000|1|||36||||6");
        QTest::newRow("no cap cost") << QStringLiteral("30000||1|||36||||6");
        QTest::newRow("no term") << QStringLiteral("30000|27000||||||||6");
        QTest::newRow("no money factor") << QStringLiteral("30000|27000|1|||36||||");
        QTest::newRow("term below one month") << QStringLiteral("30000|27000|1|||0.5||||6");
        QTest::newRow("nothing to depreciate") << QStringLiteral("30000|19500||||-0.5||||6");
    }
    void leaseDeals()
    {
        QFETCH(QString, deal);
        const QStringList values = deal.split(QLatin1Char('|'));
        QCOMPARE(values.size(), qsizetype{10});

        // The window: Start, each page's fields, Next; Calculate on the last page.
        QVERIFY(clickNext());
        bool refused = false;
        for (int page = 1; page <= 7 && !refused; ++page) {
            for (std::size_t i = 0; i < kLeaseFields.size(); ++i) {
                const QString& value = values[static_cast<qsizetype>(i)];
                if (kPageOfField[i] == page && !value.isEmpty()) {
                    typeInto(kLeaseFields[i], value);
                }
            }
            QVERIFY(clickNext());
            refused = form->PageControl2->ActivePageIndex() == page;
        }
        if (!refused) {
            QTest::mouseClick(form->BtnCalc, Qt::LeftButton);
            QVERIFY(settle());
        }

        QStringList args{QStringLiteral("lease")};
        for (std::size_t i = 0; i < kLeaseOptions.size(); ++i) {
            const QString& value = values[static_cast<qsizetype>(i)];
            if (!value.isEmpty()) {
                args << QString::fromLatin1(kLeaseOptions[i]) + QLatin1Char('=') + value;
            }
        }
        const CliRun cli = RunCli(args);

        QStringList boxes;
        for (const auto& box : watch->dialogs) {
            boxes << box.text;
        }
        QCOMPARE(cli.messages, boxes);
        const bool faulted = !refused && form->LblVal_10->Caption().isEmpty();
        QCOMPARE(cli.exitCode, refused || faulted ? 1 : 0);
        if (refused || faulted) {
            QCOMPARE(cli.json.value(QStringLiteral("error")).toString(), boxes.back());
            return;
        }

        const vcl::TLabel* captions[] = {
            form->LblRslt_1, form->LblRslt_2, form->LblRslt_3, form->LblRslt_4, form->LblRslt_5,
            form->LblRslt_6, form->LblRslt_7, form->LblRslt_8, form->LblRslt_9, form->LblRslt_10};
        const vcl::TLabel* rows[] = {form->LblVal_1, form->LblVal_2, form->LblVal_3, form->LblVal_4,
                                     form->LblVal_5, form->LblVal_6, form->LblVal_7, form->LblVal_8,
                                     form->LblVal_9, form->LblVal_10};
        QCOMPARE(cli.lines.size(), qsizetype{10});
        const QJsonObject shown = cli.json.value(QStringLiteral("shown")).toObject();
        for (std::size_t i = 0; i < 10; ++i) {
            const QString row = rows[i]->Caption();
            QVERIFY2(!row.isEmpty(), kRowKeys[i]);
            QCOMPARE(shown.value(QString::fromLatin1(kRowKeys[i])).toString(), row);
            const QString& line = cli.lines[static_cast<qsizetype>(i)];
            QVERIFY2(line.startsWith(captions[i]->Caption() + QStringLiteral("  ")),
                     qPrintable(line));
            QVERIFY2(line.endsWith(QLatin1Char(' ') + row), qPrintable(line));
        }
    }

    void loans_data()
    {
        // Price (or monthly payment), down payment, years, rate; empty: not typed.
        QTest::addColumn<bool>("afford");
        QTest::addColumn<QString>("loan");
        QTest::newRow("payment") << false << QStringLiteral("25000|5000|5|6.5");
        QTest::newRow("payment, 4.9 years") << false << QStringLiteral("20000||4.9|6.5");
        QTest::newRow("payment, down above price") << false << QStringLiteral("10000|12000|5|6.5");
        QTest::newRow("payment, no years") << false << QStringLiteral("20000|||6.5");
        QTest::newRow("payment, half a year") << false << QStringLiteral("20000||0.5|6.5");
        QTest::newRow("afford") << true << QStringLiteral("400|2000|4|7");
        QTest::newRow("afford, negative rate") << true << QStringLiteral("100||1|-12");
        QTest::newRow("afford, no rate") << true << QStringLiteral("400|2000|4|");
        QTest::newRow("afford, rate -1200") << true << QStringLiteral("400||4|-1200");
    }
    void loans()
    {
        QFETCH(bool, afford);
        QFETCH(QString, loan);
        const QStringList v = loan.split(QLatin1Char('|'));

        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        if (afford) {
            QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
        }
        // The page's fields in screen order.
        const QStringList typed = afford ? QStringList{v[0], v[2], v[3], v[1]} : v;
        QTest::mouseClick(afford ? form->EdtAffMonthly : form->EdtLoanPrice, Qt::LeftButton);
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClicks(QApplication::focusWidget(), typed[i]);
        }
        QTest::mouseClick(afford ? form->BtnTabSht35_1 : form->BtnTabSht34_1, Qt::LeftButton);
        QVERIFY(settle());

        QStringList args{QStringLiteral("loan"),
                         afford ? QStringLiteral("afford") : QStringLiteral("payment")};
        const QStringList options =
            afford ? QStringList{QStringLiteral("--monthly"), QStringLiteral("--down"),
                                 QStringLiteral("--years"), QStringLiteral("--rate")}
                   : QStringList{QStringLiteral("--price"), QStringLiteral("--down"),
                                 QStringLiteral("--years"), QStringLiteral("--rate")};
        // A field left empty is an option left out, but for the years: the command line
        // always gives a length (--years or --months), and an empty years field is 0 years.
        for (qsizetype i = 0; i < v.size(); ++i) {
            if (!v[i].isEmpty()) {
                args << options[i] + QLatin1Char('=') + v[i];
            } else if (i == 2) {
                args << options[i] + QStringLiteral("=0");
            }
        }
        const CliRun cli = RunCli(args);

        QStringList boxes;
        for (const auto& box : watch->dialogs) {
            boxes << box.text;
        }
        QCOMPARE(cli.messages, boxes);
        QCOMPARE(cli.exitCode, boxes.isEmpty() ? 0 : 1);
        if (!boxes.isEmpty()) {
            return;
        }
        const QJsonObject shown = cli.json.value(QStringLiteral("shown")).toObject();
        if (afford) {
            QCOMPARE(shown.value(QStringLiteral("vehiclePrice")).toString(),
                     form->EdtAffPrice->Text());
            QCOMPARE(cli.lines, QStringList{form->LblTabSht35_6->Caption() + QStringLiteral("  ") +
                                            form->EdtAffPrice->Text()});
        } else {
            QCOMPARE(shown.value(QStringLiteral("monthlyPayment")).toString(),
                     form->EdtLoanMonthly->Text());
            QCOMPARE(shown.value(QStringLiteral("totalCost")).toString(),
                     form->EdtLoanTotal->Text());
            // The command line adds the total interest, which the page does not show, and then
            // the schedule's totals beside the page's rule where there is a schedule (not for
            // a down payment above the price).
            const bool scheduled = shown.contains(QStringLiteral("totalPayments"));
            QCOMPARE(cli.lines.size(), qsizetype{scheduled ? 6 : 3});
            QVERIFY(cli.lines[0].startsWith(form->LblTabSht34_6->Caption()));
            QVERIFY(cli.lines[0].endsWith(QLatin1Char(' ') + form->EdtLoanMonthly->Text()));
            QVERIFY(cli.lines[1].startsWith(form->LblTabSht34_7->Caption()));
            QVERIFY(cli.lines[1].endsWith(QLatin1Char(' ') + form->EdtLoanTotal->Text()));
            QVERIFY(cli.lines[2].startsWith(QStringLiteral("Total Interest  ")));
            QVERIFY(!scheduled || cli.lines[3].startsWith(QStringLiteral("Total of Payments  ")));
        }
    }

private:
    void typeInto(const char* name, const QString& text) const
    {
        auto* edit = form->findChild<TKvAlignNumEdit*>(QString::fromLatin1(name));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }
};

QUORVEX_TEST_MAIN(CliWindowTest)
#include "CliWindowTest.moc"
