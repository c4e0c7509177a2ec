#include "Extended.h"

#include "ExtendedRound.h"

#include <bit>
#include <cstring>
#include <utility>

namespace quorvex::fp {

namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietNaN = 0xc000000000000000;

// A finite non-zero value as sig · 2^exp with the significand's top bit set.
struct Unpacked
{
    bool negative = false;
    int exp = 0;
    std::uint64_t sig = 0;
};

Unpacked Unpack(const Extended& x)
{
    Unpacked u;
    u.negative = x.IsNegative();
    const int biased = x.SignExponent() & Extended::kMaxExponent;
    u.sig = x.Significand();
    // A denormal has the exponent of the least normal, without the integer bit.
    u.exp = (biased == 0 ? 1 : biased) - Extended::kBias - 63;
    const int shift = std::countl_zero(u.sig);
    u.sig <<= shift;
    u.exp -= shift;
    return u;
}

Extended Zero(bool negative)
{
    return Extended::FromBits(negative ? 0x8000 : 0, 0);
}

// |a| < |b|, both finite and non-zero.
bool MagnitudeBelow(const Unpacked& a, const Unpacked& b)
{
    return a.exp != b.exp ? a.exp < b.exp : a.sig < b.sig;
}

// m >> shift, with any bit shifted out kept in the lowest bit, so that rounding still sees it.
Wide ShiftRightJamming(Wide m, int shift)
{
    if (shift <= 0) {
        return m;
    }
    if (shift >= 128) {
        return m != 0 ? 1 : 0;
    }
    const Wide lost = m & ((Wide{1} << shift) - 1);
    return (m >> shift) | (lost != 0 ? 1 : 0);
}

// Addition of finite non-zero values; subtract flips b's sign.
Extended AddFinite(Unpacked a, Unpacked b)
{
    if (MagnitudeBelow(a, b)) {
        std::swap(a, b);
    }
    // 62 spare bits above and below keep a carry and the bits a subtraction needs exact.
    const Wide big = Wide{a.sig} << 62;
    const Wide small = ShiftRightJamming(Wide{b.sig} << 62, a.exp - b.exp);
    if (a.negative == b.negative) {
        return RoundPack(a.negative, a.exp - 62, big + small, false);
    }
    const Wide difference = big - small;
    if (difference == 0) {
        return Zero(false); // x − x is +0 when rounding to nearest
    }
    return RoundPack(a.negative, a.exp - 62, difference, false);
}

Extended Add(const Extended& a, const Extended& b, bool subtract)
{
    const bool bNegative = b.IsNegative() != subtract;
    if (a.IsNaN() || b.IsNaN()) {
        return Extended::NaN();
    }
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && a.IsNegative() != bNegative) {
            return Extended::NaN();
        }
        return a.IsInf() ? a : Extended::Infinity(bNegative);
    }
    if (b.IsZero()) {
        return a.IsZero() ? Zero(a.IsNegative() && bNegative) : a;
    }
    if (a.IsZero()) {
        return subtract ? -b : b;
    }
    Unpacked ub = Unpack(b);
    ub.negative = bNegative;
    return AddFinite(Unpack(a), ub);
}

} // namespace

Extended RoundPack(bool negative, int exp, Wide m, bool sticky)
{
    if (m == 0) {
        return Zero(negative); // a sticky bit alone is far below the least denormal
    }
    // Top bit to bit 127: the significand is then the high half, value ≈ sig · 2^(exp + 64).
    const int lead = std::countl_zero(static_cast<std::uint64_t>(m >> 64));
    const int shift = lead < 64 ? lead : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
    m <<= shift;
    exp -= shift;
    int biased = exp + 64 + 63 + Extended::kBias;
    if (biased >= Extended::kMaxExponent) {
        return Extended::Infinity(negative);
    }
    if (biased < 1) {
        // Gradual underflow: the significand loses bits at the bottom, rounded once.
        m = ShiftRightJamming(m, 1 - biased);
        biased = 0;
    }
    std::uint64_t sig = static_cast<std::uint64_t>(m >> 64);
    const std::uint64_t rest = static_cast<std::uint64_t>(m);
    const bool roundBit = (rest >> 63) != 0;
    const bool below = (rest << 1) != 0 || sticky;
    if (roundBit && (below || (sig & 1) != 0)) {
        ++sig;
        if (sig == 0) {
            sig = kIntegerBit;
            ++biased;
        } else if (biased == 0 && sig == kIntegerBit) {
            biased = 1; // a denormal rounded up to the least normal
        }
    }
    if (biased >= Extended::kMaxExponent) {
        return Extended::Infinity(negative);
    }
    if (sig == 0) {
        return Zero(negative);
    }
    return Extended::FromBits(
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | static_cast<unsigned>(biased)), sig);
}

