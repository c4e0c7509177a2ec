// The figures and series of quorvex-cli compare.

#include "CompareReport.h"
#include "LeaseDealTermsOf.h"
#include "MoneyRows.h"
#include "TableReport.h"

#include "core/LeaseOrBuy.h"
#include "core/Masks.h"

#include <algorithm>

namespace quorvex::cli {

const char* CheaperName(Cheaper cheaper)
{
    switch (cheaper) {
    case Cheaper::Leasing:
        return "leasing";
    case Cheaper::Buying:
        return "buying";
    case Cheaper::Neither:
        break;
    }
    return "neither";
}

const char* CheaperText(Cheaper cheaper)
{
    switch (cheaper) {
    case Cheaper::Leasing:
        return "Leasing";
    case Cheaper::Buying:
        return "Buying";
    case Cheaper::Neither:
        break;
    }
    return "Neither: both cost the same";
}

bool CountsCashCost(const CashRate& cashRate)
{
    return cashRate.percent != Decimal();
}

void AddCashCostRows(Report& report, const CashRate& cashRate, const LeaseOrBuy& compared)
{
    if (!CountsCashCost(cashRate)) {
        return;
    }
    report.add("cashRate", "Cash Would Earn (% a Year)", cashRate.percent.ToDouble(), "");
    AddMoney(report, "leasingCashCost", "Leasing Cost of Cash", compared.leasingCashCost);
    AddMoney(report, "buyingCashCost", "Buying Cost of Cash", compared.buyingCashCost);
}

void AddTurningRateRows(Report& report, const TurningLoanRate& turning)
{
    constexpr const char* kCaption = "Loan Rate where the Verdict Turns (%)";
    if (turning.buyingDearerAtZero) {
        report.add("verdictTurns", kCaption, std::string("buying-dearer-at-zero"),
                   ShownText::fixed("None: buying dearer at 0 %"));
        return;
    }
    if (turning.beyondHighest) {
        // Buying costs no more at any rate searched: the rate that turns it is above them.
        report.add("verdictTurns", kCaption, std::string("beyond-highest"),
                   ShownText::fixed("Above " + std::to_string(kHighestTurningRate)));
        return;
    }
    report.addValue("verdictTurns", std::string("at-rate"));
    report.add("turningLoanRate", kCaption, turning.rate.ToDouble(), "#0.00");
}

Report CompareReport(Report report, const LeaseBasics& basics, const WholeDealAsked& asked,
                     const PurchaseAsked& purchase)
{
    const LeaseDealTerms lease = LeaseDealTermsOf(basics, asked);
    const LoanDealTerms loan =
        PurchaseOfLease(lease, purchase.loanRate, purchase.loanMonths, purchase.loanDown);
    const LeaseOrBuy r = Refusing([&] {
        return CompareLeaseOrBuy(lease, loan, purchase.horizonMonths, purchase.resaleValue,
                                 purchase.cashRate);
    });

    report.add("horizonMonths", "Horizon (Months)", r.horizonMonths,
               ShownText::masked(masks::kMonths, r.horizonMonths));
    AddMoney(report, "resaleValue", "Resale Value at the Horizon", r.resaleValue);
    report.addValue("termMonths", lease.termMonths);
    AddMoney(report, "leasePayment", "Lease Payment", r.lease.basePayment);
    if (basics.tax && basics.tax->method == TaxMethod::Monthly) {
        AddMoney(report, "paymentWithTax", "Lease Payment with Tax", r.lease.monthlyPayment);
    }
    AddMoney(report, "dueAtSigning", "Lease Due at Signing", r.lease.dueAtSigning.total);
    AddMoney(report, "leasingCost", "Leasing Cost", r.leasingCost);
    report.addValue("price", loan.price.ToDouble());
    report.addValue("downPayment", loan.cashDown.ToDouble());
    report.addValue("months", loan.months);
    report.addValue("annualRate", loan.annualRate.ToDouble());
    AddMoney(report, "amountFinanced", "Loan Amount Financed", r.loan.amountFinanced);
    AddMoney(report, "monthlyPayment", "Loan Monthly Payment", r.loan.payment);
    AddMoney(report, "paidAtSigning", "Loan Paid at Signing", r.loan.paidAtSigning);
    AddMoney(report, "paymentsToHorizon", "Loan Payments to the Horizon", r.paymentsToHorizon);
    AddMoney(report, "balanceAtHorizon", "Loan Balance at the Horizon", r.balanceAtHorizon);
    AddMoney(report, "buyingCost", "Buying Cost", r.buyingCost);
    AddCashCostRows(report, purchase.cashRate, r);
    AddMoney(report, "difference", "Buying Cost less Leasing Cost", r.difference);
    report.add("cheaper", "Cheaper", std::string(CheaperName(r.cheaper)),
               ShownText::fixed(CheaperText(r.cheaper)));
    AddMoney(report, "breakEvenResaleValue", "Break-even Resale Value", r.breakEvenResale);
    if (CountsCashCost(purchase.cashRate)) {
        AddTurningRateRows(report, Refusing([&] {
                               return LoanRateWhereVerdictTurns(lease, loan, purchase.horizonMonths,
                                                                purchase.resaleValue,
                                                                purchase.cashRate);
                           }));
    }

    ReportTable table;
    table.key = "series";
    table.columns = {{"month", "Month", false},
                     {"leasingCumulative", "Leasing", true},
                     {"buyingCumulative", "Buying", true}};
    const std::size_t months = std::max(r.leasingCumulative.size(), r.buyingCumulative.size());
    for (std::size_t i = 0; i < months; ++i) {
        TableCells row{static_cast<std::int64_t>(i), std::nullopt, std::nullopt};
        if (i < r.leasingCumulative.size()) {
            row[1] = r.leasingCumulative[i];
        }
        if (i < r.buyingCumulative.size()) {
            row[2] = r.buyingCumulative[i];
        }
        table.rows.push_back(std::move(row));
    }
    table.inText = false;
    AttachTable(report, std::move(table));
    return report;
}

} // namespace quorvex::cli
