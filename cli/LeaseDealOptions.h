#pragma once
// The lease inputs of the wizard's first five steps (MSRP to residual value), for quorvex-cli
// compare: their options, the steps passed in the wizard's order, and their rows.

#include "Command.h"
#include "NumberArgs.h"

#include "core/LeaseSteps.h"

namespace quorvex::cli {

// The results panel's text of a step's row. A value given as an option shows as its field
// would show it.
ShownText RowText(const LeaseRow& row);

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

    // The deal that steps 1 to 5 set, and the rows they show.
    struct Passed
    {
        LeaseDeal deal;
        LeaseRow msrp, capCost, capCostReduction, termMonths, residualValue;
    };
    // A step that stays throws Refused with its message; notices are warned of as they
    // arise and added to the report's notices.
    static Passed runSteps(const Fields& fields, Context& context, Report& report);
    // One step of a command's own, handled the same way; gives its row.
    static LeaseRow take(const LeaseStep& step, Context& context, Report& report);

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