Extended::Extended(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
        *this = fraction != 0 ? NaN() : Infinity(negative);
        return;
    }
    if (biased == 0 && fraction == 0) {
        *this = Zero(negative);
        return;
    }
    if (biased != 0) {
        // A normal double: its fields move over as they are.
        *this =
            FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biased - 1023 + kBias)),
                     kIntegerBit | (fraction << 11));
        return;
    }
    // value = sig · 2^exp exactly; a subnormal double has no hidden bit.
    const std::uint64_t sig = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exp = (biased == 0 ? 1 : biased) - 1023 - 52;
    *this = RoundPack(negative, exp, sig, false);
}

Extended::Extended(std::int64_t value)
{
    if (value == 0) {
        return;
    }
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : value;
    *this = RoundPack(negative, 0, magnitude, false);
}

Extended Extended::Infinity(bool negative)
{
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent),
                    kIntegerBit);
}

Extended Extended::NaN()
{
    return FromBits(kMaxExponent, kQuietNaN);
}

Extended Extended::Max()
{
    return FromBits(kMaxExponent - 1, ~std::uint64_t{0});
}

bool Extended::IsNaN() const
{
    return !IsFinite() && (m_significand << 1) != 0;
}

bool Extended::IsInf() const
{
    return !IsFinite() && (m_significand << 1) == 0;
}

Extended Extended::operator-() const
{
    return FromBits(static_cast<std::uint16_t>(m_signExponent ^ 0x8000), m_significand);
}

Extended& Extended::operator+=(const Extended& other)
{
    return *this = Add(*this, other, false);
}

Extended& Extended::operator-=(const Extended& other)
{
    return *this = Add(*this, other, true);
}

Extended& Extended::operator*=(const Extended& other)
{
    const bool negative = IsNegative() != other.IsNegative();
    if (IsNaN() || other.IsNaN() || (IsInf() && other.IsZero()) || (IsZero() && other.IsInf())) {
        return *this = NaN();
    }
    if (IsInf() || other.IsInf()) {
        return *this = Infinity(negative);
    }
    if (IsZero() || other.IsZero()) {
        return *this = Zero(negative);
    }
    const Unpacked a = Unpack(*this);
    const Unpacked b = Unpack(other);
    return *this = RoundPack(negative, a.exp + b.exp, Wide{a.sig} * b.sig, false);
}

Extended& Extended::operator/=(const Extended& other)
{
    const bool negative = IsNegative() != other.IsNegative();
    if (IsNaN() || other.IsNaN() || (IsInf() && other.IsInf()) || (IsZero() && other.IsZero())) {
        return *this = NaN();
    }
    if (IsInf() || other.IsZero()) {
        return *this = Infinity(negative);
    }
    if (IsZero() || other.IsInf()) {
        return *this = Zero(negative);
    }
    const Unpacked a = Unpack(*this);
    const Unpacked b = Unpack(other);
    // sig_a · 2^64 ÷ sig_b has 64 or 65 bits; two more from the remainder by long division
    // (one divide in all: it is the slow step), and a sticky bit for what is left.
    const Wide numerator = Wide{a.sig} << 64;
    Wide q = numerator / b.sig;
    Wide remainder = numerator - q * b.sig;
    for (int bit = 0; bit < 2; ++bit) {
        remainder <<= 1;
        q <<= 1;
        if (remainder >= b.sig) {
            remainder -= b.sig;
            q |= 1;
        }
    }
    return *this = RoundPack(negative, a.exp - b.exp - 66, q, remainder != 0);
}

