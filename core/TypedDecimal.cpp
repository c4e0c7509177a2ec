#include "TypedDecimal.h"

#include "Errors.h"
#include "FloatFaults.h"
#include "Utf8.h"

namespace quorvex {

std::optional<Decimal> TypedDecimal(const std::string& text, const NumSeparators& seps)
{
    const std::string kept = KeepNumText(text, seps).text;
    // Checked as ConvertNumText checks it, so that both read the same texts.
    ConvertNumText(kept, seps);
    return DecimalOfKeptText(kept, seps);
}

std::optional<Decimal> DecimalOfKeptText(const std::string& kept, const NumSeparators& seps)
{
    // An empty run on either side of the separator stands for 0, as ConvertNumText reads it.
    std::string sign;
    std::string digits = "0";
    int decimals = -1; // none until the separator
    for (std::size_t pos = 0; pos < kept.size();) {
        const Utf8Char ch = DecodeUtf8At(kept, pos);
        if (ch.codePoint == seps.decimal) {
            digits += '.';
            decimals = 0;
        } else if (kept[pos] == '+' || kept[pos] == '-') {
            sign = kept[pos];
        } else if (decimals < Decimal::kMaxScale) {
            digits += kept[pos];
            decimals += decimals >= 0 ? 1 : 0;
        }
        pos += ch.length;
    }
    if (decimals == 0) {
        digits += '0';
    }
    try {
        return Decimal::Parse(sign + digits);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

} // namespace quorvex
