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
};

// The word json gives the cheaper of the two ("leasing", "buying", "neither").
const char* CheaperName(Cheaper cheaper);
// Its text ("Leasing", "Buying", "Neither: both cost the same").
const char* CheaperText(Cheaper cheaper);

// The bare lease's report (its notices) with the comparison's figures and series.
Report CompareReport(Report report, const LeaseBasics& basics, const WholeDealAsked& asked,
                     const PurchaseAsked& purchase);

} // namespace quorvex::cli
