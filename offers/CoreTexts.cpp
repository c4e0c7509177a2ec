// Each text here says what the core's says, in the same words under English: a test holds
// the two the same for every notice and rule.

#include "CoreTexts.h"

#include "core/LineBreaks.h"
#include "core/SiteSettings.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace quorvex::offers {

QString CoreText(const std::string& text)
{
    return QString::fromStdString(LoneCrsAsNewlines(text));
}

QString CoreTexts::notice(LeaseNotice notice)
{
    switch (notice) {
    case LeaseNotice::MsrpMissing:
        return tr("You must enter a value for MSRP");
    case LeaseNotice::CapCostMissing:
        return tr("You must enter the lease price (Cap Cost) for your vehicle.\n"
                  "If you don't have it yet, you can use True Market value (TMV)\n"
                  "from Edmunds' website");
    case LeaseNotice::NoReduction:
        return tr("Since you have not entered any Capitalized Cost Reductions,\n"
                  "the Net Capitalized Cost will be same as Base Capitalized Cost");
    case LeaseNotice::TermMissing:
        return tr("You must enter the length of your lease (in months)");
    case LeaseNotice::ResidualEstimated:
        return tr("Since You have not entered a Residual Value or Persentage of MSRP,\n"
                  "the Residual Value will be estimated based on the lease term");
    case LeaseNotice::MoneyFactorMissing:
        return tr("Either Money Factor or Interest Rate must be entered.\n"
                  "You can find out the current Car-loan interest rate\n"
                  "from %1 website")
            .arg(QLatin1String(sites::kInterestRates));
    }
    return CoreText(NoticeText(notice));
}

QString CoreTexts::notice(LoanNotice notice)
{
    switch (notice) {
    case LoanNotice::PriceMissing:
        return tr("You must enter the Price of vehicle.");
    case LoanNotice::YearsMissing:
        return tr("You must enter the Length of Loan in years");
    case LoanNotice::RateMissing:
        return tr("You must enter the Annual Interest Rate in percent");
    case LoanNotice::AffordableMonthlyMissing:
        return tr("You must enter the amount of your Monthly Payment");
    case LoanNotice::AffordableYearsMissing:
        return tr("You must enter the Length of Loan (in years)");
    case LoanNotice::AffordableRateMissing:
        return tr("You must enter the Annual Interest Rate (in percent)");
    }
    return CoreText(NoticeText(notice));
}

namespace {

// The text of a rule: %1 names the input, %2 its value; %3 and %4 what it is held against.
const char* WarningSource(PlausibilityRule rule)
{
    switch (rule) {
    case PlausibilityRule::MoneyFactorLooksLikeRate:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 looks like a rate; did you mean %3 %2?");
    case PlausibilityRule::RateLooksLikeMoneyFactor:
        return QT_TRANSLATE_NOOP(
            "quorvex::offers::CoreTexts",
            "%1 %2 is below %4 % and looks like a money factor; did you mean %3 %2?");
    case PlausibilityRule::RateBelowATenthPercent:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 is below %3 %; rates are in percent (%4 for %4 %)");
    case PlausibilityRule::BuyRateLooksLikeRate:
        return QT_TRANSLATE_NOOP(
            "quorvex::offers::CoreTexts",
            "%1 %2 looks like a rate; the buy rate is a money factor (did you mean %3 %4?)");
    case PlausibilityRule::FractionalCount:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 is not a whole number; its fraction is dropped: %3");
    case PlausibilityRule::Negative:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "%1 %2 is negative");
    case PlausibilityRule::DownAtOrAbovePrice:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 is at or above %3 %4: nothing is left to finance");
    case PlausibilityRule::ResidualAboveMsrp:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 puts the residual value above %3 %4");
    case PlausibilityRule::LongLease:
        return QT_TRANSLATE_NOOP(
            "quorvex::offers::CoreTexts",
            "%1 %2 makes a lease longer than 60 months; the term is in months");
    case PlausibilityRule::LongLoan:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 makes a loan longer than 96 months (%3 months); is the "
                                 "length in the right unit?");
    case PlausibilityRule::ShortLease:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 makes a lease shorter than a year; the term is in months");
    case PlausibilityRule::ShortLoan:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 makes a loan shorter than a year; is the length in years?");
    case PlausibilityRule::TaxRateBelowOnePercent:
        return QT_TRANSLATE_NOOP(
            "quorvex::offers::CoreTexts",
            "%1 %2 is below 1 %; the sales tax rate is in percent (%3 for %3 %)");
    case PlausibilityRule::TaxRateAboveThirtyPercent:
        return QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                                 "%1 %2 is above 30 %; is the decimal point where you meant it?");
    }
    return nullptr;
}

