#include "MileageOptions.h"

#include "MoneyRows.h"

#include "core/DealVocabulary.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

MileageOptions::MileageOptions()
    : m_expected(OptionName(keys::kMilesPerYear), "Miles you expect to drive a year", "MILES"),
      m_allowed(OptionName(keys::kAllowedMilesPerYear), "Miles a year the lease allows", "MILES"),
      m_rate(OptionName(keys::kExcessRate), "Charge per mile beyond the allowance")
{}

void MileageOptions::addTo(CLI::App& app)
{
    m_expectedOption = m_expected.addTo(app);
    CLI::Option* allowed = m_allowed.addTo(app);
    CLI::Option* rate = m_rate.addTo(app);
    // A charge needs all three; any one alone is a mistake, not a lease without one.
    m_expectedOption->needs(allowed)->needs(rate);
    allowed->needs(m_expectedOption);
    rate->needs(m_expectedOption);
}

bool MileageOptions::given() const
{
    return m_expectedOption != nullptr && m_expectedOption->count() > 0;
}

std::optional<MileageTerms> MileageOptions::read() const
{
    if (!given()) {
        return std::nullopt;
    }
    return MileageTerms{ExactOf(m_expected.read()), ExactOf(m_allowed.read()),
                        ExactOf(m_rate.read())};
}

} // namespace quorvex::cli
