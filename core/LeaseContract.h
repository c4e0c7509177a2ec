#pragma once
// Checking a lease disclosure line by line: each derived line is worked out from the
// contract's independent terms (gross capitalized cost, reduction, residual value, rent
// charge, term, tax rate), never from the printed line above it, so that a wrong line
// differs and so does every line that depends on it, and the lines the buyer pays say what
// the differences cost. The terms may be held against what was promised instead: an agreed
// price for the gross capitalized cost, a money factor for the rent charge.
//
// Every figure is exact decimal arithmetic on the printed values, each derived money line
// rounded half away from zero to the cent as it would be printed and used so by the lines
// below it:
//   net capitalized cost    = gross capitalized cost − reduction
//   depreciation            = net capitalized cost − residual value
//   rent charge             = (net capitalized cost + residual value) × money factor × term
//                             (with a promised money factor; else a term as printed)
//   total of base payments  = depreciation + rent charge
//   base payment            = total of base payments ÷ term
//   monthly tax             = base payment × tax rate ÷ 100
//   payment with tax        = base payment + monthly tax (the printed tax without a rate)

#include "Decimal.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvex {

// The lines as printed on the contract. The last three are printed only on some contracts.
struct LeaseContractLines
{
    Decimal grossCapCost;
    Decimal capCostReduction;
    Decimal adjustedCapCost;
    Decimal residualValue;
    Decimal depreciation;
    Decimal rentCharge;
    Decimal totalOfBasePayments;
    std::int32_t term = 0; // months
    Decimal basePayment;
    std::optional<Decimal> taxRate; // percent
    std::optional<Decimal> monthlyTax;
    std::optional<Decimal> totalMonthlyPayment;
};

// What the buyer was promised, to hold the contract against in place of its own terms.
struct ContractPromises
{
    std::optional<Decimal> capCost;     // the agreed price: the gross capitalized cost
    std::optional<Decimal> moneyFactor; // gives the rent charge
};

enum class ContractLineKind
{
    Money,   // an amount
    Months,  // the term
    Percent, // the tax rate
};

struct ContractLine
{
    // capCost, capCostReduction, netCapCost, residualValue, depreciation, rentCharge,
    // totalOfBasePayments, termMonths, leasePayment, taxRate, monthlyTax, paymentWithTax.
    std::string_view key;
    ContractLineKind kind = ContractLineKind::Money;
    Decimal given;
    std::int64_t givenCents = 0; // a money line's given value rounded to the cent
    // The line worked out from the terms, in cents; none for a line that is a term.
    std::optional<std::int64_t> computedCents;
    bool ok = true;                   // a term, or given and computed agree to the cent
    std::int64_t differenceCents = 0; // given − computed, the given rounded to the cent
};

struct LeaseContractCheck
{
    std::vector<ContractLine> lines; // the lines given, in the order of the disclosure
    bool ok = true;                  // every line agrees
    // For information, as the contract's own lines give it: rent charge ÷ term ÷ (gross
    // capitalized cost − reduction + residual value), in extended precision.
    double impliedMoneyFactor = 0;
    // What the contract charges each month beyond what its terms give (negative: less):
    // the difference of the payment with tax when it is checked, else that of the base
    // payment plus that of the monthly tax; and that over the term.
    std::int64_t monthlyOverchargeCents = 0;
    std::int64_t termOverchargeCents = 0;
};

// Throws the floating-point faults: a zero term, a zero capitalized cost + residual value
// for the implied money factor, an amount (given or computed) beyond the 64-bit range of
// cents.
LeaseContractCheck CheckLeaseContract(const LeaseContractLines& lines,
                                      const ContractPromises& promises = {});

} // namespace quorvex
