#include "JsonDecimal.h"

#include "core/Errors.h"
#include "core/FloatFaults.h"

#include <algorithm>
#include <cstdlib>

namespace quorvex::cli {

Decimal JsonNumberDecimal(const std::string& text)
{
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    // An exponent beyond a billion is as far beyond any Decimal as a larger one.
    constexpr long long kFar = 1000000000;
    long long exponent = 0;
    if (e != std::string::npos) {
        exponent = std::clamp(std::strtoll(text.c_str() + e + 1, nullptr, 10), -kFar, kFar);
    }

    // The mantissa's digits, and how many of them are decimals once the exponent is applied.
    const bool negative = mantissa.starts_with('-');
    std::string digits;
    long long decimals = 0;
    bool point = false;
    for (const char c : mantissa) {
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            decimals += point ? 1 : 0;
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos) {
        return Decimal();
    }
    decimals -= exponent;
    // Zeros past the last digit are no decimals; a negative count is zeros before the point.
    while (decimals > 0 && digits.back() == '0') {
        digits.pop_back();
        --decimals;
    }
    if (decimals > Decimal::kMaxScale) {
        throw EConvertError("'" + text + "' has more than " + std::to_string(Decimal::kMaxScale) +
                            " decimals");
    }
    if (decimals < 0) {
        // More zeros than any Decimal holds are refused before they are written out.
        if (-decimals > 40) {
            throw EOverflow();
        }
        digits.append(static_cast<std::size_t>(-decimals), '0');
        decimals = 0;
    }
    const auto scale = static_cast<std::size_t>(decimals);
    if (digits.size() <= scale) {
        digits.insert(0, scale + 1 - digits.size(), '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - scale, 1, '.');
    }
    return Decimal::Parse((negative ? "-" : "") + digits);
}

} // namespace quorvex::cli
