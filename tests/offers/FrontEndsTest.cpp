// The same deals through every front end: typed into the offer window by keys, given to
// quorvex-cli as options, and saved in a book whose deals quorvex-cli batch runs as they
// stand. Each gives the same figures to the cent, and the same slips are refused or warned of
// in each.

#include "ModalAnswer.h"
#include "WindowDriving.h"

#include "FieldCaptions.h"
#include "MainWindow.h"
#include "OfferBook.h"

#include "core/DealVocabulary.h"

#include <QUndoStack>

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
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <random>

using namespace quorvex::offers;
using namespace Qt::StringLiterals;
using namespace quorvex::offers::test;

namespace {

// One deal: its command, its inputs as typed ("true" for a flag), in C conventions.
struct Deal
{
    QString command;
    QList<QPair<QString, QString>> inputs;
};

QString Amount(std::mt19937& rng, int low, int high)
{
    const int cents = std::uniform_int_distribution<int>(low * 100, high * 100)(rng);
    return QString::number(cents / 100) +
           (cents % 100 != 0 ? QStringLiteral(".%1").arg(cents % 100, 2, 10, QChar(u'0'))
                             : QString());
}

bool Chance(std::mt19937& rng, int percent)
{
    return std::uniform_int_distribution<int>(1, 100)(rng) <= percent;
}

template <typename T> T Pick(std::mt19937& rng, std::initializer_list<T> items)
{
    return *(items.begin() + std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng));
}

void LeaseInputs(std::mt19937& rng, Deal& deal)
{
    const int msrp = std::uniform_int_distribution<int>(22000, 60000)(rng);
    const QString capCost = Amount(rng, msrp * 85 / 100, msrp * 98 / 100);
    const QString term = Pick(rng, {u"24"_s, u"36"_s, u"39"_s, u"48"_s});
    const int residualPct = std::uniform_int_distribution(48, 64)(rng);
    auto& in = deal.inputs;
    in.push_back({u"msrp"_s, QString::number(msrp)});
    in.push_back({u"cap-cost"_s, capCost});
    if (Chance(rng, 70)) {
        in.push_back({u"down"_s, Amount(rng, 0, 4000)});
    }
    in.push_back({u"term"_s, term});
    in.push_back({u"residual-pct"_s, QString::number(residualPct)});
    if (deal.command == u"lease"_s) {
        if (Chance(rng, 60)) {
            in.push_back({u"money-factor"_s,
                          QStringLiteral("0.%1").arg(std::uniform_int_distribution(900, 3400)(rng),
                                                     6, 10, QChar(u'0'))});
        } else {
            in.push_back({u"rate"_s, Amount(rng, 2, 8)});
        }
    } else {
        // The payment of a money factor from 0.0009 to 0.0034 on the bare lease: it covers the
        // depreciation, so no quote is refused.
        const double residual = msrp * residualPct / 100.0;
        const double factor = std::uniform_int_distribution(9, 34)(rng) / 10000.0;
        const double payment = (capCost.toDouble() - residual) / term.toInt() +
                               (capCost.toDouble() + residual) * factor;
        in.push_back({u"payment"_s, QString::number(std::ceil(payment * 100) / 100, 'f', 2)});
    }
    if (Chance(rng, 60)) {
        in.push_back({u"tax-rate"_s, Amount(rng, 4, 9)});
        in.push_back({u"tax-method"_s, Pick(rng, {u"monthly"_s, u"upfront"_s, u"capitalized"_s})});
        if (Chance(rng, 30)) {
            in.push_back({u"tax-fees"_s, u"true"_s});
        }
    }
    if (Chance(rng, 70)) {
        in.push_back({u"acquisition-fee"_s, Pick(rng, {u"595"_s, u"695"_s, u"895"_s, u"995"_s})});
        in.push_back({u"doc-fee"_s, Amount(rng, 80, 500)});
        if (Chance(rng, 50)) {
            in.push_back({u"capitalize-fees"_s, u"true"_s});
        }
    }
    if (Chance(rng, 40)) {
        in.push_back({u"disposition-fee"_s, Pick(rng, {u"350"_s, u"395"_s, u"495"_s})});
    }
    if (Chance(rng, 30)) {
        in.push_back({u"deposits"_s, QString::number(std::uniform_int_distribution(1, 7)(rng))});
        in.push_back({u"deposit-reduction"_s, u"0.00007"_s});
    }
    if (Chance(rng, 30)) {
        in.push_back({u"miles-per-year"_s, Pick(rng, {u"12000"_s, u"15000"_s, u"18000"_s})});
        in.push_back({u"allowed-miles-per-year"_s, Pick(rng, {u"10000"_s, u"12000"_s})});
        in.push_back({u"excess-rate"_s, Pick(rng, {u"0.15"_s, u"0.25"_s})});
    }
    if (Chance(rng, 30)) {
        in.push_back({u"trade-in-value"_s, Amount(rng, 3000, 12000)});
        in.push_back({u"trade-in-owed"_s, Amount(rng, 0, 12000)});
    }
    if (Chance(rng, 20)) {
        in.push_back({u"no-first-payment-at-signing"_s, u"true"_s});
    }
}