bool operator==(const Extended& a, const Extended& b)
{
    if (a.IsNaN() || b.IsNaN()) {
        return false;
    }
    if (a.IsZero() && b.IsZero()) {
        return true; // +0 == -0
    }
    return a.m_signExponent == b.m_signExponent && a.m_significand == b.m_significand;
}

bool operator<(const Extended& a, const Extended& b)
{
    if (a.IsNaN() || b.IsNaN() || (a.IsZero() && b.IsZero())) {
        return false;
    }
    // The encoding orders magnitudes: exponent, then significand.
    const auto magnitude = [](const Extended& x) {
        return (Wide{static_cast<unsigned>(x.BiasedExponent())} << 64) | x.m_significand;
    };
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative();
    }
    return a.IsNegative() ? magnitude(b) < magnitude(a) : magnitude(a) < magnitude(b);
}

double ToDoubleRounded(const Extended& x)
{
    double out = 0;
    std::uint64_t bits = 0;
    if (x.IsNaN()) {
        out = __builtin_nan("");
        return out;
    }
    const std::uint64_t sign = x.IsNegative() ? std::uint64_t{1} << 63 : 0;
    if (x.IsZero() || x.IsInf()) {
        bits = sign | (x.IsInf() ? std::uint64_t{0x7ff} << 52 : 0);
        std::memcpy(&out, &bits, sizeof out);
        return out;
    }
    const Unpacked u = Unpack(x);
    // The double's biased exponent when normal; below 1, a subnormal with fewer bits.
    const int biased = u.exp + 63 + 1023;
    if (biased >= 0x7ff) {
        bits = sign | (std::uint64_t{0x7ff} << 52);
    } else {
        // Keep 53 bits (fewer for a subnormal); the rest decides the rounding.
        const int drop = biased >= 1 ? 11 : 11 + 1 - biased;
        const Wide m = ShiftRightJamming(Wide{u.sig} << 64, drop);
        std::uint64_t keep = static_cast<std::uint64_t>(m >> 64);
        const std::uint64_t rest = static_cast<std::uint64_t>(m);
        if ((rest >> 63) != 0 && ((rest << 1) != 0 || (keep & 1) != 0)) {
            ++keep;
        }
        // The hidden bit adds into the exponent field, so a carry out of the significand
        // moves to the next binade (or to infinity) by itself.
        const std::uint64_t exponentField = biased >= 1 ? std::uint64_t(biased - 1) << 52 : 0;
        bits = sign | (exponentField + keep);
    }
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

Extended Abs(const Extended& x)
{
    return x.IsNegative() ? -x : x;
}

Extended Round(const Extended& x)
{
    if (!x.IsFinite() || x.IsZero()) {
        return x;
    }
    const Unpacked u = Unpack(x);
    if (u.exp >= 0) {
        return x; // already an integer
    }
    if (u.exp < -64) {
        return Zero(x.IsNegative()); // below one half
    }
    // Add one half at the units' place, then drop the fraction.
    const int fractionBits = -u.exp;
    Wide m = Wide{u.sig} + (Wide{1} << (fractionBits - 1));
    m &= ~((Wide{1} << fractionBits) - 1);
    return RoundPack(u.negative, u.exp, m, false);
}

std::int64_t TruncToInt64(const Extended& x)
{
    if (!x.IsFinite() || x.IsZero()) {
        return 0;
    }
    const Unpacked u = Unpack(x);
    if (u.exp <= -64) {
        return 0;
    }
    const std::uint64_t magnitude = u.exp >= 0 ? u.sig << u.exp : u.sig >> -u.exp;
    return u.negative ? -static_cast<std::int64_t>(magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

} // namespace quorvex::fp
