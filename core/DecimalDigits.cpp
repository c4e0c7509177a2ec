#include "DecimalDigits.h"

#include "FloatChars.h"
#include "NumText.h"

#include <algorithm>
#include <charconv>

namespace quorvex {

Decimal18 ToDecimal18(double magnitude)
{
    // "d.ddddddddddddddddde-ddd" at most.
    std::array<char, 32> buf{};
    const auto written =
        ToCharsScientific(buf.data(), buf.data() + buf.size(), magnitude, kSignificantDigits - 1);
    Decimal18 d;
    d.digits[0] = buf[0];
    for (std::size_t i = 1; i < d.digits.size(); ++i) {
        d.digits[i] = buf[i + 1];
    }
    const char* exp = buf.data() + kSignificantDigits + 2; // past "e"
    if (*exp == '+') {
        ++exp; // from_chars reads a '-' but not a '+'
    }
    std::from_chars(exp, written.ptr, d.exponent);
    return d;
}

bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

std::string RoundToDecimals(const Decimal18& d, std::size_t decimals)
{
    const std::int64_t lowPlace = -static_cast<std::int64_t>(decimals);
    const std::int64_t highPlace = std::max(d.exponent, 0);
    std::string digits;
    digits.reserve(static_cast<std::size_t>(highPlace - lowPlace + 2));
    // The digit for place p (worth 10^p) is at index exponent - p.
    for (std::int64_t place = highPlace; place >= lowPlace; --place) {
        digits += d.DigitAt(d.exponent - place);
    }
    if (d.DigitAt(d.exponent - (lowPlace - 1)) >= '5' && !IncrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
    }
    return digits;
}

std::string GroupDigits(std::string_view intDigits, const std::optional<char32_t>& thousandSep)
{
    if (!thousandSep) {
        return std::string(intDigits);
    }
    const std::string sep = Utf8(*thousandSep);
    std::string out;
    for (std::size_t i = 0; i < intDigits.size(); ++i) {
        if (i > 0 && (intDigits.size() - i) % 3 == 0) {
            out += sep;
        }
        out += intDigits[i];
    }
    return out;
}

} // namespace quorvex
