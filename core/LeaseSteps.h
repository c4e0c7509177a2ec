#pragma once
// The lease wizard's steps as a front end passes them, one at a time and in the wizard's
// order: which inputs each step reads, what it stores in the lease deal, the notice it
// raises and what its results row shows. A step that stays stores nothing.

#include "Notices.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvex {

// The lease deal: the six values the steps store and the four that Calculate works out.
struct LeaseDeal
{
    double msrp = 0;
    double capCost = 0;
    double capCostReduction = 0;
    std::int32_t termMonths = 0;
    double residualValue = 0;
    double moneyFactor = 0;
    double netCapCost = 0;
    double depreciationFee = 0;
    double financeFee = 0;
    double leasePayment = 0;

    friend bool operator==(const LeaseDeal&, const LeaseDeal&) = default;
};

// What a step's results row shows once the step has moved on.
struct LeaseRow
{
    enum class Shows
    {
        // The step's first entry field as it shows itself: a value the user gave reads as
        // it does there. value is that field's value and mask its mask.
        Field,
        // A value the step worked out, through mask.
        Worked,
        // text as it stands.
        Fixed,
    };
    Shows shows = Shows::Fixed;
    const char* mask = "";
    double value = 0;
    std::string text;
};

struct LeaseStep
{
    std::optional<LeaseNotice> notice;
    bool moveOn = false;
    LeaseRow row; // only when the step moved on
};

// Step 1: the MSRP.
LeaseStep PassMsrp(double msrp, LeaseDeal& deal);
// Step 2: the capitalized cost.
LeaseStep PassCapCost(double capCost, LeaseDeal& deal);
// Step 3: the reductions; moves on in any case.
LeaseStep PassReduction(double downPayment, double tradeIn, double rebates, LeaseDeal& deal);
// Step 4: the term field's value and its integer value (fraction dropped towards zero).
LeaseStep PassTerm(double termValue, std::int32_t termInt, LeaseDeal& deal);
// Step 5: a residual amount or a percentage of the deal's MSRP, else an estimate by the
// deal's term; moves on in any case.
LeaseStep PassResidual(double amount, double percent, LeaseDeal& deal);
// Step 6: a money factor or an annual interest rate.
LeaseStep PassMoneyFactor(double moneyFactor, double interestRate, LeaseDeal& deal);
// Step 7: sales taxes are not part of the deal.
LeaseStep PassSalesTaxes();

// Calculate: the deal's four results from its values. A fault (a term of 0 months, or an
// overflow) leaves the net capitalized cost stored, when it was worked out, and the other
// three as they were.
void CalculateLease(LeaseDeal& deal);

} // namespace quorvex
