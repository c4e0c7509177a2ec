#include "Offer.h"

namespace quorvex::offers {

namespace {

const QStringList kLeaseDealKeys{
    QStringLiteral("msrp"),     QStringLiteral("cap-cost"),     QStringLiteral("down"),
    QStringLiteral("trade-in"), QStringLiteral("rebates"),      QStringLiteral("term"),
    QStringLiteral("residual"), QStringLiteral("residual-pct"),
};

} // namespace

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
        return kLeaseDealKeys + QStringList{QStringLiteral("money-factor"), QStringLiteral("rate"),
                                            QStringLiteral("tax-rate")};
    }
    if (command == kLeaseImplied) {
        return kLeaseDealKeys + QStringList{QStringLiteral("payment"), QStringLiteral("tax-rate"),
                                            QStringLiteral("buy-rate")};
    }
    if (command == kLoanPayment) {
        return {QStringLiteral("price"), QStringLiteral("down"), kLoanTerm, QStringLiteral("rate")};
    }
    return {};
}

QStringList ChoiceKeys(const QString& command)
{
    if (command == kLease) {
        return {QStringLiteral("tax-method"), QStringLiteral("tax-reduction")};
    }
    if (command == kLeaseImplied) {
        return {QStringLiteral("payment-includes-tax")};
    }
    if (command == kLoanPayment) {
        return {kLoanTermUnit};
    }
    return {};
}

} // namespace quorvex::offers