// The numbers the texts show as examples, in the window's own separators: "6,5" where a comma
// is the decimal point.
constexpr double kTenthPercent = 0.1;
constexpr double kExampleRate = 6.5;

// What a rule's %3 and %4 say, as the core words them: the input it suggests or holds the
// value against, and that input's value, or a number worked out from the value.
QStringList MoreArgs(const PlausibilityWarning& w, const std::function<QString(DealInput)>& name,
                     const std::function<QString(double)>& number)
{
    const QString other = number(w.otherValue.value_or(0));
    switch (w.rule) {
    case PlausibilityRule::MoneyFactorLooksLikeRate:
        return {name(DealInput::Rate)};
    case PlausibilityRule::RateLooksLikeMoneyFactor:
        return {name(DealInput::MoneyFactor), number(kTenthPercent)};
    case PlausibilityRule::RateBelowATenthPercent:
        return {number(kTenthPercent), number(kExampleRate)};
    case PlausibilityRule::TaxRateBelowOnePercent:
        return {number(kExampleRate)};
    case PlausibilityRule::BuyRateLooksLikeRate:
        return {name(DealInput::BuyRate), other};
    case PlausibilityRule::DownAtOrAbovePrice:
        return {name(DealInput::Price), other};
    case PlausibilityRule::ResidualAboveMsrp:
        return {name(DealInput::Msrp), other};
    case PlausibilityRule::FractionalCount:
        return {number(std::trunc(w.value) + 0.0)}; // never "-0"
    case PlausibilityRule::LongLoan:
        return {number(w.input == DealInput::Years ? std::trunc(w.value) * 12 : w.value)};
    default:
        return {};
    }
}

} // namespace

QString CoreTexts::warning(const PlausibilityWarning& w,
                           const std::function<QString(DealInput)>& name,
                           const std::function<QString(double)>& number)
{
    const char* source = WarningSource(w.rule);
    if (source == nullptr) {
        return QString::fromStdString(PlausibilityText(
            w, [&](DealInput input) { return name(input).toStdString(); },
            [&](double value) { return number(value).toStdString(); }));
    }
    // All at once, so that a name holding "%3" is never taken for a placeholder.
    const QString given = name(w.input);
    const QString value = number(w.value);
    const QStringList more = MoreArgs(w, name, number);
    switch (more.size()) {
    case 0:
        return tr(source).arg(given, value);
    case 1:
        return tr(source).arg(given, value, more.at(0));
    default:
        return tr(source).arg(given, value, more.at(0), more.at(1));
    }
}

namespace {

std::optional<QString> TogetherText(const std::string& message)
{
    // The core's words for the inputs that go together, each matched whole.
    static const char* const together[] = {
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Give the length of the loan in years or in months, not both."),
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Enter the lump sum and the month it is paid in together."),
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Enter the expected miles a year, the allowed miles a year and the "
                          "charge per excess mile together."),
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Enter the money factor reduction per deposit that the lender states."),
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Give the trade-in as a credit, or as its value and what is owed on "
                          "it, not both."),
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Give the cash down or the amount due at signing, not both: the cash "
                          "down is worked out from the amount due."),
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Enter the sales tax rate that the quoted payment includes."),
        QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                          "Enter the trade-in's value with what is still owed on it."),
    };
    for (const char* source : together) {
        if (message == source) {
            return CoreTexts::tr(source);
        }
    }
    return std::nullopt;
}

// The placeholders filled in one pass, so that a typed "%2" is never filled itself.
QString Filled(const QString& translated, const QRegularExpressionMatch& match)
{
    QString out;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const int n = i + 1 < translated.size() && translated.at(i) == u'%'
                          ? translated.at(i + 1).digitValue()
                          : -1;
        if (n >= 1 && n <= match.lastCapturedIndex()) {
            out += match.captured(n);
            ++i;
        } else {
            out += translated.at(i);
        }
    }
    return out;
}

