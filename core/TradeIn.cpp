#include "TradeIn.h"

#include "Cents.h"
#include "DealRefused.h"

namespace quorvex {

TradeInEquity CalcTradeInEquity(const Decimal& value, const Decimal& owed)
{
    if (value.IsNegative()) {
        throw EDealRefused("The trade-in value cannot be negative.");
    }
    if (owed.IsNegative()) {
        throw EDealRefused("The amount owed on the trade-in cannot be negative.");
    }
    TradeInEquity t;
    t.value = value.Cents();
    t.owed = owed.Cents();
    t.equity = SubCents(t.value, t.owed);
    t.credit = t.equity > 0 ? t.equity : 0;
    t.shortfall = t.equity < 0 ? -t.equity : 0;
    return t;
}

} // namespace quorvex
