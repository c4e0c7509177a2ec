#include "LeaseTaxOptions.h"

#include "LeaseDealOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace quorvex::cli {

namespace {

constexpr char kMoneyMask[] = ",##0.00";

void Set(Report& report, const std::string& key, ReportValue::Value value)
{
    const auto it = std::find_if(report.values.begin(), report.values.end(),
                                 [&](const ReportValue& v) { return v.key == key; });
    if (it != report.values.end()) {
        it->value = std::move(value);
    } else {
        report.values.push_back({key, std::move(value)});
    }
}

void SetShown(Report& report, const std::string& key, const std::string& caption, ShownText text)
{
    const auto it = std::find_if(report.shown.begin(), report.shown.end(),
                                 [&](const ShownRow& row) { return row.key == key; });
    if (it != report.shown.end()) {
        it->text = std::move(text);
    } else {
        report.shown.push_back({key, caption, std::move(text)});
    }
}

void SetMoney(Report& report, const std::string& key, const std::string& caption, double value)
{
    Set(report, key, value);
    SetShown(report, key, caption, ShownText::Masked(kMoneyMask, value));
}

} // namespace

LeaseTaxOptions::LeaseTaxOptions()
    : m_rate("--tax-rate", "Sales tax rate in percent (sales tax is not included without it)", "P")
{}

void LeaseTaxOptions::addTo(CLI::App& app)
{
    m_rateOption = m_rate.addTo(app);
    m_methodOption =
        app.add_option("--tax-method", m_method,
                       "How the tax is paid: on each payment (the default), on all payments "
                       "at signing, or added to the capitalized cost")
            ->type_name("monthly|upfront|capitalized")
            ->check(CLI::IsMember({"monthly", "upfront", "capitalized"}).description(""))
            ->needs(m_rateOption);
    app.add_flag("--tax-reduction", m_taxReduction,
                 "The capitalized cost reduction is taxed too, at signing")
        ->needs(m_rateOption);
}

std::optional<LeaseTaxOptions::Asked> LeaseTaxOptions::read() const
{
    if (m_rateOption == nullptr || m_rateOption->count() == 0) {
        return std::nullopt;
    }
    Asked asked;
    asked.rate = m_rate.read();
    asked.method = TaxMethodFromName(m_method).value_or(TaxMethod::Monthly);
    asked.taxReduction = m_taxReduction;
    return asked;
}

void LeaseTaxOptions::AddTo(Report& report, const Asked& asked, const LeaseDeal& deal,
                            double moneyFactor)
{
    const LeaseTax tax =
        CalcLeaseTax(asked.method, asked.rate.value, asked.taxReduction, deal.capCost,
                     deal.capCostReduction, deal.residualValue, moneyFactor, deal.termMonths);
    const std::string method(TaxMethodName(asked.method));
    SetShown(report, "salesTax", "", ShownText::MaskedWith("", asked.rate.value, "% " + method));
    Set(report, "taxMethod", method);
    Set(report, "taxRate", asked.rate.value);
    switch (asked.method) {
    case TaxMethod::Monthly:
        SetMoney(report, "monthlyTax", "Monthly Sales Tax", *tax.monthlyTax);
        SetMoney(report, "paymentWithTax", "Payment with Tax", *tax.paymentWithTax);
        break;
    case TaxMethod::Upfront:
        break;
    case TaxMethod::Capitalized:
        SetMoney(report, "taxCapitalized", "Tax Capitalized", *tax.taxCapitalized);
        // The deal is now the one with the tax in its capitalized cost.
        Set(report, "netCapCost", tax.capitalized->netCapCost);
        SetShown(report, "netCapCost", "Net Cap Cost with Tax",
                 ShownText::Masked(kMoneyMask, tax.capitalized->netCapCost));
        SetMoney(report, "depreciationFee", "", tax.capitalized->depreciationFee);
        SetMoney(report, "financeFee", "", tax.capitalized->financeFee);
        SetMoney(report, "leasePayment", "", tax.capitalized->leasePayment);
        break;
    }
    if (tax.taxDueAtSigning) {
        SetMoney(report, "taxDueAtSigning", "Tax Due at Signing", *tax.taxDueAtSigning);
    }
}

} // namespace quorvex::cli
