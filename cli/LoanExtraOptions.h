#pragma once
// Extra payments on quorvex-cli loan schedule: --extra N every month and a lump sum --lump N
// --at-month M, both to the principal. The schedule then ends early, and gives the payoff
// month, the months and the interest saved against the loan as agreed, in exact cents.

#include "Command.h"
#include "LoanPaymentOptions.h"
#include "NumberArgs.h"

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

class LoanExtraOptions
{
public:
    LoanExtraOptions();

    void addTo(CLI::App& app);
    bool given() const;

    // The schedule with the extras; UsageError for an unreadable number, refused as the core
    // refuses the extras or the schedule.
    Report report(const LoanTerms& loan) const;

private:
    NumberOption m_extra;
    NumberOption m_lump;
    NumberOption m_atMonth;
    CLI::Option* m_extraOption = nullptr;
    CLI::Option* m_lumpOption = nullptr;
};

} // namespace quorvex::cli
