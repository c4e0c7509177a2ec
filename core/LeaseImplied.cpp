// The lease payment is depreciation fee + (net cap cost + residual) × MF, so MF follows from
// the payment by one subtraction and one division. The net capitalized cost and the
// depreciation fee are computed by the same steps as the lease payment, so that a payment
// computed there gives back its money factor.

#include "LeaseImplied.h"

#include "FloatFaults.h"
#include "Lease.h"
#include "Masks.h"
#include "NumText.h"

namespace quorvex {

using fp::Extended;

namespace {

std::string BelowDepreciationText(double payment, double depreciationFee, const NumSeparators& seps)
{
    return "The quoted payment (" + FormatNumText(masks::kMoney, payment, seps) +
           " before tax) does not even cover the depreciation fee (" +
           FormatNumText(masks::kMoney, depreciationFee, seps) + " a month).";
}

} // namespace

EPaymentBelowDepreciation::EPaymentBelowDepreciation(double payment_, double depreciationFee_)
    : Exception(BelowDepreciationText(payment_, depreciationFee_, NumSeparators{})),
      payment(payment_), depreciationFee(depreciationFee_)
{}

std::string EPaymentBelowDepreciation::Text(const NumSeparators& seps) const
{
    return BelowDepreciationText(payment, depreciationFee, seps);
}

double PaymentBeforeTax(double paymentWithTax, double taxRatePercent)
{
    return fp::ToDouble(fp::Div(paymentWithTax, Extended{taxRatePercent} / 100 + 1));
}

LeaseImplied CalcLeaseImplied(double capCost, double capCostReduction, double residualValue,
                              std::int32_t termMonths, double payment,
                              std::optional<double> buyRate)
{
    // The lease payment with a money factor of 0 is its depreciation fee alone.
    const LeasePayment base =
        CalcLeasePayment(capCost, capCostReduction, residualValue, 0.0, termMonths);
    if (payment < base.depreciationFee) {
        throw EPaymentBelowDepreciation(payment, base.depreciationFee);
    }
    LeaseImplied r;
    r.netCapCost = base.netCapCost;
    r.depreciationFee = base.depreciationFee;
    const Extended financed = Extended{r.netCapCost} + residualValue;
    r.moneyFactor = fp::ToDouble(fp::Div(Extended{payment} - r.depreciationFee, financed));
    r.rate = fp::ToDouble(Extended{r.moneyFactor} * 2400);
    if (buyRate) {
        MoneyFactorMarkup m;
        m.buyRate = *buyRate;
        m.markup = fp::ToDouble(Extended{r.moneyFactor} - *buyRate);
        m.markupRate = fp::ToDouble(Extended{m.markup} * 2400);
        m.markupCost = fp::ToDouble(Extended{m.markup} * financed * termMonths);
        r.markup = m;
    }
    return r;
}

} // namespace quorvex
