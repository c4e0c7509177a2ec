#pragma once
// Multiple security deposits on a lease: --deposits N with --deposit-reduction F (the money
// factor's drop per deposit, which the lender states: no default) and --deposit-rounding
// (each deposit is the payment rounded up to it, 50 by default).

#include "NumberArgs.h"

#include "core/LeaseDeposits.h"

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

class DepositOptions
{
public:
    DepositOptions();

    void addTo(CLI::App& app);
    bool given() const;
    // No deposits when not given.
    DepositTerms read() const;

private:
    NumberOption m_count;
    NumberOption m_reduction;
    NumberOption m_rounding;
    CLI::Option* m_countOption = nullptr;
    CLI::Option* m_roundingOption = nullptr;
};

} // namespace quorvex::cli
