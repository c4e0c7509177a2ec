#include "DepositOptions.h"

#include "MoneyRows.h"

#include "core/DealVocabulary.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

DepositOptions::DepositOptions()
    : m_count(OptionName(keys::kDeposits), "Number of refundable security deposits", "N"),
      m_reduction(OptionName(keys::kDepositReduction),
                  "Money factor reduction per deposit (with --deposits)", "F"),
      m_rounding(OptionName(keys::kDepositRounding),
                 "Each deposit is the payment rounded up to this (50)")
{}

void DepositOptions::addTo(CLI::App& app)
{
    m_countOption = m_count.addTo(app);
    CLI::Option* reduction = m_reduction.addTo(app);
    m_roundingOption = m_rounding.addTo(app);
    m_countOption->needs(reduction);
    reduction->needs(m_countOption);
    m_roundingOption->needs(m_countOption);
}

bool DepositOptions::given() const
{
    return m_countOption != nullptr && m_countOption->count() > 0;
}

DepositTerms DepositOptions::read() const
{
    DepositTerms terms;
    if (!given()) {
        return terms;
    }
    terms.count = m_count.read().asInt();
    terms.reductionEach = ExactOf(m_reduction.read());
    if (m_roundingOption->count() > 0) {
        terms.rounding = ExactOf(m_rounding.read());
    }
    return terms;
}

} // namespace quorvex::cli
