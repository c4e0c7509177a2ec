#pragma once
// A trade-in against what is still owed on it. The equity above the payoff is a credit that
// reduces what is capitalized or financed; a shortfall (negative equity) is added to it, as
// dealers roll an old loan into the new deal. Both are shown as their own line, so that the
// buyer sees what the old loan adds (the FTC's and the CFPB's consumer guides on negative
// equity warn of it being folded into the new deal unseen).

#include "Decimal.h"

#include <cstdint>

namespace quorvex {

struct TradeInEquity
{
    std::int64_t value = 0;     // cents, as are the others
    std::int64_t owed = 0;      // the payoff of the loan on it
    std::int64_t equity = 0;    // value − owed, negative for a shortfall
    std::int64_t credit = 0;    // max(equity, 0): a reduction
    std::int64_t shortfall = 0; // max(−equity, 0): added to the amount capitalized or financed
};

// Both amounts are taken to the cent. EDealRefused for a negative value or payoff.
TradeInEquity CalcTradeInEquity(const Decimal& value, const Decimal& owed);

} // namespace quorvex
