#pragma once
// Sales tax on a lease by the three methods states use: on each monthly payment, on all the
// payments at signing, or on all the payments added to the capitalized cost. Every tax is
// computed from the unrounded payment and other unrounded figures; rounding to the cent is
// left to where a figure is shown.

#include "Lease.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvex {

enum class TaxMethod
{
    Monthly,
    Upfront,
    Capitalized,
};

// "monthly", "upfront", "capitalized"; none for any other name.
std::optional<TaxMethod> TaxMethodFromName(std::string_view name);
std::string_view TaxMethodName(TaxMethod method);

struct LeaseTax
{
    TaxMethod method = TaxMethod::Monthly;
    double taxRate = 0; // percent
    LeasePayment lease; // the lease payment before tax, as computed without tax

    // Monthly: P % of each payment, and the payment with it.
    std::optional<double> monthlyTax;
    std::optional<double> paymentWithTax;
    // Upfront: P % of all payments (and of the reduction, when it is taxed), due at signing.
    // Monthly with a taxed reduction: P % of the reduction, due at signing.
    std::optional<double> taxDueAtSigning;
    // Capitalized: the upfront tax, added to the capitalized cost, and the lease payment
    // computed again from that cost.
    std::optional<double> taxCapitalized;
    std::optional<LeasePayment> capitalized;
};

// The lease payment of the inputs (as CalcLeasePayment computes it) with its sales tax.
// taxReduction: the capitalized cost reduction is taxed too. Throws the lease payment's
// faults, and EOverflow for a tax beyond a double.
LeaseTax CalcLeaseTax(TaxMethod method, double taxRate, bool taxReduction, double capCost,
                      double capCostReduction, double residualValue, double moneyFactor,
                      std::int32_t termMonths);

} // namespace quorvex
