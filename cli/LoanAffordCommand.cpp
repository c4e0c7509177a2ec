#include "LoanAffordCommand.h"

#include "CliErrors.h"

#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/Loan.h"
#include "core/LoanMessages.h"

namespace quorvex::cli {

namespace {

constexpr char kMoneyMask[] = ",##0.00";

} // namespace

LoanAffordCommand::LoanAffordCommand()
    : Command({"loan", "afford"}, "Price of the vehicle a monthly payment can buy"),
      m_monthly("--monthly", "Monthly payment you can afford (required)"),
      m_years("--years", "Length of the loan in whole years (required)", "YEARS"),
      m_rate("--rate", "Annual interest rate in percent (required)", "P"),
      m_down("--down", "Down payment")
{}

void LoanAffordCommand::addCommandOptions(CLI::App& app)
{
    for (NumberOption* option : {&m_monthly, &m_years, &m_rate, &m_down}) {
        option->addTo(app);
    }
}

Report LoanAffordCommand::compute(Context&)
{
    const FieldValue monthly = m_monthly.read();
    const FieldValue years = m_years.read();
    const FieldValue rate = m_rate.read();
    const FieldValue down = m_down.read();

    if (monthly.value == 0) {
        throw Refused(loan_messages::kAffMonthlyMissing);
    }
    if (years.value == 0) {
        throw Refused(loan_messages::kAffYearsMissing);
    }
    if (rate.value == 0) {
        throw Refused(loan_messages::kAffRateMissing);
    }
    const std::int32_t months = SaturatingMul(years.AsInt(), 12);
    const double principal = CalcPrincipal(months, 12, monthly.value, rate.value);
    const double vehiclePrice = fp::ToDouble(fp::Extended{principal} + down.value);

    Report report;
    report.values = {
        {"monthlyPayment", monthly.value}, {"months", months},
        {"annualRate", rate.value},        {"downPayment", down.value},
        {"vehiclePrice", vehiclePrice},
    };
    report.shown = {
        {"vehiclePrice", "The Price of the vehicle you can afford is",
         ShownText::Masked(kMoneyMask, vehiclePrice)},
    };
    return report;
}

} // namespace quorvex::cli
