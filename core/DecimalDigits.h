#pragma once
// The decimal digits that number text and cents are made from: a double's magnitude written
// with 18 significant digits, rounded half away from zero to a number of decimals, and
// grouped in threes. Shared so that an amount in cents and the same amount shown through a
// mask are always the same figure.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

inline constexpr int kSignificantDigits = 18;

// A finite magnitude as d0.d1d2...d17 × 10^exponent, its exact binary value rounded to
// 18 significant digits (to nearest, ties to even).
struct Decimal18
{
    std::array<char, kSignificantDigits> digits{};
    int exponent = 0;

    // The digit at index i (worth 10^(exponent - i)), '0' beyond the 18 held.
    char DigitAt(std::int64_t i) const
    {
        return i >= 0 && i < kSignificantDigits ? digits[static_cast<std::size_t>(i)] : '0';
    }
};

Decimal18 ToDecimal18(double magnitude);

// Adds one unit in the last place of a digit string; returns false when it carries out of
// the first digit (the string is then all zeros).
bool IncrementDigits(std::string& digits);

// The magnitude rounded half away from zero to the given number of decimals, judged on its
// 18 digits, as the digit string of magnitude × 10^decimals (at least decimals + 1 digits,
// may begin with zeros).
std::string RoundToDecimals(const Decimal18& d, std::size_t decimals);

// Integer digits with the grouping symbol between groups of three counted from the right;
// unchanged when there is no grouping symbol.
std::string GroupDigits(std::string_view intDigits, const std::optional<char32_t>& thousandSep);
// The same, added to the end of out.
void AppendGroupedDigits(std::string& out, std::string_view intDigits,
                         const std::optional<char32_t>& thousandSep);

} // namespace quorvex
