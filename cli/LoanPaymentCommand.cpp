#include "LoanPaymentCommand.h"

#include "core/FloatFaults.h"
#include "core/Loan.h"

namespace quorvex::cli {

namespace {

constexpr char kMoneyMask[] = ",##0.00";

} // namespace

LoanPaymentCommand::LoanPaymentCommand()
    : Command({"loan", "payment"}, "Monthly payment and total cost of a loan")
{}

void LoanPaymentCommand::addCommandOptions(CLI::App& app)
{
    m_loan.addTo(app);
}

Report LoanPaymentCommand::compute(Context&)
{
    const LoanTerms loan = m_loan.read();
    const double monthlyPayment =
        CalcPayment(loan.months, 12, loan.amountFinanced, loan.annualRate);
    // From the unrounded payment.
    const double totalCost =
        fp::ToDouble(static_cast<fp::Extended>(loan.months) * monthlyPayment + loan.downPayment);

    Report report;
    report.values = {
        {"price", loan.price},
        {"downPayment", loan.downPayment},
        {"months", loan.months},
        {"annualRate", loan.annualRate},
        {"amountFinanced", loan.amountFinanced},
        {"monthlyPayment", monthlyPayment},
        {"totalCost", totalCost},
    };
    report.shown = {
        {"amountFinanced", "", ShownText::Masked(kMoneyMask, loan.amountFinanced)},
        {"monthlyPayment", "Monthly Payment", ShownText::Masked(kMoneyMask, monthlyPayment)},
        {"totalCost", "Total Cost", ShownText::Masked(kMoneyMask, totalCost)},
    };
    return report;
}

} // namespace quorvex::cli
