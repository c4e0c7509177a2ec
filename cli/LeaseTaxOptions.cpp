#include "LeaseTaxOptions.h"

#include "UsageText.h"

#include "core/LeaseSteps.h"
#include "core/Masks.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

LeaseTaxOptions::LeaseTaxOptions()
    : m_rate("--tax-rate", "Sales tax rate in percent (sales tax is not included without it)", "P")
{}

void LeaseTaxOptions::addTo(CLI::App& app)
{
    m_rateOption = m_rate.addTo(app);
    m_methodOption =
        app.add_option("--tax-method",
                       "How the tax is paid: on each payment (the default), on all payments "
                       "at signing, or added to the capitalized cost")
            ->type_name("monthly|upfront|capitalized")
            ->check(OneOf({"monthly", "upfront", "capitalized"}))
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
            ->needs(m_rateOption);
    static const std::string kTaxReduction =
        "The capitalized cost reduction is taxed too, at signing";
    m_taxReductionOption = app.add_flag("--tax-reduction", kTaxReduction)->needs(m_rateOption);
}

std::optional<LeaseTaxOptions::Asked> LeaseTaxOptions::read() const
{
    if (m_rateOption == nullptr || m_rateOption->count() == 0) {
        return std::nullopt;
    }
    Asked asked;
    asked.rate = m_rate.read();
    asked.method = TaxMethodFromName(GivenText(*m_methodOption)).value_or(TaxMethod::Monthly);
    asked.taxReduction = m_taxReductionOption->count() > 0;
    return asked;
}

void LeaseTaxOptions::addRows(Report& report, const Asked& asked, const LeaseDeal& deal)
{
    const LeaseTax tax =
        CalcLeaseTax(asked.method, asked.rate.value, asked.taxReduction, deal.capCost,
                     deal.capCostReduction, deal.residualValue, deal.moneyFactor, deal.termMonths);
    const std::string method(TaxMethodName(asked.method));
    report.setShown("salesTax", "", ShownText::maskedWith("", asked.rate.value, "% " + method));
    report.setValue("taxMethod", method);
    report.setValue("taxRate", asked.rate.value);
    switch (asked.method) {
    case TaxMethod::Monthly:
        report.set("monthlyTax", "Monthly Sales Tax", *tax.monthlyTax, masks::kMoney);
        report.set("paymentWithTax", "Payment with Tax", *tax.paymentWithTax, masks::kMoney);
        break;
    case TaxMethod::Upfront:
        break;
    case TaxMethod::Capitalized:
        report.set("taxCapitalized", "Tax Capitalized", *tax.taxCapitalized, masks::kMoney);
        // The deal is now the one with the tax in its capitalized cost; its net cost, in
        // json only until now, is shown at the end.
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

} // namespace quorvex::cli
