// The reports of quorvex-cli lease and lease implied.

#include "LeaseReport.h"

#include "CliErrors.h"
#include "CompareReport.h"
#include "LeaseDealOptions.h"
#include "MoneyRows.h"

#include "core/Cents.h"
#include "core/LeaseOrBuy.h"
#include "core/Masks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvex::cli {

namespace {

WholeDealShown ShownOf(const DealReading& reading)
{
    return {reading.given(keys::kTaxRate), reading.number(keys::kTaxRate),
            reading.given(keys::kTradeInValue) || reading.given(keys::kTradeInOwed)};
}

// The rows of the first five values, with the net capitalized cost (in json only).
void AddStepRows(Report& report, const LeaseResult& lease, double netCapCost)
{
    const LeaseDeal& deal = lease.steps;
    report.add("msrp", "MSRP", deal.msrp, RowText(lease.msrp));
    report.add("capCost", "Capitalized Cost", deal.capCost, RowText(lease.capCost));
    report.add("capCostReduction", "Cap Cost Reduction", deal.capCostReduction,
               RowText(lease.capCostReduction));
    report.addValue("netCapCost", netCapCost);
    report.add("termMonths", "Lease Term (Months)", deal.termMonths, RowText(lease.termMonths));
    report.add("residualValue", "Residual Value", deal.residualValue, RowText(lease.residualValue));
}

// The bare lease with its tax (and, when the tax is capitalized, the figures of the lease
// with the tax in its capitalized cost).
void AddTaxRows(Report& report, const LeaseTax& tax, double rate)
{
    const std::string method(TaxMethodName(tax.method));
    report.setShown("salesTax", "", ShownText::maskedWith("", rate, "% " + method));
    report.setValue("taxMethod", method);
    report.setValue("taxRate", rate);
    switch (tax.method) {
    case TaxMethod::Monthly:
        report.set("monthlyTax", "Monthly Sales Tax", *tax.monthlyTax, masks::kMoney);
        report.set("paymentWithTax", "Payment with Tax", *tax.paymentWithTax, masks::kMoney);
        break;
    case TaxMethod::Upfront:
        break;
    case TaxMethod::Capitalized:
        report.set("taxCapitalized", "Tax Capitalized", *tax.taxCapitalized, masks::kMoney);
        // Its net cost, in json only until now, is shown at the end.
        report.setValue("netCapCost", tax.capitalized->netCapCost);
        report.setShown("netCapCost", "Net Cap Cost with Tax",
                        ShownText::masked(masks::kMoney, tax.capitalized->netCapCost));
        report.set("depreciationFee", "", tax.capitalized->depreciationFee, masks::kMoney);
        report.set("financeFee", "", tax.capitalized->financeFee, masks::kMoney);
        report.set("leasePayment", "", tax.capitalized->leasePayment, masks::kMoney);
        break;
    }
    if (tax.taxDueAtSigning) {
        report.set("taxDueAtSigning", "Tax Due at Signing", *tax.taxDueAtSigning, masks::kMoney);
    }
}

// Lease or buy against a loan for the leased vehicle, as the window sets the two side by side.
void AddLeaseOrBuyRows(Report& report, const DealReading& reading, const LeaseResult& lease)
{
    if (!reading.given(keys::kLoanRate) || !reading.given(keys::kLoanMonths)) {
        throw Refused("Enter the loan's annual rate and length to buy the leased vehicle.");
    }
    std::optional<Decimal> down;
    if (reading.given(keys::kLoanDown)) {
        down = reading.decimal(keys::kLoanDown);
    }
    std::optional<std::int32_t> horizon;
    if (reading.given(keys::kHorizonMonths)) {
        horizon = reading.whole(keys::kHorizonMonths);
    }
    std::optional<Decimal> resale;
    if (reading.given(keys::kResaleValue)) {
        resale = reading.decimal(keys::kResaleValue);
    }
    CashRate cash;
    if (reading.given(keys::kCashRate)) {
        cash.percent = reading.decimal(keys::kCashRate);
    }
    const LoanDealTerms loan = PurchaseOfLease(lease.terms, reading.decimal(keys::kLoanRate),
                                               reading.whole(keys::kLoanMonths), down);
    const LeaseOrBuy r =
        Refusing([&] { return CompareLeaseOrBuy(lease.terms, loan, horizon, resale, cash); });
    report.add("horizonMonths", "Compared over (Months)", r.horizonMonths,
               ShownText::masked(masks::kMonths, r.horizonMonths));
    AddMoney(report, "resaleValue", "Resale Value then", r.resaleValue);
    AddMoney(report, "leasingCost", "Leasing Cost", r.leasingCost);
    AddMoney(report, "loanMonthlyPayment", "Loan Monthly Payment", r.loan.payment);
    AddMoney(report, "buyingCost", "Buying Cost", r.buyingCost);
    AddCashCostRows(report, cash, r);
    AddMoney(report, "difference", "Buying Cost less Leasing Cost", r.difference);
    report.add("cheaper", "Cheaper", std::string(CheaperName(r.cheaper)),
               ShownText::fixed(CheaperText(r.cheaper)));
    AddMoney(report, "breakEvenResaleValue", "Break-even Resale Value", r.breakEvenResale);
    if (CountsCashCost(cash)) {
        AddTurningRateRows(report, Refusing([&] {
                               return LoanRateWhereVerdictTurns(lease.terms, loan, horizon, resale,
                                                                cash);
                           }));
    }
}

// A lease quoted with its amount due at signing: the quote, the cash down worked out from it
// and what of the quote no cash down meets (in json and csv always; in text, as in the
// window, only when there is some, with a warning).
void AddDueQuoteRows(Report& report, const CashDownFromDue& quote)
{
    AddMoney(report, "quotedDueAtSigning",
             quote.includesTax ? "Quoted Due at Signing with Tax"
                               : "Quoted Due at Signing before Tax",
             quote.quoted);
    AddMoney(report, "cashDownFromDue", "Cash Down that Makes It Agree", quote.cashDown);
    if (quote.leftOver == 0) {
        AddMoneyValue(report, "dueLeftOver", 0);
        return;
    }
    AddMoney(report, "dueLeftOver", "Of the Quote, Met by No Cash Down", quote.leftOver);
    const NumSeparators plain;
    report.warnings.push_back(
        {"due-left-over", "No cash down gives the quoted amount due at signing to the cent: with " +
                              FormatCents(quote.cashDown, plain) + " down, " +
                              FormatCents(quote.leftOver, plain) + " of it is left over."});
}

} // namespace

