#pragma once
// quorvex-cli lease: the lease wizard's six steps and Calculate, with sales tax on request,
// and the whole offer (fees, deposits, mileage, trade-in) when any of its options is given.

#include "Command.h"
#include "LeaseDealOptions.h"
#include "LeaseTaxOptions.h"
#include "LeaseWholeDeal.h"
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
    LeaseWholeDealOptions m_whole;
};

} // namespace quorvex::cli
