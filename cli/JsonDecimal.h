#pragma once
// The exact decimal of a number as JSON writes it ("-12.5", "2.5e3", "1E-2"), for the
// figures of a file that must add up to the cent: its double is only near it.

#include "core/Decimal.h"

#include <string>

namespace quorvex::cli {

// text is a valid JSON number. EConvertError when its value has more than
// Decimal::kMaxScale decimals that are not zeros, EOverflow when it has more digits than a
// Decimal holds.
Decimal JsonNumberDecimal(const std::string& text);

} // namespace quorvex::cli
