#pragma once
// Reading a dealer's quote backwards: the money factor that a quoted monthly payment
// implies for a lease, and how far it is marked up over the lender's base money factor.

#include "Errors.h"
#include "NumText.h"

#include <cstdint>
#include <optional>

namespace quorvex {

// The quoted payment is below the depreciation fee: no money factor of zero or more gives it.
// what() is the message in C conventions; Text gives it with other separators.
class EPaymentBelowDepreciation : public Exception
{
public:
    EPaymentBelowDepreciation(double payment, double depreciationFee);
    std::string Text(const NumSeparators& seps) const;

    double payment = 0;
    double depreciationFee = 0;
};

// A payment quoted with its sales tax, as the payment before tax: payment ÷ (1 + P/100).
double PaymentBeforeTax(double paymentWithTax, double taxRatePercent);

struct MoneyFactorMarkup
{
    double buyRate = 0;    // the lender's base money factor F
    double markup = 0;     // MF − F
    double markupRate = 0; // (MF − F) × 2400, percent a year
    double markupCost = 0; // (MF − F) × (net capitalized cost + residual) × term
};

struct LeaseImplied
{
    double netCapCost = 0;      // as the lease payment computes it
    double depreciationFee = 0; // as the lease payment computes it
    double moneyFactor = 0;     // (payment − depreciation fee) ÷ (net cap cost + residual)
    double rate = 0;            // MF × 2400, percent a year
    std::optional<MoneyFactorMarkup> markup; // only with a buy rate
};

// The money factor for which the lease payment of these inputs is the given payment (before
// tax). Throws EPaymentBelowDepreciation when the payment does not cover the depreciation
// fee, and the lease payment's faults (a zero term, an overflow).
LeaseImplied CalcLeaseImplied(double capCost, double capCostReduction, double residualValue,
                              std::int32_t termMonths, double payment,
                              std::optional<double> buyRate);

} // namespace quorvex
