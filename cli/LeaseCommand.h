#pragma once
// quorvex-cli lease: the lease wizard's six steps and Calculate, with sales tax on request.

#include "Command.h"
#include "LeaseDealOptions.h"
#include "LeaseTaxOptions.h"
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
    LeaseDealOptions m_deal;
    NumberOption m_moneyFactor;
    NumberOption m_rate;
    LeaseTaxOptions m_tax;
};

} // namespace quorvex::cli
