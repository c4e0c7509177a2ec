#pragma once
// A trade-in with a loan still on it, for the lease and loan commands: --trade-in-value and
// --trade-in-owed. The equity above the payoff reduces what is capitalized or financed; a
// shortfall is added to it.

#include "NumberArgs.h"

#include "core/Decimal.h"

#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

class TradeInOptions
{
public:
    TradeInOptions();

    // Adds the two options; an option named excluded (a plain trade-in credit) cannot be
    // given with them.
    void addTo(CLI::App& app, const std::string& excluded = {});
    bool given() const;

    struct Asked
    {
        Decimal value;
        Decimal owed;
        // max(value − owed, 0): what the trade-in takes off before the deal is worked out.
        double credit() const;
    };
    // Zeros when not given; UsageError for an unreadable number.
    Asked read() const;

private:
    NumberOption m_value;
    NumberOption m_owed;
    CLI::Option* m_valueOption = nullptr;
    CLI::Option* m_owedOption = nullptr;
};

} // namespace quorvex::cli
