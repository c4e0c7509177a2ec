#include "TradeInOptions.h"

#include "MoneyRows.h"

#include "core/DealVocabulary.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace quorvex::cli {

TradeInOptions::TradeInOptions()
    : m_value(OptionName(keys::kTradeInValue), "What the dealer gives for your trade-in"),
      m_owed(OptionName(keys::kTradeInOwed),
             "What is still owed on the trade-in (its loan's payoff)")
{}

void TradeInOptions::addTo(CLI::App& app, const std::string& excluded)
{
    m_valueOption = m_value.addTo(app);
    m_owedOption = m_owed.addTo(app);
    m_owedOption->needs(m_valueOption);
    if (!excluded.empty()) {
        if (CLI::Option* credit = app.get_option_no_throw(excluded)) {
            m_valueOption->excludes(credit);
            m_owedOption->excludes(credit);
        }
    }
}

bool TradeInOptions::given() const
{
    return m_valueOption != nullptr && (m_valueOption->count() > 0 || m_owedOption->count() > 0);
}

double TradeInOptions::Asked::credit() const
{
    return std::max(0.0, (value - owed).ToDouble());
}

TradeInOptions::Asked TradeInOptions::read() const
{
    Asked asked;
    if (given()) {
        asked.value = ExactOf(m_value.read());
        asked.owed = ExactOf(m_owed.read());
    }
    return asked;
}

} // namespace quorvex::cli
