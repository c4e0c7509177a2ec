#pragma once
// Checking the arithmetic of a lease disclosure line by line: each derived line is computed
// again from the printed values of the lines it depends on and compared to the cent.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvex {

// The lines as printed on the contract. The last three are printed only on some contracts.
struct LeaseContractLines
{
    double grossCapCost = 0;
    double capCostReduction = 0;
    double adjustedCapCost = 0;
    double residualValue = 0;
    double depreciation = 0;
    double rentCharge = 0;
    double totalOfBasePayments = 0;
    std::int32_t term = 0; // months
    double basePayment = 0;
    std::optional<double> taxRate; // percent
    std::optional<double> monthlyTax;
    std::optional<double> totalMonthlyPayment;
};

// The keys of the lines, in the order of the disclosure.
inline constexpr std::array<std::string_view, 9> kContractRequiredKeys{
    "grossCapCost", "capCostReduction", "adjustedCapCost",     "residualValue",
    "depreciation", "rentCharge",       "totalOfBasePayments", "term",
    "basePayment",
};
inline constexpr std::array<std::string_view, 3> kContractOptionalKeys{
    "taxRate",
    "monthlyTax",
    "totalMonthlyPayment",
};

enum class ContractLineKind
{
    Money,   // an amount
    Months,  // the term
    Percent, // the tax rate
};

struct ContractLine
{
    std::string_view key;
    ContractLineKind kind = ContractLineKind::Money;
    double given = 0;
    // The line computed again, in cents; none for a line that is only an input.
    std::optional<std::int64_t> computedCents;
    bool ok = true;                  // an input, or given and computed agree to the cent
    std::int64_t differsByCents = 0; // |given − computed|, both rounded to the cent
};

struct LeaseContractCheck
{
    std::vector<ContractLine> lines; // the lines given, in the order of the disclosure
    bool ok = true;                  // every line agrees
    // For information: rent charge ÷ term ÷ (adjusted cap cost + residual value).
    double impliedMoneyFactor = 0;
};

// Throws the floating-point faults: a zero term, a zero adjusted cap cost + residual value,
// an amount beyond the 64-bit range of cents.
LeaseContractCheck CheckLeaseContract(const LeaseContractLines& lines);

} // namespace quorvex