std::optional<QString> FieldText(const std::string& message)
{
    // A field's text the reader refuses: the core's words around what was typed, matched
    // whole, what was typed and the core's suggestion kept as they are.
    struct Pattern
    {
        const char* core;
        const char* source;
    };
    static const Pattern fields[] = {
        {R"(^'(.*)': use '(.+?)' for the decimal point and '(.+?)' only between groups of three digits: (.*)$)",
         QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                           "'%1': use '%2' for the decimal point and '%3' only between groups of "
                           "three digits: %4")},
        {R"(^'(.*)': use '(.+?)' for the decimal point: (.*)$)",
         QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                           "'%1': use '%2' for the decimal point: %3")},
        {R"(^'(.*)' is not a valid floating point value\.$)",
         QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                           "'%1' is not a valid floating point value.")},
        {R"(^'(.*)' is not a whole number: give a count, such as (.*)$)",
         QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                           "'%1' is not a whole number: give a count, such as %2")},
    };
    const QString text = QString::fromStdString(message);
    for (const Pattern& field : fields) {
        const QRegularExpression core(QLatin1String(field.core),
                                      QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = core.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        return Filled(CoreTexts::tr(field.source), match);
    }
    return std::nullopt;
}

// The core's refusals of a deal, in its words; %1... stand for the numbers it puts in. Long
// texts are split into adjacent literals, which the missing-comma check takes for a slip.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const char* const kDealRefusals[] = {
    // The deal's own terms.
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "A lease needs a term of at least one month."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "A loan needs a term of at least one month."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "A fee cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The sales tax rate cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The residual value cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The money factor cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The price cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The cash down cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The amount financed must be above zero."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The buy rate cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The effective monthly cost needs a term of one month or more."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The cash down and trade-in credit (%1) are more than the amount to "
                      "finance (%2)."),
    // The amount due at signing.
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The amount due at signing cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The amount due at signing, %1, is less than what is due with no cash "
                      "down: %2."),
    // Security deposits.
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The deposit rounding must be above zero."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "Security deposits need a monthly payment above zero."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The number of security deposits cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The money factor reduction per deposit cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "%1 deposits of %2 each would lower the money factor %3 below zero."),
    // Mileage.
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "Miles a year cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The charge per excess mile cannot be negative."),
    // Lease or buy.
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "A comparison covers at most %1 months (%2 years)."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The horizon must be between 1 and %1 months, the lease term."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "A horizon other than the lease term needs the vehicle's resale value at "
                      "the horizon."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The resale value cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The rate that cash would earn cannot be negative."),
    // Extra payments.
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "An extra payment cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The lump sum's month must be between 1 and %1."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "Extra payments need an amount financed above zero."),
    // The trade-in.
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts", "The trade-in value cannot be negative."),
    QT_TRANSLATE_NOOP("quorvex::offers::CoreTexts",
                      "The amount owed on the trade-in cannot be negative."),
};
// NOLINTEND(bugprone-suspicious-missing-comma)

// The source as a pattern of the core's text: its words matched as they are, each %1...
// any text the core put there.
QRegularExpression SourcePattern(const QString& source)
{
    static const QRegularExpression placeholder(uR"(%\d)"_s);
    QString pattern = u"^"_s;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch at = it.next();
        pattern += QRegularExpression::escape(source.mid(from, at.capturedStart() - from));
        pattern += u"(.+?)"_s;
        from = at.capturedEnd();
    }
    pattern += QRegularExpression::escape(source.mid(from)) + u'$';
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString CoreTexts::dealRefusal(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    for (const char* source : kDealRefusals) {
        const QString english = QString::fromUtf8(source);
        if (!english.contains(u'%')) {
            if (text == english) {
                return tr(source);
            }
            continue;
        }
        const QRegularExpressionMatch match = SourcePattern(english).match(text);
        if (match.hasMatch()) {
            return Filled(tr(source), match);
        }
    }
    return CoreText(message);
}

QString CoreTexts::readingRefusal(const std::string& message)
{
    if (std::optional<QString> text = TogetherText(message)) {
        return *std::move(text);
    }
    if (std::optional<QString> text = FieldText(message)) {
        return *std::move(text);
    }
    return CoreText(message);
}

} // namespace quorvex::offers
