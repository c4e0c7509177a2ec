#include "LeaseTax.h"

#include "FloatFaults.h"

#include <array>
#include <utility>

namespace quorvex {

using fp::Extended;

namespace {

constexpr std::array<std::pair<std::string_view, TaxMethod>, 3> kMethods{{
    {"monthly", TaxMethod::Monthly},
    {"upfront", TaxMethod::Upfront},
    {"capitalized", TaxMethod::Capitalized},
}};

// P % of an amount.
double TaxOn(Extended amount, double taxRate)
{
    return fp::ToDouble(amount * taxRate / 100);
}

} // namespace

std::optional<TaxMethod> TaxMethodFromName(std::string_view name)
{
    for (const auto& [text, method] : kMethods) {
        if (text == name) {
            return method;
        }
    }
    return std::nullopt;
}

std::string_view TaxMethodName(TaxMethod method)
{
    for (const auto& [text, m] : kMethods) {
        if (m == method) {
            return text;
        }
    }
    return {};
}

LeaseTax CalcLeaseTax(TaxMethod method, double taxRate, bool taxReduction, double capCost,
                      double capCostReduction, double residualValue, double moneyFactor,
                      std::int32_t termMonths)
{
    LeaseTax t;
    t.method = method;
    t.taxRate = taxRate;
    t.lease = CalcLeasePayment(capCost, capCostReduction, residualValue, moneyFactor, termMonths);
    const Extended taxedReduction = taxReduction ? Extended{capCostReduction} : 0;

    if (method == TaxMethod::Monthly) {
        t.monthlyTax = TaxOn(t.lease.leasePayment, taxRate);
        t.paymentWithTax = fp::ToDouble(Extended{t.lease.leasePayment} + *t.monthlyTax);
        if (taxReduction) {
            t.taxDueAtSigning = TaxOn(taxedReduction, taxRate);
        }
        return t;
    }

    // All the payments of the term, unrounded, plus the reduction when it is taxed.
    const Extended taxedTotal = Extended{t.lease.leasePayment} * termMonths + taxedReduction;
    const double tax = TaxOn(taxedTotal, taxRate);
    if (method == TaxMethod::Upfront) {
        t.taxDueAtSigning = tax;
        return t;
    }
    t.taxCapitalized = tax;
    const double taxedCapCost = fp::ToDouble(Extended{capCost} + tax);
    t.capitalized =
        CalcLeasePayment(taxedCapCost, capCostReduction, residualValue, moneyFactor, termMonths);
    return t;
}

} // namespace quorvex
