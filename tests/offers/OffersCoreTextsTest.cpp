// The core's texts as the offer window words them: under English the very words the core
// gives (quorvex-cli's), and every one of them known to the translations, so that none is
// left in English under another language.

#include "CoreTexts.h"

#include "core/DealReading.h"
#include "core/DealRefused.h"
#include "core/DealRequest.h"
#include "core/DealResult.h"
#include "core/EffectiveMonthly.h"
#include "core/Errors.h"
#include "core/LeaseOrBuy.h"
#include "core/LoanImplied.h"
#include "core/LoanPayoff.h"
#include "core/LoanSchedule.h"
#include "core/NumText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace quorvex;
using namespace quorvex::offers;

namespace {

// Brackets every text of the core's it is asked for: a text shown without them was not
// known to the translations.
class Bracketing : public QTranslator
{
public:
    // A null string for a foreign context makes Qt fall back to the source text, so those texts
    // stay unbracketed. The brackets go round the source before its placeholders are filled, so
    // numbers put in later land inside them.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != "quorvex::offers::CoreTexts"_L1) {
            return {};
        }
        return u'[' + QString::fromUtf8(source) + u']';
    }
    // The base class calls itself empty while no translation file is loaded, and installTranslator
    // then reports failure. This translator has no file and answers from translate() instead.
    bool isEmpty() const override { return false; }
};

// How the window calls an input and shows a number, in the C conventions of the core's tests.
QString Name(DealInput input)
{
    // Built from the enumerator's value, so a warning that names the wrong input gives a different
    // text and fails the comparison.
    return u"Field"_s + QString::number(static_cast<int>(input));
}

QString Number(double value)
{
    // Both the core's text and the window's get their numbers from here, so a mismatch between
    // them lies in the words or in which value was used, not in the number format.
    return QString::fromStdString(FormatGeneral(value, NumSeparators{}));
}

std::string CoreWarning(const PlausibilityWarning& w)
{
    // Hands the core the same Name and Number that the window's side is given, wrapped to return
    // std::string as the core expects.
    return PlausibilityText(
        w, [](DealInput input) { return Name(input).toStdString(); },
        [](double value) { return Number(value).toStdString(); });
}

// The refusal the core's reader gives to the request, or to the text typed in a field.
std::string Refusal(const QString& json)
{
    // A request can be turned down at two stages: while the JSON is read, or while its fields are.
    // The first message found is returned, and an empty string means that the request was
    // accepted.
    const DealRequestReading read = ReadDealRequestJson(json.toStdString());
    if (!read.error.empty()) {
        return read.error;
    }
    const DealReading reading = ReadDeal(read.request, {});
    return reading.refusals.empty() ? std::string() : reading.refusals.front().message;
}

// The refusal the core gives to the whole deal the request asks for, as the window takes it:
// the lease's, the financing's or the fault's.
std::string DealRefusal(const QString& json)
{
    const DealRequestReading read = ReadDealRequestJson(json.toStdString());
    if (!read.error.empty()) {
        // The prefix keeps an early refusal from passing for one of the whole deal: with it the
        // message cannot equal the text the row expects.
        return "reading: " + read.error;
    }
    const DealReading reading = ReadDeal(read.request, {});
    if (!reading.refusals.empty()) {
        return "reading: " + reading.refusals.front().message;
    }
    const DealResult result = CalcDeal(reading);
    if (result.fault) {
        // CalcDeal keeps a failure as an exception pointer, so it has to be thrown again to get at
        // its words. A fault is looked at before the lease's and the loan's own refusals. An
        // exception of a type outside the core's Exception is not caught here.
        try {
            std::rethrow_exception(result.fault);
        } catch (const Exception& fault) {
            return ErrorReportText(fault.what());
        }
    }
    if (result.lease && !result.lease->wholeRefusal.empty()) {
        return result.lease->wholeRefusal;
    }
    if (result.loan && !result.loan->financedRefusal.empty()) {
        return result.loan->financedRefusal;
    }
    return {};
}

} // namespace

// Lets a warning be a column of the test table. The macro specialises a Qt template, so it has to
// stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(PlausibilityWarning)

