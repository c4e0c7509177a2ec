#include "LeaseTaxOptions.h"

#include "UsageText.h"

#include "core/DealVocabulary.h"
#include "core/LeaseSteps.h"
#include "core/Masks.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

namespace {

std::string TaxMethodChoices()
{
    std::string names;
    for (const std::string_view name : TaxMethodNames()) {
        names += (names.empty() ? "" : "|") + std::string(name);
    }
    return names;
}

} // namespace

LeaseTaxOptions::LeaseTaxOptions()
    : m_rate(OptionName(keys::kTaxRate),
             "Sales tax rate in percent (sales tax is not included without it)", "P")
{}

void LeaseTaxOptions::addTo(CLI::App& app)
{
    m_rateOption = m_rate.addTo(app);
    m_methodOption =
        app.add_option(OptionName(keys::kTaxMethod),
                       "How the tax is paid: on each payment (the default), on all payments "
                       "at signing, or added to the capitalized cost")
            ->type_name(TaxMethodChoices())
            ->check(
                OneOf(std::vector<std::string>(TaxMethodNames().begin(), TaxMethodNames().end())))
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
            ->needs(m_rateOption);
    static const std::string kTaxReduction =
        "The capitalized cost reduction is taxed too, at signing";
    m_taxReductionOption =
        app.add_flag(OptionName(keys::kTaxReduction), kTaxReduction)->needs(m_rateOption);
}

std::optional<LeaseTaxOptions::Asked> LeaseTaxOptions::read() const
{
    if (m_rateOption == nullptr || m_rateOption->count() == 0) {
        return std::nullopt;
    }
    Asked asked;
    asked.rate = m_rate.read();
    asked.method = TaxMethodFromName(GivenText(*m_methodOption)).value_or(TaxMethod::Monthly);
    asked.taxReduction = FlagSet(m_taxReductionOption);
    return asked;
}

} // namespace quorvex::cli
