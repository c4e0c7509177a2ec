#pragma once
// Exact decimal numbers for money and rates: a 128-bit integer mantissa and a count of
// decimals, so that 0.1 + 0.2 is 0.3 and a tax of 6 % on 100.25 is exactly 6.015. Every step
// is checked: a result beyond the mantissa's range is the "Floating point overflow" of
// FloatFaults.h, never a wrapped value. Rounding is half away from zero, as on a bill.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex {

class Decimal
{
public:
    __extension__ typedef __int128 Mantissa;

    // More decimals than this are refused: no amount or rate needs them, and the bound keeps
    // products of a few rates within the mantissa.
    static constexpr int kMaxScale = 30;

    constexpr Decimal() = default;

    // Decimal text in C conventions: an optional sign, digits with at most one "." among
    // them, no grouping, no exponent, no spaces ("12.345", "-0.5", ".5", "5."). The
    // decimals are kept as typed ("12.50" has two). EConvertError for anything else or for
    // more than kMaxScale decimals; EOverflow for more digits than the mantissa holds.
    static Decimal Parse(std::string_view text);
    static Decimal FromCents(std::int64_t cents);
    static Decimal FromInt(std::int64_t value);
    // The double as its shortest round-trip text reads ("0.1" for 0.1), for figures that
    // arrive as doubles. EInvalidOp for NaN or an infinity.
    static Decimal FromDouble(double value);

    Mantissa mantissa() const { return m_mantissa; }
    int scale() const { return m_scale; }
    bool IsZero() const { return m_mantissa == 0; }
    bool IsNegative() const { return m_mantissa < 0; }

    // Exact; EOverflow when the result leaves the mantissa or, for a product, has more than
    // kMaxScale decimals that are not zeros.
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal operator-() const;

    // The quotient rounded half away from zero to the given count of decimals (0 to
    // kMaxScale, EInvalidOp otherwise). EZeroDivide for a zero divisor (EInvalidOp for
    // 0 ÷ 0), EOverflow beyond the range.
    Decimal Div(const Decimal& divisor, int decimals) const;
    // Rounded half away from zero to the given count of decimals (0 to kMaxScale,
    // EInvalidOp otherwise).
    Decimal Round(int decimals) const;
    // Rounded up (towards plus infinity) to a whole multiple of step, which must be
    // positive (EInvalidOp otherwise).
    Decimal CeilToMultiple(const Decimal& step) const;

    // Rounded half away from zero to the cent, as whole cents; EOverflow beyond 64 bits.
    std::int64_t Cents() const;
    // The nearest double (correctly rounded from the exact value).
    double ToDouble() const;
    // C conventions with every decimal kept: "-1234.50".
    std::string Text() const;

    // By value, whatever the scales: 1.5 == 1.50. Never throws.
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const;

private:
    constexpr Decimal(Mantissa mantissa, int scale) : m_mantissa(mantissa), m_scale(scale) {}

    Mantissa m_mantissa = 0;
    int m_scale = 0;
};

} // namespace quorvex
