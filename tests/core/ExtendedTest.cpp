// The extended arithmetic: fixed cases that hold on every machine, and, where long double is
// the x87 format, the x87 unit's own results over large seeded tables, bit for bit.

#include "core/Extended.h"
#include "ExtendedText.h"
#include "core/ExtendedMath.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace quorvex::fp {
namespace {

TEST(Extended, RoundsAsTheFormatDoes)
{
    struct Case
    {
        const char* what;
        Extended got;
        Extended expected;
    };
    const Extended least = Extended::FromBits(0, 1); // the least denormal, 2^-16445
    const Extended one = 1;
    const Case cases[] = {
        {"1 / 3", one / 3, Extended::FromBits(0x3ffd, 0xaaaaaaaaaaaaaaab)},
        {"0.65 nearest", Extended{65} / 100, Extended::FromBits(0x3ffe, 0xa666666666666666)},
        {"1 + 2^-64 ties to even", one + Extended::FromBits(0x3fbf, 1ULL << 63), one},
        {"1 + 3 * 2^-64 ties to even, up",
         Extended::FromBits(0x3fff, 0x8000000000000001) + Extended::FromBits(0x3fbf, 1ULL << 63),
         Extended::FromBits(0x3fff, 0x8000000000000002)},
        {"max + max overflows", Extended::Max() + Extended::Max(), Extended::Infinity()},
        {"least / 2 ties to 0", least / 2, 0},
        {"least * 1.5 ties to even 2", least * 1.5, Extended::FromBits(0, 2)},
        {"denormal sum carries into the normals", Extended::FromBits(0, 0x7fffffffffffffff) + least,
         Extended::FromBits(1, 1ULL << 63)},
        {"x - x is +0", Extended(5) - Extended(5), 0},
        {"int64 min exact", Extended(std::numeric_limits<std::int64_t>::min()),
         Extended::FromBits(0xc03e, 1ULL << 63)},
        {"uint-sized int64 exact", Extended(std::int64_t{0x7fffffffffffffff}),
         Extended::FromBits(0x403d, 0xfffffffffffffffe)},
        {"double denormal exact", Extended(5e-324), Extended::FromBits(0x3bcd, 1ULL << 63)},
        {"round half away", Round(Extended(-2.5)), -3},
        {"round below half", Round(Extended(0.49999999999999994)), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.what;
    }
    EXPECT_TRUE((Extended::Infinity() - Extended::Infinity()).IsNaN());
    EXPECT_TRUE((Extended(0) / 0).IsNaN());
    EXPECT_TRUE((Extended(0) * Extended::Infinity()).IsNaN());
    EXPECT_TRUE((Extended(-1) / 0).IsInf());
    EXPECT_TRUE((Extended(-0.0) * 3).IsNegative());
    EXPECT_FALSE(Extended::NaN() == Extended::NaN());
    EXPECT_FALSE(Extended::NaN() < 1 || Extended::NaN() >= 1);
    EXPECT_TRUE(Extended(-0.0) == Extended(0));
    EXPECT_TRUE(Extended(-3) < Extended(-2) && Extended(-2) < least && least < 1);
    EXPECT_EQ(ToDoubleRounded(Extended(1) / 3), 1.0 / 3);
    EXPECT_EQ(ToDoubleRounded(Extended::FromBits(0x3bcc, 1ULL << 63)), 0.0); // ties to even 0
    EXPECT_EQ(ToDoubleRounded(Extended::FromBits(0x3bcc, (1ULL << 63) + 1)), 5e-324);
    EXPECT_EQ(TruncToInt64(Extended(-7.9)), -7);
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

// memcpy, not std::bit_cast: WebAssembly's libc++ of this generation has no bit_cast.
inline std::uint64_t BitsOf(double d)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

long double AsLong(const Extended& x)
{
    long double v = 0;
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t sig = x.Significand();
    const std::uint16_t se = x.SignExponent();
    std::memcpy(bytes, &sig, 8);
    std::memcpy(bytes + 8, &se, 2);
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

Extended FromLong(long double v)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t sig = 0;
    std::uint16_t se = 0;
    std::memcpy(&sig, bytes, 8);
    std::memcpy(&se, bytes + 8, 2);
    // The x87 unit's NaNs carry payloads and signs; ours is one quiet NaN.
    return std::isnan(v) ? Extended::NaN() : Extended::FromBits(se, sig);
}

// Values of every kind the arithmetic meets: money-sized, near 1, both ends of the range
// with denormals, whole numbers and doubles, and the special values.
class Operands
{
public:
    explicit Operands(std::uint64_t seed) : m_random(seed) {}

    Extended Next()
    {
        const std::uint64_t kind = m_random() % 8;
        const bool negative = (m_random() & 1) != 0;
        const std::uint64_t sig = m_random() | (1ULL << 63);
        const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
        const auto binade = [&](int low, int high) {
            const auto span = static_cast<std::uint64_t>(high - low) + 1;
            return static_cast<std::uint16_t>(
                sign | (low + static_cast<int>(m_random() % span) + Extended::kBias));
        };
        switch (kind) {
        case 0:
            return Extended::FromBits(binade(-20, 30), sig);
        case 1:
            return Extended::FromBits(binade(-2, 1),
                                      sig >> (m_random() % 40) << (m_random() % 40) | (1ULL << 63));
        case 2:
            return Extended::FromBits(binade(16300, 16383), sig);
        case 3: {
            // Denormals and the least normals.
            const int e = static_cast<int>(m_random() % 3);
            return Extended::FromBits(static_cast<std::uint16_t>(sign | e),
                                      e == 0 ? sig >> (1 + m_random() % 63) : sig);
        }
        case 4:
            return Extended::FromBits(binade(-16382, -16300), sig);
        case 5:
            return Extended(static_cast<std::int64_t>(m_random() >> (m_random() % 64)) *
                            (negative ? -1 : 1));
        case 6: {
            double d = 0;
            const std::uint64_t bits = m_random();
            std::memcpy(&d, &bits, sizeof d);
            return Extended(d);
        }
        default: {
            const Extended special[] = {0,
                                        -0.0,
                                        Extended::Infinity(),
                                        -Extended::Infinity(),
                                        Extended::NaN(),
                                        Extended::Max(),
                                        1,
                                        -1};
            return special[m_random() % 8];
        }
        }
    }

private:
    std::mt19937_64 m_random;
};

void ExpectSame(const Extended& got, long double want, const char* what, const Extended& a,
                const Extended& b)
{
    const Extended expected = FromLong(want);
    EXPECT_TRUE(got.SignExponent() == expected.SignExponent() &&
                got.Significand() == expected.Significand())
        << what << " of " << testing::PrintToString(a) << ", " << testing::PrintToString(b) << ": "
        << testing::PrintToString(got) << " against x87 " << testing::PrintToString(expected);
}

TEST(ExtendedAgainstX87, ArithmeticBitForBit)
{
    Operands operands(2029);
    for (int i = 0; i < 300000; ++i) {
        const Extended a = operands.Next();
        const Extended b = operands.Next();
        // volatile: the x87 results of this run, not the compiler's folding.
        volatile long double x = AsLong(a);
        volatile long double y = AsLong(b);
        ExpectSame(a + b, x + y, "sum", a, b);
        ExpectSame(a - b, x - y, "difference", a, b);
        ExpectSame(a * b, x * y, "product", a, b);
        ExpectSame(a / b, x / y, "quotient", a, b);
        EXPECT_EQ(a < b, x < y) << testing::PrintToString(a) << " < " << testing::PrintToString(b);
        EXPECT_EQ(a == b, x == y) << testing::PrintToString(a)
                                  << " == " << testing::PrintToString(b);
        EXPECT_EQ(a <= b, x <= y);
        const double d = static_cast<double>(x);
        const double mine = ToDoubleRounded(a);
        if (std::isnan(d)) {
            EXPECT_TRUE(std::isnan(mine));
        } else {
            EXPECT_EQ(BitsOf(mine), BitsOf(d)) << "double of " << testing::PrintToString(a);
        }
        if (std::isfinite(x)) {
            ExpectSame(Round(a), std::round(x), "round", a, a);
            if (std::fabs(x) < 0x1p63L) {
                EXPECT_EQ(TruncToInt64(a), static_cast<std::int64_t>(x));
            }
        }
    }
}

// One unit in the last place at x: the larger gap to a neighbour.
long double Ulp(long double x)
{
    return std::fmax(std::fabs(std::nextafter(x, INFINITY) - x),
                     std::fabs(std::nextafter(x, -INFINITY) - x));
}

// Ln and Exp are correctly rounded; the C library's logl and expl are within an ulp of
// that, and the loan formulas' figures were built on them: the two never differ by more.
TEST(ExtendedAgainstX87, FunctionsWithinAnUlpOfTheCLibrary)
{
    std::mt19937_64 random(61);
    for (int i = 0; i < 100000; ++i) {
        const double scale = std::ldexp(1.0, static_cast<int>(random() % 60) - 30);
        const long double x = static_cast<long double>(random() >> 11) * 0x1p-53L * scale;
        const long double lnWant = std::log(x);
        const long double lnGot = AsLong(LnRounded(FromLong(x)));
        EXPECT_LE(std::fabs(lnGot - lnWant), Ulp(lnWant)) << "ln " << static_cast<double>(x);
        const long double e = (random() & 1) != 0 ? -x : x;
        if (std::fabs(e) < 11000) {
            const long double expWant = std::exp(e);
            const long double expGot = AsLong(ExpRounded(FromLong(e)));
            EXPECT_LE(std::fabs(expGot - expWant), Ulp(expWant))
                << "exp " << static_cast<double>(e);
        }
    }
}

#endif

} // namespace
} // namespace quorvex::fp
