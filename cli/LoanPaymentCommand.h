#pragma once
// quorvex-cli loan payment: the Buying page's Monthly Payment calculator.

#include "Command.h"
#include "NumberArgs.h"

namespace quorvex::cli {

class LoanPaymentCommand : public Command
{
public:
    LoanPaymentCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    NumberOption m_price;
    NumberOption m_down;
    NumberOption m_years;
    NumberOption m_rate;
};

} // namespace quorvex::cli
