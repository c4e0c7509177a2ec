#include "LoanPaymentCommand.h"

#include "MoneyRows.h"

#include "core/Cents.h"
#include "core/LoanCalculators.h"
#include "core/Masks.h"

namespace quorvex::cli {

namespace {

// A line shown only when it holds money; its value always, so that json and csv keep one
// shape whatever options are given.
void AddLine(Report& report, std::string key, std::string caption, std::int64_t cents)
{
    if (cents != 0) {
        AddMoney(report, std::move(key), std::move(caption), cents);
    } else {
        AddMoneyValue(report, std::move(key), cents);
    }
}

void AddDealRows(Report& report, const DealReading& reading, const LoanResult& loan)
{
    const LoanDeal& d = loan.deal;
    AddMoneyValue(report, "tradeInValue", d.tradeIn.value);
    AddMoneyValue(report, "tradeInOwed", d.tradeIn.owed);
    if (d.tradeIn.value != 0 || d.tradeIn.owed != 0) {
        AddMoney(report, "tradeInEquity", "Trade-in Equity", d.tradeIn.equity);
    } else {
        AddMoneyValue(report, "tradeInEquity", d.tradeIn.equity);
    }
    AddMoneyValue(report, "fees", loan.terms.fees.Cents());
    report.addValue("taxRate", reading.number(keys::kTaxRate));
    AddMoneyValue(report, "taxableAmount", d.taxableAmount);
    AddLine(report, "salesTax", "Sales Tax", d.salesTax);
    // The calculator's amount, the price less the down payment, until the deal changes it.
    const bool plain = d.amountFinanced == (loan.terms.price - loan.terms.cashDown).Cents();
    const double amount =
        plain ? AmountFinanced(reading.number(keys::kPrice), reading.number(keys::kDown))
              : FromCents(d.amountFinanced);
    report.add("amountFinanced", plain ? "" : "Amount Financed", amount,
               ShownText::masked(masks::kMoney, amount));
    AddLine(report, "paidAtSigning", "Paid at Signing", d.paidAtSigning);
}

// The calculator's figures by its rule, then the schedule's, side by side.
void AddTotalRows(Report& report, const LoanResult& loan)
{
    report.add("monthlyPayment", "Monthly Payment", loan.calculatorPayment, masks::kMoney);
    report.add("totalCost", "Total Cost", loan.calculatorTotalCost, masks::kMoney);
    report.add("totalInterest", "Total Interest", loan.calculatorTotalInterest, masks::kMoney);
    AddMoney(report, "totalPayments", "Total of Payments", loan.deal.totalPayments);
    AddMoney(report, "financeCharge", "Finance Charge", loan.deal.totalInterest);
    AddMoney(report, "totalSalePrice", "Total Sale Price", loan.deal.totalCost);
}

void AddImpliedRows(Report& report, const DealReading& reading, const LoanImplied& implied)
{
    AddMoney(report, "quotedPayment", "Quoted Payment", reading.decimal(keys::kPayment).Cents());
    AddDecimal(report, "apr", "APR (%)", implied.apr, masks::kRate);
    if (implied.markup) {
        const LoanRateMarkup& m = *implied.markup;
        AddDecimal(report, "buyRate", "Buy Rate (%)", m.buyRate, masks::kRate);
        AddMoney(report, "buyRatePayment", "Payment at the Buy Rate", m.buyRatePayment);
        AddDecimal(report, "markupRate", "Markup (points)", m.points, masks::kRate);
        AddMoney(report, "markupCost", "Markup Cost over the Loan", m.cost);
    }
}

void AddPayoffRows(Report& report, const DealReading& reading, const LoanPayoff& p)
{
    AddMoneyValue(report, "extraMonthly", reading.decimal(keys::kExtra).Cents());
    AddMoneyValue(report, "lumpSum", reading.decimal(keys::kLump).Cents());
    report.addValue("lumpMonth", reading.whole(keys::kAtMonth));
    report.add("payoffMonth", "Paid Off in Month", p.payoffMonth,
               ShownText::fixed(std::to_string(p.payoffMonth)));
    report.add("monthsSaved", "Months Saved", p.monthsSaved,
               ShownText::fixed(std::to_string(p.monthsSaved)));
    AddMoney(report, "interestSaved", "Interest Saved", p.interestSaved);
}

} // namespace

LoanPaymentCommand::LoanPaymentCommand()
    : DealCommand(DealKind::Loan, "Monthly payment and total cost of a loan")
{}

Report LoanPaymentCommand::view(const DealReading& reading, const DealResult& result,
                                const Context&) const
{
    const LoanResult& loan = *result.loan;
    Report report;
    report.addValue("price", reading.number(keys::kPrice));
    report.addValue("downPayment", reading.number(keys::kDown));
    report.addValue("months", loan.months);
    report.addValue("annualRate", reading.given(keys::kRate) ? reading.number(keys::kRate)
                                                             : loan.terms.annualRate.ToDouble());
    if (!loan.financed()) {
        // The calculator's figures alone: its inputs have no schedule (a negative length).
        const double amount =
            AmountFinanced(reading.number(keys::kPrice), reading.number(keys::kDown));
        report.add("amountFinanced", "", amount, masks::kMoney);
        report.add("monthlyPayment", "Monthly Payment", loan.calculatorPayment, masks::kMoney);
        report.add("totalCost", "Total Cost", loan.calculatorTotalCost, masks::kMoney);
        report.add("totalInterest", "Total Interest", loan.calculatorTotalInterest, masks::kMoney);
        return report;
    }
    AddDealRows(report, reading, loan);
    AddTotalRows(report, loan);
    if (loan.implied) {
        AddImpliedRows(report, reading, *loan.implied);
    }
    if (loan.payoff) {
        AddPayoffRows(report, reading, *loan.payoff);
    }
    return report;
}

} // namespace quorvex::cli
