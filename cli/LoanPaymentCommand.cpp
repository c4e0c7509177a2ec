#include "LoanPaymentCommand.h"

#include "CliErrors.h"

#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/Loan.h"
#include "core/LoanMessages.h"

namespace quorvex::cli {

namespace {

constexpr char kMoneyMask[] = ",##0.00";

} // namespace

LoanPaymentCommand::LoanPaymentCommand()
    : Command({"loan", "payment"}, "Monthly payment and total cost of a loan"),
      m_price("--price", "Price of the vehicle (required)"), m_down("--down", "Down payment"),
      m_years("--years", "Length of the loan in whole years (required)", "YEARS"),
      m_rate("--rate", "Annual interest rate in percent (required)", "P")
{}

void LoanPaymentCommand::addCommandOptions(CLI::App& app)
{
    for (NumberOption* option : {&m_price, &m_down, &m_years, &m_rate}) {
        option->addTo(app);
    }
}

Report LoanPaymentCommand::compute(Context&)
{
    const FieldValue price = m_price.read();
    const FieldValue down = m_down.read();
    const FieldValue years = m_years.read();
    const FieldValue rate = m_rate.read();

    // The page's checks, in its order; a down payment of 0 is a valid one.
    if (price.value == 0) {
        throw Refused(loan_messages::kPriceMissing);
    }
    if (years.value == 0) {
        throw Refused(loan_messages::kYearsMissing);
    }
    if (rate.value == 0) {
        throw Refused(loan_messages::kRateMissing);
    }
    const double amountFinanced = fp::ToDouble(fp::Extended{price.value} - down.value);
    const std::int32_t months = SaturatingMul(years.AsInt(), 12);
    const double monthlyPayment = CalcPayment(months, 12, amountFinanced, rate.value);
    // From the unrounded payment.
    const double totalCost =
        fp::ToDouble(static_cast<fp::Extended>(months) * monthlyPayment + down.value);

    Report report;
    report.values = {
        {"price", price.value},
        {"downPayment", down.value},
        {"months", months},
        {"annualRate", rate.value},
        {"amountFinanced", amountFinanced},
        {"monthlyPayment", monthlyPayment},
        {"totalCost", totalCost},
    };
    report.shown = {
        {"amountFinanced", "", ShownText::Masked(kMoneyMask, amountFinanced)},
        {"monthlyPayment", "Monthly Payment", ShownText::Masked(kMoneyMask, monthlyPayment)},
        {"totalCost", "Total Cost", ShownText::Masked(kMoneyMask, totalCost)},
    };
    return report;
}

} // namespace quorvex::cli
