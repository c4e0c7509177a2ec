#pragma once
// quorvex-cli loan implied: the APR a dealer's quoted loan payment implies, and with the
// lender's buy rate the dealer's markup and what it costs over the loan.

#include "Command.h"
#include "LoanDealOptions.h"
#include "NumberArgs.h"

namespace CLI {
class Option;
}

namespace quorvex::cli {

class LoanImpliedCommand : public Command
{
public:
    LoanImpliedCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    NumberOption m_price;
    NumberOption m_down;
    NumberOption m_years;
    NumberOption m_months;
    NumberOption m_payment;
    NumberOption m_buyRate;
    LoanDealOptions m_deal;
    CLI::Option* m_monthsOption = nullptr;
    CLI::Option* m_buyRateOption = nullptr;
};

} // namespace quorvex::cli
