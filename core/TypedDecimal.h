#pragma once
// The exact decimal of number text as a numeric field reads it (ParseNumText's rules: the
// sign, digits and decimal separator kept, grouping ignored), for the figures that must add
// up to the cent: "20,101" and "6.5" are exactly 20101 and 6.5, where their doubles are
// only near them.

#include "Decimal.h"
#include "NumText.h"

#include <optional>
#include <string>

namespace quorvex {

// The decimal of text that ParseNumText reads as a number. Decimals past Decimal::kMaxScale
// are dropped (nothing to any amount or rate); none when the digits are more than a Decimal
// holds (a number near 10^38 or above, which a double still holds). EConvertError when the
// text holds no number, as ParseNumText throws.
std::optional<Decimal> TypedDecimal(const std::string& text, const NumSeparators& seps);

// The same decimal of text that KeepNumText has kept and ConvertNumText has read, for a
// reader that has done both already.
std::optional<Decimal> DecimalOfKeptText(const std::string& kept, const NumSeparators& seps);

} // namespace quorvex
