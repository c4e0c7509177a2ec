#include "FieldCaptions.h"

#include "Offer.h"

#include "core/DealVocabulary.h"

#include <QCoreApplication>
#include <QHash>

namespace quorvex::offers {

namespace {

class Captions
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::Captions)

public:
    static QString caption(const QString& key)
    {
        static const QHash<QString, const char*> captions{
            {QStringLiteral("msrp"), QT_TR_NOOP("MSRP")},
            {QStringLiteral("cap-cost"), QT_TR_NOOP("Capitalized cost (price)")},
            {QStringLiteral("down"), QT_TR_NOOP("Down payment")},
            {QStringLiteral("trade-in"), QT_TR_NOOP("Trade-in credit")},
            {QStringLiteral("rebates"), QT_TR_NOOP("Rebates")},
            {QStringLiteral("term"), QT_TR_NOOP("Lease term (months)")},
            {QStringLiteral("residual"), QT_TR_NOOP("Residual value")},
            {QStringLiteral("residual-pct"), QT_TR_NOOP("Residual (% of MSRP)")},
            {QStringLiteral("money-factor"), QT_TR_NOOP("Money factor")},
            {QStringLiteral("rate"), QT_TR_NOOP("Annual rate (%)")},
            {QStringLiteral("tax-rate"), QT_TR_NOOP("Sales tax rate (%)")},
            {QStringLiteral("payment"), QT_TR_NOOP("Quoted monthly payment")},
            {QStringLiteral("buy-rate"), QT_TR_NOOP("Buy rate (lender's money factor)")},
            {QStringLiteral("price"), QT_TR_NOOP("Price")},
            {kLoanTerm, QT_TR_NOOP("Length of loan")},
            {QStringLiteral("acquisition-fee"), QT_TR_NOOP("Acquisition fee")},
            {QStringLiteral("doc-fee"), QT_TR_NOOP("Documentation fee")},
            {QStringLiteral("disposition-fee"), QT_TR_NOOP("Disposition fee (at the end)")},
            {QStringLiteral("trade-in-value"), QT_TR_NOOP("Trade-in value")},
            {QStringLiteral("trade-in-owed"), QT_TR_NOOP("Still owed on the trade-in")},
            {QStringLiteral("deposits"), QT_TR_NOOP("Security deposits (count)")},
            {QStringLiteral("deposit-reduction"), QT_TR_NOOP("Money factor reduction per deposit")},
            {QStringLiteral("deposit-rounding"), QT_TR_NOOP("Deposit rounded up to")},
            {QStringLiteral("miles-per-year"), QT_TR_NOOP("Expected miles a year")},
            {QStringLiteral("allowed-miles-per-year"), QT_TR_NOOP("Allowed miles a year")},
            {QStringLiteral("excess-rate"), QT_TR_NOOP("Charge per excess mile")},
            {QStringLiteral("fees"), QT_TR_NOOP("Fees (doc, title, registration)")},
            {QStringLiteral("extra"), QT_TR_NOOP("Extra payment each month")},
            {QStringLiteral("lump"), QT_TR_NOOP("Lump sum")},
            {QStringLiteral("at-month"), QT_TR_NOOP("Lump sum paid in month")},
            {QStringLiteral("payment-includes-tax"),
             QT_TR_NOOP("The quoted payment includes sales tax")},
            {kDueAtSigning, QT_TR_NOOP("Quoted due at signing")},
            {kDueAtSigningIncludesTax,
             QT_TR_NOOP("The amount due at signing includes its sales tax")},
            {QStringLiteral("tax-method"), QT_TR_NOOP("Sales tax paid")},
            {QStringLiteral("tax-reduction"), QT_TR_NOOP("The cap cost reduction is taxed too")},
            {QStringLiteral("capitalize-fees"),
             QT_TR_NOOP("The acquisition and doc fees are capitalized")},
            {QStringLiteral("tax-fees"), QT_TR_NOOP("The fees are taxed")},
            {QStringLiteral("no-first-payment-at-signing"),
             QT_TR_NOOP("The first payment is not due at signing")},
            {QStringLiteral("fees-paid"), QT_TR_NOOP("The fees are paid at signing")},
            {QStringLiteral("tax-paid"), QT_TR_NOOP("The sales tax is paid at signing")},
            {QStringLiteral("tax-trade-in-credit"),
             QT_TR_NOOP("Sales tax on the price less the trade-in")},
            {kHorizonMonths, QT_TR_NOOP("Compared over (months)")},
            {kResaleValue, QT_TR_NOOP("Resale value then")},
            {kLoanRate, QT_TR_NOOP("Loan's annual rate (%)")},
            {kLoanMonths, QT_TR_NOOP("Loan's length (months)")},
            {kLoanDown, QT_TR_NOOP("Loan's down payment")},
            {kCashRate, QT_TR_NOOP("Cash would earn (% a year)")},
            {kDealer, QT_TR_NOOP("Dealer")},
            {kDate, QT_TR_NOOP("Date")},
            {kNotes, QT_TR_NOOP("Notes")},
        };
        const char* text = captions.value(key);
        return text != nullptr ? tr(text) : key;
    }

