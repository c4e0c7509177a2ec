#include "FieldCaptions.h"

#include "Offer.h"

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
            {kDealer, QT_TR_NOOP("Dealer")},
            {kDate, QT_TR_NOOP("Date")},
            {kNotes, QT_TR_NOOP("Notes")},
        };
        const char* text = captions.value(key);
        return text != nullptr ? tr(text) : key;
    }

    static QString hint(const QString& key)
    {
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

QString FieldHint(const QString& key)
{
    return Captions::hint(key);
}

} // namespace quorvex::offers
