#pragma once
// quorvex-cli lease: the lease wizard's six steps and Calculate.

#include "Command.h"
#include "NumberArgs.h"

namespace quorvex::cli {

class LeaseCommand : public Command
{
public:
    LeaseCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    NumberOption m_msrp;
    NumberOption m_capCost;
    NumberOption m_down;
    NumberOption m_tradeIn;
    NumberOption m_rebates;
    NumberOption m_term;
    NumberOption m_residual;
    NumberOption m_residualPct;
    NumberOption m_moneyFactor;
    NumberOption m_rate;
};

} // namespace quorvex::cli
