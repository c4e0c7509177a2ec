#pragma once
// quorvex-cli loan afford: the Buying page's Affordable Vehicle calculator.

#include "Command.h"
#include "LoanLengthOptions.h"
#include "NumberArgs.h"

namespace quorvex::cli {

class LoanAffordCommand : public Command
{
public:
    LoanAffordCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    NumberOption m_monthly;
    LoanLengthOptions m_length;
    NumberOption m_rate;
    NumberOption m_down;
    CLI::Option* m_rateOption = nullptr;
};

} // namespace quorvex::cli
