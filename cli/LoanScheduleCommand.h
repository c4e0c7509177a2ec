#pragma once
// quorvex-cli loan schedule: the loan of loan payment month by month, to the cent.

#include "Command.h"
#include "LoanExtraOptions.h"
#include "LoanPaymentOptions.h"

namespace quorvex::cli {

class LoanScheduleCommand : public Command
{
public:
    LoanScheduleCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    LoanPaymentOptions m_loan;
    bool m_totals = false;
    LoanExtraOptions m_extra;
};

} // namespace quorvex::cli
