#pragma once
// The figures and series of quorvex-cli compare, worked out apart from the wizard's steps
// (whose deal is another type of the same name as the core's whole deal).

#include "LeaseWholeDeal.h"
#include "OutputFormat.h"

#include "core/Decimal.h"
#include "core/LeaseOrBuy.h"

#include <cstdint>
#include <optional>

namespace quorvex::cli {

// The loan and horizon options as given.
struct PurchaseAsked
{
    Decimal loanRate;
    std::int32_t loanMonths = 0;
    std::optional<Decimal> loanDown;
    std::optional<std::int32_t> horizonMonths;
    std::optional<Decimal> resaleValue;
    CashRate cashRate;
};

// The word json gives the cheaper of the two ("leasing", "buying", "neither").
const char* CheaperName(Cheaper cheaper);
// Its text ("Leasing", "Buying", "Neither: both cost the same").
const char* CheaperText(Cheaper cheaper);

// With a rate that cash would earn, the cost of cash counted in each side's cost: the rate,
// then what each side's cash would have earned. Nothing without one (or at 0), so that a
// report without it is as it always was.
void AddCashCostRows(Report& report, const CashRate& cashRate, const LeaseOrBuy& compared);
// The loan rate at which the verdict turns, beside the break-even resale value.
void AddTurningRateRows(Report& report, const TurningLoanRate& turning);
// Whether a cash rate is counted at all.
bool CountsCashCost(const CashRate& cashRate);

// The bare lease's report (its notices) with the comparison's figures and series.
Report CompareReport(Report report, const LeaseBasics& basics, const WholeDealAsked& asked,
                     const PurchaseAsked& purchase);

} // namespace quorvex::cli
