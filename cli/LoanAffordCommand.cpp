#include "LoanAffordCommand.h"

#include "CliErrors.h"

#include "core/LoanCalculators.h"
#include "core/Masks.h"

namespace quorvex::cli {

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

    if (const auto missing = MissingAffordableInput(monthly.value, years.value, rate.value)) {
        throw Refused(NoticeText(*missing));
    }
    const std::int32_t months = LoanMonths(years.asInt());
    const double vehiclePrice = AffordablePrice(months, monthly.value, rate.value, down.value);

    Report report;
    report.addValue("monthlyPayment", monthly.value);
    report.addValue("months", months);
    report.addValue("annualRate", rate.value);
    report.addValue("downPayment", down.value);
    report.add("vehiclePrice", "The Price of the vehicle you can afford is", vehiclePrice,
               masks::kMoney);
    return report;
}

} // namespace quorvex::cli