void LoanInputs(std::mt19937& rng, Deal& deal)
{
    auto& in = deal.inputs;
    const QString price = Amount(rng, 15000, 50000);
    in.push_back({u"price"_s, price});
    if (Chance(rng, 70)) {
        in.push_back({u"down"_s, Amount(rng, 0, 5000)});
    }
    int months = 0;
    if (Chance(rng, 70)) {
        months = Pick(rng, {36, 48, 60, 72});
        in.push_back({u"months"_s, QString::number(months)});
    } else {
        const int years = Pick(rng, {3, 4, 5});
        months = years * 12;
        in.push_back({u"years"_s, QString::number(years)});
    }
    if (Chance(rng, 25)) {
        // A payment the buyer was quoted, above what the most that can be financed needs at
        // 0 % (fees, tax and a rolled-in trade-in shortfall included): the rate is what it
        // implies.
        const double most = price.toDouble() * 1.1 + 6900;
        const double payment = most / months + price.toDouble() * 0.003;
        in.push_back({u"payment"_s, QString::number(std::ceil(payment * 100) / 100, 'f', 2)});
        in.push_back({u"buy-rate"_s, Amount(rng, 2, 5)});
    } else {
        in.push_back({u"rate"_s, Amount(rng, 0, 9)});
    }
    if (Chance(rng, 50)) {
        in.push_back({u"fees"_s, Amount(rng, 100, 900)});
        if (Chance(rng, 50)) {
            in.push_back({u"fees-paid"_s, u"true"_s});
        }
    }
    if (Chance(rng, 50)) {
        in.push_back({u"tax-rate"_s, Amount(rng, 4, 9)});
        if (Chance(rng, 50)) {
            in.push_back({u"tax-paid"_s, u"true"_s});
        }
    }
    if (Chance(rng, 30)) {
        in.push_back({u"trade-in-value"_s, Amount(rng, 2000, 9000)});
        in.push_back({u"trade-in-owed"_s, Amount(rng, 0, 6000)});
    }
    if (Chance(rng, 30)) {
        in.push_back({u"extra"_s, Amount(rng, 25, 200)});
    }
    if (Chance(rng, 20)) {
        in.push_back({u"lump"_s, Amount(rng, 500, 3000)});
        in.push_back({u"at-month"_s, QString::number(std::uniform_int_distribution(1, 30)(rng))});
    }
}

QList<Deal> SeededDeals(int count)
{
    std::mt19937 rng(20270103);
    QList<Deal> deals;
    for (int i = 0; i < count; ++i) {
        Deal deal;
        deal.command = QList{u"lease"_s, u"lease implied"_s, u"loan payment"_s}[i % 3];
        if (deal.command == u"loan payment"_s) {
            LoanInputs(rng, deal);
        } else {
            LeaseInputs(rng, deal);
        }
        deals.push_back(deal);
    }
    return deals;
}

