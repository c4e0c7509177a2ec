#include "LoanPaymentCommand.h"

#include "core/LoanCalculators.h"
#include "core/Masks.h"

namespace quorvex::cli {

LoanPaymentCommand::LoanPaymentCommand()
    : Command({"loan", "payment"}, "Monthly payment and total cost of a loan")
{}

void LoanPaymentCommand::addCommandOptions(CLI::App& app)
{
    m_loan.addTo(app);
    m_deal.addTo(app);
}

Report LoanPaymentCommand::compute(Context&)
{
    const LoanTerms loan = m_loan.read();
    if (m_deal.given()) {
        return LoanDealOptions::report(m_deal.read(loan));
    }
    const double monthlyPayment = MonthlyPayment(loan.months, loan.amountFinanced, loan.annualRate);
    const double totalCost = TotalCost(loan.months, monthlyPayment, loan.downPayment);
    const double totalInterest = TotalInterest(loan.months, monthlyPayment, loan.amountFinanced);

    Report report;
    report.addValue("price", loan.price);
    report.addValue("downPayment", loan.downPayment);
    report.addValue("months", loan.months);
    report.addValue("annualRate", loan.annualRate);
    report.add("amountFinanced", "", loan.amountFinanced, masks::kMoney);
    report.add("monthlyPayment", "Monthly Payment", monthlyPayment, masks::kMoney);
    report.add("totalCost", "Total Cost", totalCost, masks::kMoney);
    report.add("totalInterest", "Total Interest", totalInterest, masks::kMoney);
    return report;
}

} // namespace quorvex::cli
