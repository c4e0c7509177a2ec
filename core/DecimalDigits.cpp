#include "DecimalDigits.h"

#include "FloatChars.h"
#include "NumText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace quorvex {

namespace {

#ifdef __SIZEOF_INT128__
// A compiler's own 128-bit integers, where it has them (not on every 32-bit target: there
// the library's conversion serves alone).
__extension__ using Uint128 = unsigned __int128;

// 10^n for n up to 38, the most an unsigned 128-bit integer holds.
constexpr std::array<Uint128, 39> kPowersOfTen = [] {
    std::array<Uint128, 39> powers{};
    powers[0] = 1;
    for (std::size_t n = 1; n < powers.size(); ++n) {
        powers[n] = powers[n - 1] * 10;
    }
    return powers;
}();

constexpr int kMaxPower = 22; // 10^22 < 2^74: a 53-bit significand times it fits

// The magnitudes money and rates take (about 10^-5 to 2^53), in integers: the significand
// times the power of ten that leaves 18 digits before the point, shifted down by the power of
// two, rounded to nearest (ties to even) on the bits shifted out. Others go through the
// library's exact conversion. Both give the same digits; the integers take a fraction of the
// time.
std::optional<Decimal18> ExactDecimal18(double magnitude)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof magnitude);
    std::memcpy(&bits, &magnitude, sizeof bits);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased > 1075) {
        return std::nullopt; // zero, subnormal, or 2^53 and beyond (or negative)
    }
    const std::uint64_t significand =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    // 2^binary <= magnitude: the decimal exponent is floor(binary log10 2) or one more.
    const int binary = biased - 1023;
    int exponent = ((binary * 78913) >> 18) + 1;
    for (int attempt = 0; attempt < 2; ++attempt, --exponent) {
        const int power = kSignificantDigits - 1 - exponent;
        if (power < 0 || power > kMaxPower || shift > 127) {
            return std::nullopt;
        }
        const Uint128 scaled = significand * kPowersOfTen[static_cast<std::size_t>(power)];
        Uint128 kept = shift == 0 ? scaled : scaled >> shift;
        if (kept < kPowersOfTen[kSignificantDigits - 1]) {
            continue; // one digit short: the exponent is one less
        }
        if (shift > 0) {
            const Uint128 rest = scaled & ((Uint128{1} << shift) - 1);
            const Uint128 half = Uint128{1} << (shift - 1);
            if (rest > half || (rest == half && (kept & 1) != 0)) {
                ++kept;
            }
        }
        int shown = exponent;
        if (kept == kPowersOfTen[kSignificantDigits]) {
            kept /= 10;
            ++shown;
        }
        // Below 10^18: two halves of nine digits, written side by side.
        const auto digits = static_cast<std::uint64_t>(kept);
        auto high = static_cast<std::uint32_t>(digits / 1000000000U);
        auto low = static_cast<std::uint32_t>(digits % 1000000000U);
        Decimal18 d;
        for (std::size_t i = 9; i-- > 0;) {
            d.digits[i] = static_cast<char>('0' + high % 10);
            d.digits[i + 9] = static_cast<char>('0' + low % 10);
            high /= 10;
            low /= 10;
        }
        d.exponent = shown;
        return d;
    }
    return std::nullopt;
}
#else
std::optional<Decimal18> ExactDecimal18(double)
{
    return std::nullopt;
}
#endif

} // namespace

Decimal18 ToDecimal18(double magnitude)
{
    if (const std::optional<Decimal18> exact = ExactDecimal18(magnitude)) {
        return *exact;
    }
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

void AppendGroupedDigits(std::string& out, std::string_view intDigits,
                         const std::optional<char32_t>& thousandSep)
{
    if (!thousandSep) {
        out += intDigits;
        return;
    }
    // The first group (one to three digits), then a separator before each group of three.
    std::size_t first = intDigits.size() % 3;
    if (first == 0) {
        first = std::min<std::size_t>(3, intDigits.size());
    }
    out += intDigits.substr(0, first);
    for (std::size_t at = first; at < intDigits.size(); at += 3) {
        AppendUtf8(out, *thousandSep);
        out += intDigits.substr(at, 3);
    }
}

std::string GroupDigits(std::string_view intDigits, const std::optional<char32_t>& thousandSep)
{
    std::string out;
    AppendGroupedDigits(out, intDigits, thousandSep);
    return out;
}

} // namespace quorvex