    static QString loanCaption(const QString& key)
    {
        if (key == QLatin1String("payment")) {
            return tr("Quoted monthly payment (gives the APR)");
        }
        if (key == QLatin1String("buy-rate")) {
            return tr("Buy rate (lender's APR, %)");
        }
        return caption(key);
    }

    static QString item(const QString& key, std::string_view value)
    {
        if (key == QLatin1String("tax-method")) {
            if (value == "monthly") {
                return tr("on each payment");
            }
            if (value == "upfront") {
                return tr("on all payments, at signing");
            }
            if (value == "capitalized") {
                return tr("added to the capitalized cost");
            }
        } else if (key == kLoanTermUnit) {
            return value == "years" ? tr("years") : tr("months");
        }
        return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    }

    static QString loanRateHint() { return tr("or give the quoted payment"); }

    static QString hint(const QString& key)
    {
        if (key == kHorizonMonths) {
            return tr("the lease term when empty");
        }
        if (key == kResaleValue) {
            return tr("the residual when empty");
        }
        if (key == kLoanDown) {
            return tr("the lease's cash down when empty");
        }
        if (key == kCashRate) {
            return tr("0 when empty: cash earns nothing");
        }
        if (key == kDueAtSigning) {
            return tr("or give the down payment");
        }
        if (key == QLatin1String("down")) {
            return tr("or give the amount due at signing");
        }
        if (key == QLatin1String("deposit-rounding")) {
            return tr("50 when empty");
        }
        if (key == QLatin1String("deposit-reduction")) {
            return tr("as the lender states it");
        }
        if (key == QLatin1String("residual")) {
            return tr("estimated from the term when empty");
        }
        if (key == QLatin1String("money-factor")) {
            return tr("or give the rate");
        }
        if (key == QLatin1String("rate")) {
            return tr("or give the money factor");
        }
        if (key == QLatin1String("buy-rate")) {
            return tr("optional: shows the markup");
        }
        if (key == QLatin1String("tax-rate")) {
            return tr("empty: no sales tax");
        }
        return {};
    }
};

} // namespace

QString FieldCaption(const QString& key)
{
    return Captions::caption(key);
}

QString FieldCaption(const QString& key, const QString& command)
{
    return command == kLoanPayment ? Captions::loanCaption(key) : Captions::caption(key);
}

QString FieldHint(const QString& key)
{
    return Captions::hint(key);
}

QString FieldHint(const QString& key, const QString& command)
{
    if (command == kLoanPayment && key == QLatin1String("rate")) {
        return Captions::loanRateHint();
    }
    return Captions::hint(key);
}

QList<std::pair<QString, QString>> ChoiceItems(const QString& key)
{
    QList<std::pair<QString, QString>> items;
    if (key == kLoanTermUnit) {
        // Months first: dealers quote loans in months.
        for (const std::string_view unit : {"months", "years"}) {
            items.push_back({QString::fromLatin1(unit.data(), qsizetype(unit.size())),
                             Captions::item(key, unit)});
        }
        return items;
    }
    const DealKey* row = FindDealKey(key.toStdString(), DealKind::Lease);
    if (row == nullptr) {
        return items;
    }
    for (const std::string_view value : row->choices) {
        items.push_back({QString::fromLatin1(value.data(), qsizetype(value.size())),
                         Captions::item(key, value)});
    }
    return items;
}

QString ChoiceItemText(const QString& key, const QString& value)
{
    return Captions::item(key, value.toStdString());
}

} // namespace quorvex::offers