// The figures compared, by the window's key and quorvex-cli's json key.
struct Compared
{
    QString window;
    QString cli;
};

QList<Compared> ComparedFigures(const QString& command)
{
    if (command == u"loan payment"_s) {
        return {{u"amountFinanced"_s, u"amountFinanced"_s},
                {u"monthlyPayment"_s, u"monthlyPayment"_s},
                {u"totalPayments"_s, u"totalPayments"_s},
                {u"financeCharge"_s, u"financeCharge"_s},
                {u"totalSalePrice"_s, u"totalSalePrice"_s}};
    }
    // A lease quoted as a payment shows that payment as its lease payment.
    QList<Compared> lease{{u"dueAtSigning"_s, u"dueAtSigning"_s},
                          {u"totalLeaseCost"_s, u"totalLeaseCost"_s},
                          {u"effectiveMonthlyCost"_s, u"effectiveMonthlyCost"_s}};
    if (command == u"lease"_s) {
        lease.push_back({u"leasePayment"_s, u"leasePayment"_s});
    }
    return lease;
}

// A money figure's text ("1,234.56") or json number as cents.
qint64 CentsOf(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    return std::llround(plain.toDouble() * 100);
}

QStringList Arguments(const Deal& deal)
{
    QStringList args = deal.command.split(u' ');
    for (const auto& [key, text] : deal.inputs) {
        if (text.isEmpty()) {
            continue; // an empty field is an option not given
        }
        args << (text == u"true"_s ? u"--"_s + key : u"--"_s + key + u'=' + text);
    }
    return args << u"--format=json"_s;
}

using CliRun = ProgramRun;

CliRun RunCli(const QStringList& args, const QByteArray& input = {})
{
    return RunProgram(QStringLiteral(QUORVEX_CLI), args, input);
}

} // namespace

class FrontEndsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> dir;

    QWidget* editor() const { return window->findChild<QWidget*>(QStringLiteral("editor")); }

    void scrollTo(QWidget* widget)
    {
        if (auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("inputsScroll"))) {
            scroll->ensureWidgetVisible(widget);
        }
    }

    void type(const QString& key, const QString& text) { TypeOver(editor(), key, text); }

    void choose(const QString& key, const QVariant& value)
    {
        auto* combo = editor()->findChild<QComboBox*>(key);
        QVERIFY2(combo != nullptr, qPrintable(key));
        const int index = combo->findData(value);
        QVERIFY2(index >= 0, qPrintable(value.toString()));
        ChooseByKeys(combo, index);
    }

    void tick(const QString& key)
    {
        auto* box = editor()->findChild<QCheckBox*>(key);
        QVERIFY2(box != nullptr, qPrintable(key));
        scrollTo(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(box->isChecked());
    }

    // Once a dialog has closed, the window is the active one again, as a desktop makes it.
    void reactivate() { Activate(window.get()); }

    // The book saved by Save As under name: its offers' deals.
    QJsonArray saveBook(const QString& name)
    {
        const QString book = dir->filePath(name);
        AnswerFileDialog(book);
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        reactivate();
        QFile file(book);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QJsonArray deals;
        for (const QJsonValue offer :
             QJsonDocument::fromJson(file.readAll()).object()[u"offers"_s].toArray()) {
            deals.push_back(offer[u"deal"_s]);
        }
        return deals;
    }

    // The deal typed in as a new offer.
    void typeIn(const Deal& deal)
    {
        const bool loan = deal.command == u"loan payment"_s;
        QTest::keySequence(window.get(), loan ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)
                                              : QKeySequence(Qt::CTRL | Qt::Key_L));
        if (deal.command == u"lease implied"_s) {
            choose(u"quote"_s, deal.command);
        }
        for (const auto& [key, text] : deal.inputs) {
            if (key == u"tax-method"_s) {
                choose(key, text);
            } else if (key == u"years"_s || key == u"months"_s) {
                choose(u"loan-term-unit"_s, key);
                type(u"loan-term"_s, text);
            } else if (text == u"true"_s) {
                tick(key);
            } else {
                type(key, text);
            }
        }
    }

    QString shown(const QString& key) const
    {
        return FigureText(window->findChild<QTableWidget*>(QStringLiteral("results")), key);
    }

    // Where the window tells why a field or the offer gives no figures.
    QString fieldMarks() const
    {
        auto* marks = editor()->findChild<QLabel*>(QStringLiteral("fieldErrors"));
        auto* status = editor()->findChild<QLabel*>(QStringLiteral("status"));
        return (marks != nullptr ? marks->text() : QString()) + u'\n' +
               (status != nullptr ? status->text() : QString());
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
        window->book().undoStack()->setClean();
        window.reset();
    }

    void sameFiguresInEveryFrontEnd()
    {
        const QList<Deal> deals = SeededDeals(51);
        QList<QMap<QString, qint64>> typed;
        for (const Deal& deal : deals) {
            typeIn(deal);
            if (QTest::currentTestFailed()) {
                return;
            }
            QMap<QString, qint64> figures;
            for (const Compared& c : ComparedFigures(deal.command)) {
                const QString text = shown(c.window);
                QVERIFY2(!text.isEmpty(), qPrintable(Arguments(deal).join(u' ') + u": "_s +
                                                     c.window + u'\n' + fieldMarks()));
                figures[c.cli] = CentsOf(text);
            }
            typed.push_back(figures);
        }

        // The book the window saves, its deals run by quorvex-cli batch as they stand.
        const QString book = dir->filePath(u"seeded.quorvex"_s);
        AnswerFileDialog(book);
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        reactivate();
        QFile file(book);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray offers =
            QJsonDocument::fromJson(file.readAll()).object()[u"offers"_s].toArray();
        QCOMPARE(offers.size(), deals.size());
        QByteArray lines;
        for (const QJsonValue offer : offers) {
            lines +=
                QJsonDocument(offer[u"deal"_s].toObject()).toJson(QJsonDocument::Compact) + '\n';
        }
        const CliRun batch = RunCli({u"batch"_s}, lines);
        QVERIFY2(batch.exitCode == 0, batch.out.constData());
        const QList<QByteArray> results = batch.out.trimmed().split('\n');
        QCOMPARE(results.size(), deals.size());

        for (qsizetype i = 0; i < deals.size(); ++i) {
            const QString args = Arguments(deals[i]).join(u' ');
            const CliRun alone = RunCli(Arguments(deals[i]));
            QVERIFY2(alone.exitCode == 0, qPrintable(args + u'\n' + QString::fromUtf8(alone.err)));
            const QJsonObject byOptions = QJsonDocument::fromJson(alone.out).object();
            const QJsonObject byBook = QJsonDocument::fromJson(results[i]).object();
            for (auto it = typed[i].cbegin(); it != typed[i].cend(); ++it) {
                const qint64 options = std::llround(byOptions[it.key()].toDouble() * 100);
                const qint64 fromBook = std::llround(byBook[it.key()].toDouble() * 100);
                QVERIFY2(options == it.value() && fromBook == it.value(),
                         qPrintable(QStringLiteral("%1: %2 window %3, options %4, book %5")
                                        .arg(args, it.key())
                                        .arg(it.value())
                                        .arg(options)
                                        .arg(fromBook)));
            }
        }
    }

    // A book the window writes with every key of every kind set runs through batch whole.
    void everyKeyRunsThroughBatch()
    {
        // A value for each key; keys that exclude each other go to different offers.
        const QMap<QString, QString> values{{u"msrp"_s, u"36000"_s},
                                            {u"cap-cost"_s, u"32000"_s},
                                            {u"price"_s, u"32000"_s},
                                            {u"down"_s, u"1500"_s},
                                            {u"trade-in"_s, u"500"_s},
                                            {u"rebates"_s, u"250"_s},
                                            {u"term"_s, u"39"_s},
                                            {u"years"_s, u"5"_s},
                                            {u"months"_s, u"60"_s},
                                            {u"residual"_s, u"19800"_s},
                                            {u"residual-pct"_s, u"55"_s},
                                            {u"money-factor"_s, u"0.00215"_s},
                                            {u"rate"_s, u"5.9"_s},
                                            {u"payment"_s, u"640"_s},
                                            {u"buy-rate"_s, u"0.0018"_s},
                                            {u"fees"_s, u"450"_s},
                                            {u"tax-rate"_s, u"7.25"_s},
                                            {u"tax-method"_s, u"upfront"_s},
                                            {u"acquisition-fee"_s, u"695"_s},
                                            {u"doc-fee"_s, u"85.50"_s},
                                            {u"disposition-fee"_s, u"395"_s},
                                            {u"trade-in-value"_s, u"9000"_s},
                                            {u"trade-in-owed"_s, u"10250"_s},
                                            {u"deposits"_s, u"3"_s},
                                            {u"deposit-reduction"_s, u"0.00007"_s},
                                            {u"deposit-rounding"_s, u"25"_s},
                                            {u"miles-per-year"_s, u"15000"_s},
                                            {u"allowed-miles-per-year"_s, u"12000"_s},
                                            {u"excess-rate"_s, u"0.25"_s},
                                            {u"extra"_s, u"50"_s},
                                            {u"lump"_s, u"1000"_s},
                                            {u"at-month"_s, u"6"_s},
                                            {u"horizon-months"_s, u"36"_s},
                                            {u"resale-value"_s, u"20500"_s},
                                            {u"loan-rate"_s, u"5.5"_s},
                                            {u"loan-months"_s, u"60"_s},
                                            {u"loan-down"_s, u"2000"_s},
                                            {u"due-at-signing"_s, u"9000"_s},
                                            {u"cash-rate"_s, u"4"_s}};
        // Each kind twice, keeping one of each pair of keys that exclude each other: a trade-in
        // as a credit or as its value and what is owed; a loan's length in years or months;
        // a lease's cash down or, quoted as a payment, the amount due at signing it comes from.
        const QList<QPair<quorvex::DealKind, QString>> offers{
            {quorvex::DealKind::Lease, u"trade-in"_s},
            {quorvex::DealKind::Lease, u"trade-in-value"_s},
            {quorvex::DealKind::LeaseImplied, u"trade-in"_s},
            {quorvex::DealKind::LeaseImplied, u"trade-in-value"_s},
            {quorvex::DealKind::Loan, u"years"_s},
            {quorvex::DealKind::Loan, u"months"_s}};
        const QMap<QString, QStringList> excludes{
            {u"trade-in"_s,
             {u"trade-in-value"_s, u"trade-in-owed"_s, u"due-at-signing"_s,
              u"due-at-signing-includes-tax"_s}},
            {u"trade-in-value"_s, {u"trade-in"_s, u"down"_s}},
            {u"years"_s, {u"months"_s}},
            {u"months"_s, {u"years"_s}}};
        QJsonArray bookOffers;
        for (const auto& [kind, kept] : offers) {
            QJsonObject deal{
                {u"command"_s, QString::fromLatin1(quorvex::DealCommand(kind).data())}};
            for (const quorvex::DealKey& key : quorvex::DealKeys()) {
                const QString name =
                    QString::fromLatin1(key.name.data(), qsizetype(key.name.size()));
                const bool other = excludes.value(kept).contains(name);
                if (!quorvex::Takes(key, kind) || other) {
                    continue;
                }
                if (key.kind == quorvex::ValueKind::Flag) {
                    deal[name] = true;
                } else if (name == u"buy-rate"_s && kind == quorvex::DealKind::Loan) {
                    deal[name] = u"4.9"_s;
                } else {
                    QVERIFY2(values.contains(name), qPrintable(name));
                    deal[name] = values[name];
                }
            }
            bookOffers.push_back(QJsonObject{{u"dealer"_s, u"Every key"_s}, {u"deal"_s, deal}});
        }
        const QString written = dir->filePath(u"every-key-in.quorvex"_s);
        QFile in(written);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(QJsonDocument(QJsonObject{{u"schema"_s, 1}, {u"offers"_s, bookOffers}}).toJson());
        in.close();

        AnswerFileDialog(written);
        QTest::keySequence(window.get(), QKeySequence::Open);
        reactivate();
        QCOMPARE(window->book().count(), offers.size());
        const QJsonArray saved = saveBook(u"every-key.quorvex"_s);
        QCOMPARE(saved.size(), offers.size());
        QByteArray lines;
        for (qsizetype i = 0; i < saved.size(); ++i) {
            // Every key the book was given is written back.
            const QJsonObject deal = saved[i].toObject();
            QCOMPARE(deal.keys(), bookOffers[i][u"deal"_s].toObject().keys());
            lines += QJsonDocument(deal).toJson(QJsonDocument::Compact) + '\n';
        }
        const CliRun batch = RunCli({u"batch"_s}, lines);
        for (const QByteArray& line : batch.out.trimmed().split('\n')) {
            QVERIFY2(!line.contains("\"error\""), line.constData());
        }
        QCOMPARE(batch.exitCode, 0);
    }

    // The window labels each key of the vocabulary as the vocabulary captions it.
    void captionsAreTheVocabularys()
    {
        for (const quorvex::DealKey& key : quorvex::DealKeys()) {
            const QString name = QString::fromLatin1(key.name.data(), qsizetype(key.name.size()));
            for (const quorvex::DealKind kind :
                 {quorvex::DealKind::Lease, quorvex::DealKind::LeaseImplied,
                  quorvex::DealKind::Loan}) {
                if (!quorvex::Takes(key, kind)) {
                    continue;
                }
                const QString command = QString::fromLatin1(quorvex::DealCommand(kind).data());
                const QString caption =
                    QString::fromLatin1(key.caption.data(), qsizetype(key.caption.size()));
                if (name == u"years"_s || name == u"months"_s) {
                    // One field, its unit beside it.
                    QVERIFY(caption.startsWith(FieldCaption(u"loan-term"_s, command)));
                } else {
                    QCOMPARE(FieldCaption(name, command), caption);
                }
            }
        }
    }

    void sameSlipsInEveryFrontEnd_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // A part of the refusal, or the id of the warning.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("warning");
        // Whether the window marks the field itself, or says it of the offer (inputs that
        // go together).
        QTest::addColumn<bool>("onField");
        QTest::newRow("decimal comma")
            << u"lease"_s << u"tax-rate"_s << u"6,5"_s << u"use '.' for the decimal point: 6.5"_s
            << QString() << true;
        QTest::newRow("money factor's comma")
            << u"lease"_s << u"money-factor"_s << u"0,00215"_s
            << u"use '.' for the decimal point: 0.00215"_s << QString() << true;
        QTest::newRow("rate as money factor")
            << u"lease"_s << u"money-factor"_s << u"2.15"_s << QString()
            << u"money-factor-looks-like-rate"_s << true;
        QTest::newRow("years with a fraction") << u"loan payment"_s << u"years"_s << u"5.5"_s
                                               << QString() << u"fractional-count"_s << true;
        QTest::newRow("tax rate as a fraction")
            << u"lease"_s << u"tax-rate"_s << u"0.065"_s << QString()
            << u"tax-rate-below-1-percent"_s << true;
        QTest::newRow("deposits with a fraction")
            << u"lease"_s << u"deposits"_s << u"2.5"_s << u"'2.5' is not a whole number"_s
            << QString() << true;
        QTest::newRow("negative") << u"lease"_s << u"down"_s << u"-3"_s << QString()
                                  << u"negative"_s << true;
        QTest::newRow("exponent") << u"lease"_s << u"msrp"_s << u"1e9"_s
                                  << u"'1e9' is not a valid floating point value"_s << QString()
                                  << true;
        QTest::newRow("years for months") << u"loan payment"_s << u"months"_s << u"5"_s << QString()
                                          << u"loan-under-12-months"_s << true;
        QTest::newRow("months as years") << u"loan payment"_s << u"years"_s << u"60"_s << QString()
                                         << u"loan-over-96-months"_s << true;
        QTest::newRow("empty required")
            << u"lease"_s << u"msrp"_s << QString() << u"You must enter a value for MSRP"_s
            << QString() << true;
        QTest::newRow("due at signing with a cash down")
            << u"lease implied"_s << u"due-at-signing"_s << u"3000"_s
            << u"Give the cash down or the amount due at signing, not both"_s << QString() << false;
    }

    // The slip among the inputs of an otherwise complete deal.
    void sameSlipsInEveryFrontEnd()
    {
        QFETCH(QString, command);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, warning);
        QFETCH(bool, onField);
        Deal deal{command, {}};
        if (command == u"lease"_s) {
            deal.inputs = {{u"msrp"_s, u"30000"_s},      {u"cap-cost"_s, u"27000"_s},
                           {u"down"_s, u"1000"_s},       {u"term"_s, u"36"_s},
                           {u"residual-pct"_s, u"57"_s}, {u"money-factor"_s, u"0.0025"_s}};
        } else if (command == u"lease implied"_s) {
            deal.inputs = {{u"msrp"_s, u"30000"_s},      {u"cap-cost"_s, u"27000"_s},
                           {u"down"_s, u"1000"_s},       {u"term"_s, u"36"_s},
                           {u"residual-pct"_s, u"57"_s}, {u"payment"_s, u"429"_s}};
        } else {
            deal.inputs = {{u"price"_s, u"25000"_s}, {u"rate"_s, u"6.5"_s}};
        }
        bool replaced = false;
        for (auto& [k, t] : deal.inputs) {
            if (k == key) {
                t = text;
                replaced = true;
            }
        }
        if (!replaced) {
            deal.inputs.push_back({key, text});
        }
        QList<QPair<QString, QString>> typedInputs;
        for (const auto& input : deal.inputs) {
            if (!input.second.isEmpty()) {
                typedInputs.push_back(input);
            }
        }

        // The window: the refusal or warning beside the field or the offer.
        typeIn({command, typedInputs});
        const QString marks = fieldMarks();
        const QString fieldKey = key == u"years"_s || key == u"months"_s ? u"loan-term"_s : key;
        auto* field = editor()->findChild<QLineEdit*>(fieldKey);
        QVERIFY(field != nullptr);
        if (!text.isEmpty()) {
            // The field itself is marked, and a screen reader reads why (a slip of inputs
            // that go together is the offer's).
            QCOMPARE(field->accessibleDescription().isEmpty(),
                     !onField || (refusal.isEmpty() && warning.isEmpty()));
        }
        const CliRun cli = RunCli(Arguments(deal));
        if (!refusal.isEmpty()) {
            QVERIFY2(marks.contains(refusal), qPrintable(marks));
            QVERIFY2(shown(u"monthlyPayment"_s).isEmpty(), "no figure from a misread");
            QVERIFY(cli.exitCode != 0);
            QVERIFY2(QString::fromUtf8(cli.out + cli.err).contains(refusal),
                     qPrintable(QString::fromUtf8(cli.out + cli.err)));
        } else {
            QVERIFY2(!shown(u"monthlyPayment"_s).isEmpty(), qPrintable(marks));
            QCOMPARE(cli.exitCode, 0);
        }
        const QJsonArray warnings =
            QJsonDocument::fromJson(cli.out).object()[u"warnings"_s].toArray();
        QStringList ids;
        for (const QJsonValue w : warnings) {
            ids << w[u"id"_s].toString();
        }
        if (!warning.isEmpty()) {
            QVERIFY2(ids.contains(warning), qPrintable(ids.join(u',')));
            // The window words it as quorvex-cli does, naming the field by its caption.
            auto* warningsLabel = editor()->findChild<QLabel*>(QStringLiteral("status"));
            QVERIFY(warningsLabel != nullptr);
            QVERIFY2(!warningsLabel->text().isEmpty(), "the window warns too");
        } else {
            QVERIFY2(ids.isEmpty(), qPrintable(ids.join(u',')));
        }
    }
};

QTEST_MAIN(FrontEndsTest)
#include "FrontEndsTest.moc"
