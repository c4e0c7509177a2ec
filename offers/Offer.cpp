#include "Offer.h"

namespace quorvex::offers {

namespace {

const QStringList kLeaseDealKeys{
    QStringLiteral("msrp"),     QStringLiteral("cap-cost"),     QStringLiteral("down"),
    QStringLiteral("trade-in"), QStringLiteral("rebates"),      QStringLiteral("term"),
    QStringLiteral("residual"), QStringLiteral("residual-pct"),
};

// The whole deal around the bare lease: fees, trade-in, deposits and mileage.
const QStringList kLeaseWholeDealKeys{
    QStringLiteral("acquisition-fee"),
    QStringLiteral("doc-fee"),
    QStringLiteral("disposition-fee"),
    QStringLiteral("trade-in-value"),
    QStringLiteral("trade-in-owed"),
    QStringLiteral("deposits"),
    QStringLiteral("deposit-reduction"),
    QStringLiteral("deposit-rounding"),
    QStringLiteral("miles-per-year"),
    QStringLiteral("allowed-miles-per-year"),
    QStringLiteral("excess-rate"),
    // Lease or buy against a loan offer: the months compared and the vehicle's value then.
    kHorizonMonths,
    kResaleValue,
    kLoanRate,
    kLoanMonths,
    kLoanDown,
};

} // namespace

bool IsLeaseOrBuyKey(const QString& key)
{
    return key == kHorizonMonths || key == kResaleValue || key == kLoanRate || key == kLoanMonths ||
           key == kLoanDown;
}

Offer NewLeaseOffer()
{
    Offer offer;
    offer.values[kCommand] = kLease;
    offer.values[QStringLiteral("tax-method")] = QStringLiteral("monthly");
    return offer;
}

Offer NewLoanOffer()
{
    Offer offer;
    offer.values[kCommand] = kLoanPayment;
    offer.values[kLoanTermUnit] = QStringLiteral("years");
    return offer;
}

QStringList NumberKeys(const QString& command)
{
    if (command == kLease) {
        return kLeaseDealKeys +
               QStringList{QStringLiteral("money-factor"), QStringLiteral("rate"),
                           QStringLiteral("tax-rate")} +
               kLeaseWholeDealKeys;
    }
    if (command == kLeaseImplied) {
        return kLeaseDealKeys +
               QStringList{QStringLiteral("payment"), QStringLiteral("tax-rate"),
                           QStringLiteral("buy-rate")} +
               kLeaseWholeDealKeys;
    }
    if (command == kLoanPayment) {
        return {QStringLiteral("price"),
                QStringLiteral("down"),
                kLoanTerm,
                QStringLiteral("rate"),
                QStringLiteral("payment"),
                QStringLiteral("buy-rate"),
                QStringLiteral("fees"),
                QStringLiteral("tax-rate"),
                QStringLiteral("trade-in-value"),
                QStringLiteral("trade-in-owed"),
                QStringLiteral("extra"),
                QStringLiteral("lump"),
                QStringLiteral("at-month")};
    }
    return {};
}

QStringList ChoiceKeys(const QString& command)
{
    QStringList leaseChoices{QStringLiteral("tax-method"), QStringLiteral("tax-reduction"),
                             QStringLiteral("capitalize-fees"), QStringLiteral("tax-fees"),
                             QStringLiteral("no-first-payment-at-signing")};
    if (command == kLease) {
        return leaseChoices;
    }
    if (command == kLeaseImplied) {
        return QStringList{QStringLiteral("payment-includes-tax")} + leaseChoices;
    }
    if (command == kLoanPayment) {
        return {kLoanTermUnit, QStringLiteral("fees-paid"), QStringLiteral("tax-paid"),
                QStringLiteral("tax-trade-in-credit")};
    }
    return {};
}

} // namespace quorvex::offers
