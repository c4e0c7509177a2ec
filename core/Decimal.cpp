#include "Decimal.h"

#include "Errors.h"
#include "FloatChars.h"
#include "FloatFaults.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace quorvex {

namespace {

using Mantissa = Decimal::Mantissa;

Mantissa CheckedMul(Mantissa a, Mantissa b)
{
    Mantissa out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        throw EOverflow();
    }
    return out;
}

Mantissa CheckedAdd(Mantissa a, Mantissa b)
{
    Mantissa out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        throw EOverflow();
    }
    return out;
}

Mantissa CheckedSub(Mantissa a, Mantissa b)
{
    Mantissa out = 0;
    if (__builtin_sub_overflow(a, b, &out)) {
        throw EOverflow();
    }
    return out;
}

// 10^n for 0 <= n <= 38 (the largest power of ten below 2^127).
Mantissa Pow10(int n)
{
    if (n < 0 || n > 38) {
        throw EOverflow();
    }
    Mantissa p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// The quotient n ÷ d rounded half away from zero; d is not zero.
Mantissa DivRound(Mantissa n, Mantissa d)
{
    Mantissa q = n / d;
    const Mantissa r = n % d;
    const Mantissa absR = r < 0 ? -r : r;
    const Mantissa absD = d < 0 ? -d : d;
    // 2|r| >= |d| without forming 2|r|, which could overflow.
    if (absR >= absD - absR) {
        q = CheckedAdd(q, (n < 0) != (d < 0) ? -1 : 1);
    }
    return q;
}

// A count of decimals asked for: 0 to kMaxScale, or the values could not be compared.
void CheckDecimals(int decimals)
{
    if (decimals < 0 || decimals > Decimal::kMaxScale) {
        throw EInvalidOp();
    }
}

// Both mantissas at the larger scale.
std::pair<Mantissa, Mantissa> Aligned(const Decimal& a, const Decimal& b, int& scale)
{
    scale = std::max(a.scale(), b.scale());
    return {CheckedMul(a.mantissa(), Pow10(scale - a.scale())),
            CheckedMul(b.mantissa(), Pow10(scale - b.scale()))};
}

} // namespace

Decimal Decimal::Parse(std::string_view text)
{
    const auto invalid = [&] {
        return EConvertError("'" + std::string(text) + "' is not a valid decimal number");
    };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // The first 18 digits cannot overflow 64 bits: gathered there, the rest checked.
    std::uint64_t head = 0;
    int headDigits = 0;
    std::optional<Mantissa> m;
    int scale = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            throw invalid();
        }
        anyDigit = true;
        if (point) {
            if (scale == kMaxScale) {
                throw invalid();
            }
            ++scale;
        }
        const int digit = c - '0';
        if (!m && headDigits < 18) {
            head = head * 10 + static_cast<std::uint64_t>(digit);
            ++headDigits;
            continue;
        }
        // Built negative when the sign says so, so that the most negative value fits too.
        if (!m) {
            m = negative ? -static_cast<Mantissa>(head) : static_cast<Mantissa>(head);
        }
        m = CheckedAdd(CheckedMul(*m, 10), negative ? -digit : digit);
    }
    if (!anyDigit) {
        throw invalid();
    }
    if (!m) {
        m = negative ? -static_cast<Mantissa>(head) : static_cast<Mantissa>(head);
    }
    return Decimal(*m, scale);
}

Decimal Decimal::FromCents(std::int64_t cents)
{
    return Decimal(cents, 2);
}

Decimal Decimal::FromInt(std::int64_t value)
{
    return Decimal(value, 0);
}

Decimal Decimal::FromDouble(double value)
{
    if (!std::isfinite(value)) {
        throw EInvalidOp();
    }
    // The shortest fixed text that reads back as the same double; 1e308 needs 309 digits.
    std::array<char, 400> buf{};
    const auto written = ToCharsFixed(buf.data(), buf.data() + buf.size(), value);
    std::string_view text(buf.data(), static_cast<std::size_t>(written.ptr - buf.data()));
    // Decimals past kMaxScale (only values below 10^-13 have them) are dropped: they are
    // nothing to any amount or rate.
    const std::size_t pointAt = text.find('.');
    if (pointAt != std::string_view::npos && text.size() - pointAt - 1 > kMaxScale) {
        text = text.substr(0, pointAt + 1 + kMaxScale);
    }
    return Parse(text);
}

