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
    CLI::Option* m_totals = nullptr; // read from its option: a batch line starts from nothing
    LoanExtraOptions m_extra;
};

} // namespace quorvex::cli
