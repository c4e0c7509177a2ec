#include "LoanAffordCommand.h"

#include "CliErrors.h"
#include "OptionGiven.h"

#include "core/DealVocabulary.h"
#include "core/LoanCalculators.h"
#include "core/Masks.h"

namespace quorvex::cli {

LoanAffordCommand::LoanAffordCommand()
    : Command({"loan", "afford"}, "Price of the vehicle a monthly payment can buy"),
      m_monthly("--monthly", "Monthly payment you can afford (required)"),
      m_length("Length of the loan in whole years (or give --months)"),
      m_rate(OptionName(keys::kRate),
             "Annual interest rate in percent (required; 0 for a 0 % loan)", "P"),
      m_down(OptionName(keys::kDown), "Down payment")
{}

void LoanAffordCommand::addCommandOptions(CLI::App& app)
{
    m_monthly.addTo(app);
    m_length.addTo(app);
    m_rateOption = m_rate.addTo(app);
    m_down.addTo(app);
}

Report LoanAffordCommand::compute(Context&)
{
    const FieldValue monthly = m_monthly.read();
    const LoanLengthOptions::Length length = m_length.read();
    const FieldValue rate = m_rate.read();
    const FieldValue down = m_down.read();

    // The page's checks in its order; the rate given as 0 is entered (a 0 % loan).
    const auto missing = MissingAffordableInput(
        monthly.value, LoanLengthOptions::YearsField(length), IsGiven(m_rateOption) ? 1.0 : 0.0);
    if (missing) {
        throw Refused(NoticeText(*missing));
    }
    const double vehiclePrice =
        AffordablePrice(length.months, monthly.value, rate.value, down.value);

    Report report;
    report.addValue("monthlyPayment", monthly.value);
    report.addValue("months", length.months);
    report.addValue("annualRate", rate.value);
    report.addValue("downPayment", down.value);
    report.add("vehiclePrice", "The Price of the vehicle you can afford is", vehiclePrice,
               masks::kMoney);
    return report;
}

} // namespace quorvex::cli