Decimal Decimal::operator+(const Decimal& other) const
{
    int scale = 0;
    const auto [a, b] = Aligned(*this, other, scale);
    return Decimal(CheckedAdd(a, b), scale);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    int scale = 0;
    const auto [a, b] = Aligned(*this, other, scale);
    return Decimal(CheckedSub(a, b), scale);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    Mantissa m = CheckedMul(m_mantissa, other.m_mantissa);
    int scale = m_scale + other.m_scale;
    // Trailing zeros beyond the bound are dropped exactly; other digits there are refused.
    while (scale > kMaxScale && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    if (scale > kMaxScale) {
        throw EOverflow();
    }
    return Decimal(m, scale);
}

Decimal Decimal::operator-() const
{
    return Decimal(CheckedSub(0, m_mantissa), m_scale);
}

Decimal Decimal::Div(const Decimal& divisor, int decimals) const
{
    CheckDecimals(decimals);
    if (divisor.m_mantissa == 0) {
        if (m_mantissa == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    // a/10^sa ÷ b/10^sb = (a × 10^(d + sb − sa) ÷ b) / 10^d.
    Mantissa n = m_mantissa;
    Mantissa d = divisor.m_mantissa;
    const int shift = decimals + divisor.m_scale - m_scale;
    if (shift >= 0) {
        n = CheckedMul(n, Pow10(shift));
    } else {
        d = CheckedMul(d, Pow10(-shift));
    }
    return Decimal(DivRound(n, d), decimals);
}

Decimal Decimal::Round(int decimals) const
{
    CheckDecimals(decimals);
    if (decimals >= m_scale) {
        return Decimal(CheckedMul(m_mantissa, Pow10(decimals - m_scale)), decimals);
    }
    return Decimal(DivRound(m_mantissa, Pow10(m_scale - decimals)), decimals);
}

Decimal Decimal::CeilToMultiple(const Decimal& step) const
{
    if (step.m_mantissa <= 0) {
        throw EInvalidOp();
    }
    int scale = 0;
    const auto [a, s] = Aligned(*this, step, scale);
    Mantissa q = a / s;
    if (a % s != 0 && a > 0) {
        ++q;
    }
    return Decimal(CheckedMul(q, s), scale);
}

std::int64_t Decimal::Cents() const
{
    const Mantissa cents = Round(2).m_mantissa;
    if (cents > INT64_MAX || cents < INT64_MIN) {
        throw EOverflow();
    }
    return static_cast<std::int64_t>(cents);
}

double Decimal::ToDouble() const
{
    const std::string text = Text();
    double value = 0;
    FromChars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::Text() const
{
    // Unsigned, so that the magnitude of the most negative mantissa is representable.
    __extension__ typedef unsigned __int128 Magnitude;
    Magnitude magnitude =
        m_mantissa < 0 ? Magnitude{0} - static_cast<Magnitude>(m_mantissa) : m_mantissa;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    const auto scale = static_cast<std::size_t>(m_scale);
    if (digits.size() <= scale) {
        digits.insert(0, scale + 1 - digits.size(), '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - scale, 1, '.');
    }
    return m_mantissa < 0 ? "-" + digits : digits;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    // Whole parts first, then the fractions at kMaxScale decimals: neither step can
    // overflow, so comparing never throws.
    const auto split = [](const Decimal& d) {
        const Mantissa unit = Pow10(d.m_scale);
        return std::pair{d.m_mantissa / unit, d.m_mantissa % unit * Pow10(kMaxScale - d.m_scale)};
    };
    const auto [wholeA, fracA] = split(*this);
    const auto [wholeB, fracB] = split(other);
    if (wholeA != wholeB) {
        return wholeA < wholeB ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    if (fracA != fracB) {
        return fracA < fracB ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    return std::strong_ordering::equal;
}

bool Decimal::operator==(const Decimal& other) const
{
    return (*this <=> other) == std::strong_ordering::equal;
}

} // namespace quorvex
