#include "LeaseFeeOptions.h"

#include "DealFigures.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace quorvex::cli {

LeaseFeeOptions::LeaseFeeOptions()
    : m_acquisition("--acquisition-fee", "The lessor's acquisition (bank) fee"),
      m_doc("--doc-fee", "The dealer's documentation fee"),
      m_disposition("--disposition-fee", "The fee due when the vehicle is returned")
{}

void LeaseFeeOptions::addTo(CLI::App& app, CLI::Option* taxRate)
{
    m_options = {m_acquisition.addTo(app), m_doc.addTo(app), m_disposition.addTo(app)};
    m_options.push_back(app.add_flag("--capitalize-fees", m_capitalize,
                                     "The acquisition and doc fees are added to the capitalized "
                                     "cost instead of being paid at signing"));
    CLI::Option* taxed =
        app.add_flag("--tax-fees", m_taxed, "The fees are taxed at the sales tax rate");
    if (taxRate != nullptr) {
        taxed->needs(taxRate);
    }
    m_options.push_back(taxed);
    m_options.push_back(app.add_flag("--no-first-payment-at-signing", m_noFirstPayment,
                                     "The first payment is not due at signing (the payments "
                                     "start a month later)"));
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
    asked.capitalize = m_capitalize;
    asked.taxed = m_taxed;
    asked.firstPaymentAtSigning = !m_noFirstPayment;
    return asked;
}

} // namespace quorvex::cli
