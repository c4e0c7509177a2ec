#include "LoanDealOptions.h"

#include "MoneyRows.h"
#include "NumberArgs.h"

#include "core/DealVocabulary.h"
#include "core/Masks.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace quorvex::cli {

LoanDealOptions::LoanDealOptions()
    : m_fees(OptionName(keys::kFees),
             "Documentation, title and registration fees (financed unless --fees-paid)"),
      m_taxRate(OptionName(keys::kTaxRate),
                "Sales tax rate on the price, in percent (financed unless --tax-paid)", "P")
{}

void LoanDealOptions::addTo(CLI::App& app)
{
    CLI::Option* fees = m_fees.addTo(app);
    CLI::Option* taxRate = m_taxRate.addTo(app);
    m_tradeIn.addTo(app);
    CLI::Option* tradeInValue = app.get_option(OptionName(keys::kTradeInValue));
    m_options = {fees, taxRate, tradeInValue, app.get_option(OptionName(keys::kTradeInOwed))};
    m_feesPaid =
        AddFlag(app, OptionName(keys::kFeesPaid), ("The fees are paid at signing, not financed"))
            ->needs(fees);
    m_taxPaid =
        AddFlag(app, OptionName(keys::kTaxPaid), ("The sales tax is paid at signing, not financed"))
            ->needs(taxRate);
    m_taxTradeInCredit = AddFlag(app, OptionName(keys::kTaxTradeInCredit),
                                 ("The tax is on the price less the trade-in's value"))
                             ->needs(taxRate)
                             ->needs(tradeInValue);
    m_options.insert(m_options.end(), {m_feesPaid, m_taxPaid, m_taxTradeInCredit});
}

bool LoanDealOptions::given() const
{
    return std::any_of(m_options.begin(), m_options.end(),
                       [](const CLI::Option* option) { return option->count() > 0; });
}

LoanDealTerms LoanDealOptions::read(const LoanTerms& loan) const
{
    LoanDealTerms t;
    t.price = loan.typedPrice.decimal();
    t.cashDown = loan.typedDown.decimal();
    const TradeInOptions::Asked tradeIn = m_tradeIn.read();
    t.tradeInValue = tradeIn.value;
    t.tradeInOwed = tradeIn.owed;
    t.fees = ExactOf(m_fees.read());
    t.feesPaid = FlagSet(m_feesPaid);
    t.taxRate = ExactOf(m_taxRate.read());
    t.taxTradeInCredit = FlagSet(m_taxTradeInCredit);
    t.taxPaid = FlagSet(m_taxPaid);
    t.annualRate = loan.typedRate.decimal();
    t.months = loan.months;
    return t;
}

Report LoanDealOptions::report(const LoanDealTerms& t, const LoanDeal& d)
{
    Report report;
    report.addValue("price", t.price.ToDouble());
    report.addValue("downPayment", t.cashDown.ToDouble());
    report.addValue("months", t.months);
    report.addValue("annualRate", t.annualRate.ToDouble());
    AddMoneyValue(report, "tradeInValue", d.tradeIn.value);
    AddMoneyValue(report, "tradeInOwed", d.tradeIn.owed);
    if (d.tradeIn.value != 0 || d.tradeIn.owed != 0) {
        AddMoney(report, "tradeInEquity", "Trade-in Equity", d.tradeIn.equity);
    } else {
        AddMoneyValue(report, "tradeInEquity", d.tradeIn.equity);
    }
    AddMoneyValue(report, "fees", t.fees.Cents());
    report.addValue("taxRate", t.taxRate.ToDouble());
    AddMoneyValue(report, "taxableAmount", d.taxableAmount);
    AddMoney(report, "salesTax", "Sales Tax", d.salesTax);
    AddMoney(report, "amountFinanced", "Amount Financed", d.amountFinanced);
    AddMoney(report, "paidAtSigning", "Paid at Signing", d.paidAtSigning);
    AddMoney(report, "monthlyPayment", "Monthly Payment", d.payment);
    AddMoneyValue(report, "totalPayments", d.totalPayments);
    AddMoney(report, "totalInterest", "Total Interest", d.totalInterest);
    AddMoney(report, "totalCost", "Total Cost", d.totalCost);
    return report;
}

} // namespace quorvex::cli
