#pragma once
// The lease inputs of the wizard's first five steps (MSRP to residual value), shared by the
// lease commands: their options, and the steps run in the wizard's order.

#include "Command.h"
#include "NumberArgs.h"

#include <cstdint>
#include <vector>

namespace quorvex::cli {

// The deal values the five steps set.
struct LeaseDeal
{
    double msrp = 0;
    double capCost = 0;
    double capCostReduction = 0;
    std::int32_t termMonths = 0;
    double residualValue = 0;
};

class LeaseDealOptions
{
public:
    LeaseDealOptions();

    void addTo(CLI::App& app);

    // The numbers as given; throws UsageError for an unreadable one.
    struct Fields
    {
        FieldValue msrp, capCost, down, tradeIn, rebates, term, residual, residualPct;
    };
    Fields read() const;

    // Steps 1 to 5: a step that stays throws Refused with its message; notices 3 and 5 are
    // warned of as they arise and added to the report's notices.
    static LeaseDeal RunSteps(const Fields& fields, Context& context, Report& report);

    // The results panel's first five rows: a value typed into a field shows as the field
    // shows it, a value a step works out through the step's mask.
    static std::vector<ShownRow> ShownRows(const Fields& fields, const LeaseDeal& deal);

private:
    NumberOption m_msrp;
    NumberOption m_capCost;
    NumberOption m_down;
    NumberOption m_tradeIn;
    NumberOption m_rebates;
    NumberOption m_term;
    NumberOption m_residual;
    NumberOption m_residualPct;
};

} // namespace quorvex::cli
