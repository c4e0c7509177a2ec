#pragma once
// quorvex-cli lease implied: the money factor a quoted monthly payment implies for a lease,
// and its markup over the lender's buy rate.

#include "Command.h"
#include "LeaseDealOptions.h"
#include "NumberArgs.h"

namespace CLI {
class Option;
}

namespace quorvex::cli {

class LeaseImpliedCommand : public Command
{
public:
    LeaseImpliedCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    LeaseDealOptions m_deal;
    NumberOption m_payment;
    NumberOption m_taxRate;
    bool m_paymentIncludesTax = false;
    NumberOption m_buyRate;
    CLI::Option* m_taxRateOption = nullptr;
    CLI::Option* m_buyRateOption = nullptr;
};

} // namespace quorvex::cli
