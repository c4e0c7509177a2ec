#pragma once
// quorvex-cli compare: leasing the vehicle against buying it with a loan, over a horizon: what
// each costs until then, which is cheaper, the resale value at which both cost the same, and
// both costs month by month.

#include "Command.h"
#include "CompareReport.h"
#include "LeaseDealOptions.h"
#include "LeaseTaxOptions.h"
#include "LeaseWholeDeal.h"
#include "NumberArgs.h"

namespace CLI {
class Option;
}

namespace quorvex::cli {

class CompareCommand : public Command
{
public:
    CompareCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    LeaseDealOptions m_deal;
    NumberOption m_moneyFactor;
    NumberOption m_rate;
    LeaseTaxOptions m_tax;
    LeaseWholeDealOptions m_whole;
    NumberOption m_loanRate;
    NumberOption m_loanMonths;
    NumberOption m_loanYears;
    NumberOption m_loanDown;
    NumberOption m_horizon;
    NumberOption m_resale;
    NumberOption m_cashRate;
    CLI::Option* m_loanMonthsOption = nullptr;
    CLI::Option* m_loanYearsOption = nullptr;
    CLI::Option* m_loanDownOption = nullptr;
    CLI::Option* m_horizonOption = nullptr;
    CLI::Option* m_resaleOption = nullptr;
    CLI::Option* m_cashRateOption = nullptr;
};

} // namespace quorvex::cli