class OffersCoreTextsTest : public QObject
{
    Q_OBJECT

private:
    // The text in English, and with the bracketing translations: the translated text must be
    // the English one with every word and number in place.
    template <typename Text> static void check(const QString& core, Text text)
    {
        // The text comes as a callable because it must be looked up twice, first with no
        // translator installed and then with the brackets. A failed check returns from this
        // function alone, so a caller's loop goes on to its next text.
        QCOMPARE(text(), core);
        Bracketing brackets;
        QCoreApplication::installTranslator(&brackets);
        const QString bracketed = text();
        // Taken out before the result is judged, since a failing check returns at once and would
        // skip this line.
        QCoreApplication::removeTranslator(&brackets);
        QVERIFY2(bracketed.startsWith(u'[') && bracketed.endsWith(u']'), qPrintable(core));
        // Comparing the inside as a whole also catches a text glued from two translated pieces:
        // "[A fee][ cannot be negative.]" passes the line above, but without its outer brackets it
        // still holds "][" and differs from the core's text.
        QCOMPARE(bracketed.mid(1, bracketed.size() - 2), core);
    }

private Q_SLOTS:
    void notices()
    {
        // The notices are listed by hand, here and for loans below, so one added to the core is
        // covered once it is added to these lists.
        for (const LeaseNotice notice :
             {LeaseNotice::MsrpMissing, LeaseNotice::CapCostMissing, LeaseNotice::NoReduction,
              LeaseNotice::TermMissing, LeaseNotice::ResidualEstimated,
              LeaseNotice::MoneyFactorMissing}) {
            check(CoreText(NoticeText(notice)), [&] { return CoreTexts::notice(notice); });
        }
        for (const LoanNotice notice :
             {LoanNotice::PriceMissing, LoanNotice::YearsMissing, LoanNotice::RateMissing,
              LoanNotice::AffordableMonthlyMissing, LoanNotice::AffordableYearsMissing,
              LoanNotice::AffordableRateMissing}) {
            check(CoreText(NoticeText(notice)), [&] { return CoreTexts::notice(notice); });
        }
    }

    void warnings_data()
    {
        QTest::addColumn<PlausibilityWarning>("warning");
        using R = PlausibilityRule;
        using I = DealInput;
        // The last two arguments are for rules that set one input against another. A row may give
        // the other input without a value, as the first two do, or leave out both.
        const auto row = [](const char* name, R rule, I input, double value,
                            std::optional<I> other = {}, std::optional<double> otherValue = {}) {
            QTest::newRow(name) << PlausibilityWarning{rule, input, value, other, otherValue};
        };
        row("money factor as rate", R::MoneyFactorLooksLikeRate, I::MoneyFactor, 2.15, I::Rate);
        row("rate as money factor", R::RateLooksLikeMoneyFactor, I::Rate, 0.00215, I::MoneyFactor);
        row("rate below a tenth", R::RateBelowATenthPercent, I::Rate, 0.05);
        row("buy rate as rate", R::BuyRateLooksLikeRate, I::BuyRate, 4.8, I::BuyRate, 0.002);
        row("fraction of years", R::FractionalCount, I::Years, 5.5);
        // The fraction dropped towards zero, and never shown as "-0".
        row("negative fraction", R::FractionalCount, I::Months, -0.5);
        row("negative", R::Negative, I::Down, -3);
        row("down at price", R::DownAtOrAbovePrice, I::Down, 25000, I::Price, 25000);
        row("residual above msrp", R::ResidualAboveMsrp, I::Residual, 31000, I::Msrp, 30000);
        // The same rule as the row before, but reached from a percentage instead of an amount, so
        // the wording has to follow the input as well as the rule.
        row("residual percent above", R::ResidualAboveMsrp, I::ResidualPct, 120, I::Msrp, 30000);
        row("long lease", R::LongLease, I::Term, 360);
        // Years shown as the months they make, a fraction of a year dropped first.
        row("long loan in years", R::LongLoan, I::Years, 10.5);
        // The same length as the row above gives: 10.5 years becomes 10, then 120 months, where
        // keeping the half year would give 126.
        row("long loan in months", R::LongLoan, I::Months, 120);
        row("short lease", R::ShortLease, I::Term, 3);
        row("short loan", R::ShortLoan, I::Months, 5);
        row("tax rate as fraction", R::TaxRateBelowOnePercent, I::TaxRate, 0.065);
        row("tax rate without point", R::TaxRateAboveThirtyPercent, I::TaxRate, 65);
    }

    void warnings()
    {
        QFETCH(PlausibilityWarning, warning);
        // The window's side gets the warning itself and words it anew, unlike the refusals further
        // down, which it must recognise from the core's finished text.
        check(QString::fromStdString(CoreWarning(warning)),
              [&] { return CoreTexts::warning(warning, Name, Number); });
    }

