#include "LeaseFeeOptions.h"

#include "MoneyRows.h"
#include "NumberArgs.h"

#include "core/DealVocabulary.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace quorvex::cli {

LeaseFeeOptions::LeaseFeeOptions()
    : m_acquisition(OptionName(keys::kAcquisitionFee), "The lessor's acquisition (bank) fee"),
      m_doc(OptionName(keys::kDocFee), "The dealer's documentation fee"),
      m_disposition(OptionName(keys::kDispositionFee), "The fee due when the vehicle is returned")
{}

void LeaseFeeOptions::addTo(CLI::App& app, CLI::Option* taxRate)
{
    m_options = {m_acquisition.addTo(app), m_doc.addTo(app), m_disposition.addTo(app)};
    m_capitalize = AddFlag(app, OptionName(keys::kCapitalizeFees),
                           ("The acquisition and doc fees are added to "
                            "the capitalized cost instead of being paid "
                            "at signing"));
    m_taxed =
        AddFlag(app, OptionName(keys::kTaxFees), ("The fees are taxed at the sales tax rate"));
    if (taxRate != nullptr) {
        m_taxed->needs(taxRate);
    }
    m_noFirstPayment = AddFlag(app, OptionName(keys::kNoFirstPaymentAtSigning),
                               ("The first payment is not due at signing (the payments start "
                                "a month later)"));
    m_options.insert(m_options.end(), {m_capitalize, m_taxed, m_noFirstPayment});
}

bool LeaseFeeOptions::given() const
{
    return std::any_of(m_options.begin(), m_options.end(),
                       [](const CLI::Option* option) { return option->count() > 0; });
}

LeaseFeeOptions::Asked LeaseFeeOptions::read() const
{
    Asked asked;
    asked.acquisition = ExactOf(m_acquisition.read());
    asked.doc = ExactOf(m_doc.read());
    asked.disposition = ExactOf(m_disposition.read());
    asked.capitalize = FlagSet(m_capitalize);
    asked.taxed = FlagSet(m_taxed);
    asked.firstPaymentAtSigning = !FlagSet(m_noFirstPayment);
    return asked;
}

} // namespace quorvex::cli
