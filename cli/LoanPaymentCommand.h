#pragma once
// quorvex-cli loan payment: the Buying page's Monthly Payment calculator.

#include "Command.h"
#include "LoanPaymentOptions.h"

namespace quorvex::cli {

class LoanPaymentCommand : public Command
{
public:
    LoanPaymentCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    LoanPaymentOptions m_loan;
};

} // namespace quorvex::cli
