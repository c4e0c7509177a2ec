#pragma once
// Extended precision of our own: the 80-bit format's 64-bit significand and 15-bit exponent,
// every operation rounded to nearest even, with infinities, NaNs and gradual underflow as that
// format has them. Integer arithmetic only, so that every machine gives the same bits; on
// amd64 each operation gives exactly what the x87 unit gives for a long double.

#include <concepts>
#include <cstdint>

namespace quorvex::fp {

class Extended
{
public:
    constexpr Extended() = default;
    Extended(double value);       // exact
    Extended(std::int64_t value); // exact
    template <std::integral T> Extended(T value) : Extended(static_cast<std::int64_t>(value)) {}

    // The format's own fields: sign and biased exponent, and the significand with its
    // explicit integer bit.
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        Extended x;
        x.m_signExponent = signExponent;
        x.m_significand = significand;
        return x;
    }
    static Extended Infinity(bool negative = false);
    static Extended NaN();
    static Extended Max(); // the largest finite value

    std::uint16_t SignExponent() const { return m_signExponent; }
    std::uint64_t Significand() const { return m_significand; }

    bool IsNaN() const;
    bool IsInf() const;
    bool IsFinite() const { return BiasedExponent() != kMaxExponent; }
    bool IsZero() const { return BiasedExponent() == 0 && m_significand == 0; }
    bool IsNegative() const { return (m_signExponent & 0x8000) != 0; } // the sign bit

    Extended operator-() const;
    Extended& operator+=(const Extended& other);
    Extended& operator-=(const Extended& other);
    Extended& operator*=(const Extended& other);
    Extended& operator/=(const Extended& other);

    friend Extended operator+(Extended a, const Extended& b) { return a += b; }
    friend Extended operator-(Extended a, const Extended& b) { return a -= b; }
    friend Extended operator*(Extended a, const Extended& b) { return a *= b; }
    friend Extended operator/(Extended a, const Extended& b) { return a /= b; }

    // As IEEE compares: a NaN is unordered, so every comparison with one is false but !=.
    friend bool operator==(const Extended& a, const Extended& b);
    friend bool operator<(const Extended& a, const Extended& b);
    friend bool operator>(const Extended& a, const Extended& b) { return b < a; }
    friend bool operator<=(const Extended& a, const Extended& b) { return a < b || a == b; }
    friend bool operator>=(const Extended& a, const Extended& b) { return b <= a; }

    static constexpr int kMaxExponent = 0x7fff;
    static constexpr int kBias = 16383;

private:
    int BiasedExponent() const { return m_signExponent & kMaxExponent; }

    std::uint16_t m_signExponent = 0;
    std::uint64_t m_significand = 0;
};

double ToDoubleRounded(const Extended& x); // to nearest even; beyond DBL_MAX's range, infinity
Extended Abs(const Extended& x);
Extended Round(const Extended& x);            // to the nearest integer, halves away from zero
std::int64_t TruncToInt64(const Extended& x); // |x| < 2^63

// Correctly rounded to the 64-bit significand: the value the exact function rounds to.
// Ln(0) is -infinity and Ln below 0 a NaN; Exp beyond the range is infinity.
Extended LnRounded(const Extended& x);
Extended ExpRounded(const Extended& x);
Extended Log1pRounded(const Extended& x); // ln(1 + x), accurate for a small x
Extended Expm1Rounded(const Extended& x); // e^x − 1, accurate for a small x

} // namespace quorvex::fp