    // Every refusal of the reader that the window can show, from the core itself: a change
    // of its words that the window no longer knows fails here.
    void readingRefusals_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("years and months")
            << uR"({"command": "loan payment", "price": 1, "years": 5, "months": 60})"_s;
        QTest::newRow("lump without month")
            << uR"({"command": "loan payment", "price": 1, "lump": 500})"_s;
        QTest::newRow("month without lump")
            << uR"({"command": "loan payment", "price": 1, "at-month": 5})"_s;
        QTest::newRow("mileage") << uR"({"command": "lease", "miles-per-year": 15000})"_s;
        QTest::newRow("deposits") << uR"({"command": "lease", "deposits": 2})"_s;
        QTest::newRow("trade-in twice")
            << uR"({"command": "lease", "trade-in": 1000, "trade-in-value": 5000})"_s;
        QTest::newRow("due and down")
            << uR"({"command": "lease implied", "due-at-signing": 3000, "down": 1000})"_s;
        QTest::newRow("tax of the quote")
            << uR"({"command": "lease implied", "payment-includes-tax": true})"_s;
        QTest::newRow("owed without value")
            << uR"({"command": "loan payment", "trade-in-owed": 1000})"_s;
        // From here on the values are JSON strings, as text typed in a field, because a JSON
        // number could not hold a decimal comma or stray letters.
        QTest::newRow("decimal comma") << uR"({"command": "lease", "tax-rate": "6,5"})"_s;
        QTest::newRow("grouping") << uR"({"command": "lease", "msrp": "30,00.5"})"_s;
        QTest::newRow("exponent") << uR"({"command": "lease", "msrp": "1e9"})"_s;
        QTest::newRow("letters") << uR"({"command": "lease", "msrp": "abc"})"_s;
        QTest::newRow("count with fraction") << uR"({"command": "lease", "deposits": "2.5"})"_s;
        // What was typed holds the words around it and a placeholder: kept as typed.
        QTest::newRow("typed placeholder")
            << uR"({"command": "lease", "msrp": "%2' is not a valid floating point value"})"_s;
    }

    void readingRefusals()
    {
        QFETCH(QString, json);
        const std::string message = Refusal(json);
        // A request the core accepts would leave nothing to compare, so a row that no longer
        // provokes a refusal fails here.
        QVERIFY2(!message.empty(), qPrintable(json));
        // readingRefusal is given nothing but the finished English message, so it has to know the
        // refusal by its words and carry over whatever values stand in it.
        check(CoreText(message), [&] { return CoreTexts::readingRefusal(message); });
    }

    // Every refusal of the whole deal the window can show, from the core itself.
    void dealRefusals_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("core");
        const auto row = [](const char* name, const QString& json, const QString& core) {
            QTest::newRow(name) << json << core;
        };
        // Both bases are written without their outer braces, which the helper below adds before
        // parsing.
        const QString lease =
            uR"("command": "lease", "msrp": 30000, "cap-cost": 28000, "term": 36, )"
            uR"("residual": 18000, "money-factor": 0.002)"_s;
        const QString loan =
            uR"("command": "loan payment", "price": 25000, "years": 5, "rate": 6)"_s;
        // The base's inputs with some changed or added.
        const auto with = [](const QString& base, const QString& more) {
            // The two parts are merged as objects, not joined as text, so a changed key replaces
            // the base's instead of appearing twice: "term": -1 takes the place of 36, while
            // "acquisition-fee" is added. A part that does not parse gives an empty object and
            // changes nothing.
            QJsonObject deal = QJsonDocument::fromJson((u'{' + base + u'}').toUtf8()).object();
            const QJsonObject changed =
                QJsonDocument::fromJson((u'{' + more + u'}').toUtf8()).object();
            for (auto it = changed.begin(); it != changed.end(); ++it) {
                deal.insert(it.key(), it.value());
            }
            return QString::fromUtf8(QJsonDocument(deal).toJson(QJsonDocument::Compact));
        };
        row("lease term", with(lease, uR"("term": -1)"_s),
            u"A lease needs a term of at least one month."_s);
        row("lease fee", with(lease, uR"("acquisition-fee": -1)"_s),
            u"A fee cannot be negative."_s);
        row("lease tax", with(lease, uR"("tax-rate": -1)"_s),
            u"The sales tax rate cannot be negative."_s);
        row("residual", with(lease, uR"("residual": -1)"_s),
            u"The residual value cannot be negative."_s);
        row("money factor", with(lease, uR"("money-factor": -0.001)"_s),
            u"The money factor cannot be negative."_s);
        row("price", with(loan, uR"("price": -1, "doc-fee": 10)"_s),
            u"The price cannot be negative."_s);
        row("cash down", with(loan, uR"("down": -1, "doc-fee": 10)"_s),
            u"The cash down cannot be negative."_s);
        row("loan fee", with(loan, uR"("fees": -1)"_s), u"A fee cannot be negative."_s);
        row("loan tax", with(loan, uR"("tax-rate": -1)"_s),
            u"The sales tax rate cannot be negative."_s);
        // The command is replaced too: the lease inputs are kept, but the deal asked for is now
        // "lease implied".
        row("due negative",
            with(lease, uR"("command": "lease implied", "due-at-signing": -1, "payment": 500)"_s),
            u"The amount due at signing cannot be negative."_s);
        // With no cash down, the payment of 500 and the acquisition fee of 900 are due, 1,400
        // together, and 1 is offered.
        row("due below",
            with(
                lease,
                uR"("command": "lease implied", "due-at-signing": 1, "payment": 500, "acquisition-fee": 900)"_s),
            u"The amount due at signing, 1.00, is less than what is due with no cash down: 1400.00."_s);
        row("deposit rounding",
            with(lease, uR"("deposits": 2, "deposit-reduction": 0.0001, "deposit-rounding": 0)"_s),
            u"The deposit rounding must be above zero."_s);
        row("deposit count", with(lease, uR"("deposits": -2, "deposit-reduction": 0.0001)"_s),
            u"The number of security deposits cannot be negative."_s);
        row("deposit reduction", with(lease, uR"("deposits": 2, "deposit-reduction": -0.0001)"_s),
            u"The money factor reduction per deposit cannot be negative."_s);
        // 30 deposits times 0.0001 take off 0.003, more than the money factor of 0.002.
        row("deposits below zero", with(lease, uR"("deposits": 30, "deposit-reduction": 0.0001)"_s),
            u"30 deposits of 0.0001 each would lower the money factor 0.002 below zero."_s);
        // With a cap cost of 1 and a residual of 18,000, depreciation is about -499.97 a month and
        // the rent charge about 36.00, so the payment comes out below zero.
        row("deposits no payment",
            with(
                lease,
                uR"("deposits": 2, "deposit-reduction": 0.0001, "cap-cost": 1, "residual": 18000)"_s),
            u"Security deposits need a monthly payment above zero."_s);
        row("miles",
            with(lease,
                 uR"("miles-per-year": -1, "allowed-miles-per-year": 10000, "excess-rate": 0.2)"_s),
            u"Miles a year cannot be negative."_s);
        row("excess",
            with(
                lease,
                uR"("miles-per-year": 12000, "allowed-miles-per-year": 10000, "excess-rate": -0.2)"_s),
            u"The charge per excess mile cannot be negative."_s);
        row("extra", with(loan, uR"("extra": -1)"_s), u"An extra payment cannot be negative."_s);
        // Five years make 60 payments, so month 100 lies past the end of the loan.
        row("lump month", with(loan, uR"("lump": 500, "at-month": 100)"_s),
            u"The lump sum's month must be between 1 and 60."_s);
        // 30,000 down on a price of 25,000 leaves less than nothing to finance.
        row("paid in above", with(loan, uR"("extra": 10, "down": 30000)"_s),
            u"The cash down and trade-in credit (30000.00) are more than the amount to finance (25000.00)."_s);
        row("trade value", with(loan, uR"("trade-in-value": -1, "trade-in-owed": 0)"_s),
            u"The trade-in value cannot be negative."_s);
        row("trade owed", with(loan, uR"("trade-in-value": 1000, "trade-in-owed": -1)"_s),
            u"The amount owed on the trade-in cannot be negative."_s);
    }

    void dealRefusals()
    {
        QFETCH(QString, json);
        QFETCH(QString, core);
        const std::string message = DealRefusal(json);
        // Many of these refusals read alike, so the core's words are pinned first: this shows that
        // the row reached the refusal it is named for, before the window's wording of it is
        // tested.
        QCOMPARE(QString::fromStdString(message), core);
        check(CoreText(message), [&] { return CoreTexts::dealRefusal(message); });
    }

    // The refusals of the core's calculations a request cannot reach, or that the lease or
    // buy view shows: from the core's own calls.
    void calculationRefusals()
    {
        LeaseDealTerms lease;
        // Parsed from text, so that values such as 0.0025, which binary floating point cannot hold
        // exactly, stay exact decimals.
        lease.capCost = Decimal::Parse("27000");
        lease.residualValue = Decimal::Parse("17100");
        lease.moneyFactor = Decimal::Parse("0.0025");
        lease.termMonths = 36;
        const LoanDealTerms loan = PurchaseOfLease(lease, Decimal::Parse("5"), 60, std::nullopt);
        LeaseDealTerms tooLong = lease;
        // One month past the limit, the shortest term that goes over it.
        tooLong.termMonths = kMaxScheduleMonths + 1;
        const Decimal resale = Decimal::Parse("20000");
        // The arguments are valid but for what the name says: a horizon of 37 months is one past
        // the lease's 36, and a horizon of 24 comes without the resale value it needs. The name is
        // what a failure shows.
        const std::vector<std::pair<const char*, std::function<void()>>> calls = {
            {"comparison too long", [&] { CompareLeaseOrBuy(tooLong, loan, {}, {}); }},
            {"horizon past the term", [&] { CompareLeaseOrBuy(lease, loan, 37, resale); }},
            {"horizon without resale", [&] { CompareLeaseOrBuy(lease, loan, 24, {}); }},
            {"negative resale", [&] { CompareLeaseOrBuy(lease, loan, {}, Decimal::Parse("-1")); }},
            {"negative cash rate",
             [&] { CompareLeaseOrBuy(lease, loan, 24, resale, CashRate{Decimal::Parse("-1")}); }},
            {"implied without term", [] { CalcLoanImplied(0, 100000, 5000, {}); }},
            {"implied nothing financed", [] { CalcLoanImplied(60, 0, 5000, {}); }},
            {"implied negative buy rate",
             [] { CalcLoanImplied(60, 100000, 5000, Decimal::Parse("-0.001")); }},
            {"effective monthly without term", [] { EffectiveMonthlyCost(100000, 0); }},
            {"extra on nothing financed",
             [] { CalcPayoffSchedule(60, -100, Decimal::Parse("5"), ExtraPayments{1000}); }},
        };
        for (const auto& [name, call] : calls) {
            std::string message;
            try {
                call();
            } catch (const EDealRefused& refused) {
                // A call that returns normally leaves the message empty and fails below under its
                // name. An exception of another type is not caught and ends the test.
                message = refused.what();
            }
            QVERIFY2(!message.empty(), name);
            check(CoreText(message), [&] { return CoreTexts::dealRefusal(message); });
        }
    }

    // Separators other than the C ones, as under a comma-decimal language.
    void fieldRefusalsUnderOtherSeparators_data()
    {
        QTest::addColumn<QString>("text");
        // The kind travels as a plain int and is cast back in the test, so ValueKind needs no
        // metatype of its own.
        QTest::addColumn<int>("kind");
        // Here the comma is the decimal sign and the point groups thousands, so "6.5" is a group
        // of one digit, "30.00,5" a group of two, and "2,5" a count with a fraction.
        QTest::newRow("point for comma") << u"6.5"_s << int(ValueKind::Percent);
        QTest::newRow("bad grouping") << u"30.00,5"_s << int(ValueKind::Money);
        QTest::newRow("count") << u"2,5"_s << int(ValueKind::Count);
    }

    void fieldRefusalsUnderOtherSeparators()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        // The separators are passed straight to the field reader. The window must still recognise
        // the refusal when the message was made under these and not the C ones.
        const FieldReading read =
            ReadField(text.toStdString(), static_cast<ValueKind>(kind), NumSeparators{U',', U'.'});
        QVERIFY2(!read.refusal.empty(), qPrintable(text));
        check(CoreText(read.refusal), [&] { return CoreTexts::readingRefusal(read.refusal); });
    }

    // A text the window does not know is shown as the core gives it, never lost.
    void unknownTextsAsTheCoreGivesThem()
    {
        // The carriage return is how a line break stands in the core's text; the window is
        // expected to show it as a newline.
        const std::string unknown = "Something new.\rOn two lines";
        // A known text with more around it is not the known one.
        const std::string longer = "Now: The lump sum's month must be between 1 and 60.";
        Bracketing brackets;
        // The pass without the translator comes first, then the one with it, and both must give
        // the same text. A message wrongly taken for a known one would gain brackets in the second
        // pass.
        for (const bool translated : {false, true}) {
            if (translated) {
                QCoreApplication::installTranslator(&brackets);
            }
            QCOMPARE(CoreTexts::readingRefusal(unknown), u"Something new.\nOn two lines"_s);
            QCOMPARE(CoreTexts::dealRefusal(unknown), u"Something new.\nOn two lines"_s);
            // The known sentence stands whole at the end of this one, so a match that did not
            // start at the beginning of the message would take it for known.
            QCOMPARE(CoreTexts::dealRefusal(longer), QString::fromStdString(longer));
        }
        QCoreApplication::removeTranslator(&brackets);
    }
};

// Translators need an application object but no window, so this runs on QCoreApplication, without
// a display.
QTEST_GUILESS_MAIN(OffersCoreTextsTest)
#include "OffersCoreTextsTest.moc"
