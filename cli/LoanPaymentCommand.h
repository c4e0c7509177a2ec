#pragma once
// quorvex-cli loan payment: the Buying page's Monthly Payment calculator, and the loan as
// financed (fees, sales tax, trade-in) when any of those options is given.

#include "Command.h"
#include "LoanDealOptions.h"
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
    LoanDealOptions m_deal;
};

} // namespace quorvex::cli