Report LeaseReport(const DealReading& reading, const LeaseResult& lease)
{
    const LeaseDeal& deal = lease.steps;
    Report report;
    AddStepRows(report, lease, deal.netCapCost);
    report.add("moneyFactor", "Money Factor", deal.moneyFactor, RowText(*lease.moneyFactor));
    report.addShown("salesTax", "Sales Taxes", RowText(PassSalesTaxes().row));
    report.add("depreciationFee", "Depreciation Fee", deal.depreciationFee, masks::kMoney);
    report.add("financeFee", "Finance (Lease) Fee", deal.financeFee, masks::kMoney);
    report.add("leasePayment", "Monthly Lease Payment", deal.leasePayment, masks::kMoney);
    if (WholeDealGiven(reading)) {
        AddWholeDealRows(report, lease.terms, lease.whole, ShownOf(reading));
    } else if (lease.bareTax) {
        AddTaxRows(report, *lease.bareTax, reading.number(keys::kTaxRate));
    }
    // The months compared and the resale value alone are kept for a comparison with another
    // offer, which a command line has not got.
    if (LeaseOrBuyGiven(reading)) {
        AddLeaseOrBuyRows(report, reading, lease);
    }
    return report;
}

Report LeaseImpliedReport(const DealReading& reading, const LeaseResult& lease)
{
    const LeaseImplied& implied = *lease.implied;
    Report report;
    AddStepRows(report, lease, implied.netCapCost);
    const bool includesTax = reading.flag(keys::kPaymentIncludesTax);
    if (includesTax) {
        report.add("paymentWithTax", "Quoted Payment with Tax", reading.number(keys::kPayment),
                   masks::kMoney);
        report.add("taxRate", "Sales Tax Rate (%)", reading.number(keys::kTaxRate), "");
    }
    report.add("leasePayment", "Quoted Payment before Tax", lease.quotedBeforeTax, masks::kMoney);
    report.add("depreciationFee", "Depreciation Fee", implied.depreciationFee, masks::kMoney);
    report.add("impliedMoneyFactor", "Implied Money Factor", implied.moneyFactor,
               masks::kMoneyFactor);
    report.add("impliedRate", "Implied Annual Rate (%)", implied.rate, masks::kRate);
    if (implied.markup) {
        const MoneyFactorMarkup& m = *implied.markup;
        report.add("buyRate", "Buy Rate", m.buyRate, masks::kMoneyFactor);
        report.add("markup", "Markup", m.markup, masks::kMoneyFactor);
        report.add("markupRate", "Markup Rate (%)", m.markupRate, masks::kRate);
        report.add("markupCost", "Markup Cost over the Term", m.markupCost, masks::kMoney);
    }
    // A tax rate that is not the quote's is the whole deal's, as the core has it.
    if (WholeDealGiven(reading)) {
        AddImpliedWholeDealRows(report, lease.terms, lease.whole, ShownOf(reading));
    }
    if (lease.cashDownFromDue) {
        AddDueQuoteRows(report, *lease.cashDownFromDue);
    }
    // Bought instead, as the window compares a quoted lease: at the money factor it implies.
    if (LeaseOrBuyGiven(reading)) {
        AddLeaseOrBuyRows(report, reading, lease);
    }
    return report;
}

} // namespace quorvex::cli
