// Number text in and out: fixed texts on every machine, and the C library's path held to the
// C++ library's own where both exist.

#include "core/FloatChars.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace quorvex {
namespace {

// memcpy, not std::bit_cast: WebAssembly's libc++ of this generation has no bit_cast.
inline std::uint64_t BitsOf(double d)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

inline double DoubleOf(std::uint64_t bits)
{
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

using ToFixed = std::to_chars_result (*)(char*, char*, double);
using ToScientific = std::to_chars_result (*)(char*, char*, double, int);
using From = std::from_chars_result (*)(const char*, const char*, double&);

std::string Fixed(ToFixed f, double value)
{
    std::array<char, 400> buf{};
    const auto r = f(buf.data(), buf.data() + buf.size(), value);
    return r.ec == std::errc() ? std::string(buf.data(), r.ptr) : "error";
}

std::string Scientific(ToScientific f, double value, int precision)
{
    std::array<char, 64> buf{};
    const auto r = f(buf.data(), buf.data() + buf.size(), value, precision);
    return r.ec == std::errc() ? std::string(buf.data(), r.ptr) : "error";
}

struct Read
{
    double value = -1;
    std::errc ec{};
    std::size_t used = 0;
};

Read ReadWith(From f, const std::string& text)
{
    Read r;
    const auto result = f(text.data(), text.data() + text.size(), r.value);
    r.ec = result.ec;
    r.used = static_cast<std::size_t>(result.ptr - text.data());
    return r;
}

const ToFixed kFixed[] = {ToCharsFixed, fallback::ToCharsFixed};
const ToFixed kShortest[] = {ToCharsShortest, fallback::ToCharsShortest};
const ToScientific kScientific[] = {ToCharsScientific, fallback::ToCharsScientific};
const From kFrom[] = {FromChars, fallback::FromChars};

TEST(FloatChars, FixedIsTheShortestThatReadsBack)
{
    struct Case
    {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {-0.0, "-0"},
        {1234.5, "1234.5"},
        {1e22, "10000000000000000000000"},
        {1e23, "99999999999999991611392"}, // whole: exact, as short as any
        {0.30000000000000004, "0.30000000000000004"},
        {5e-324, "0." + std::string(323, '0') + "5"},
        {std::ldexp(1.0, -1022), "0." + std::string(307, '0') + "22250738585072014"},
        {9007199254740993.0, "9007199254740992"},
        {123456789.99, "123456789.99"},
    };
    for (const ToFixed f : kFixed) {
        for (const Case& c : cases) {
            EXPECT_EQ(Fixed(f, c.value), c.text);
        }
    }
}

TEST(FloatChars, ShortestTakesTheShorterForm)
{
    struct Case
    {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1e23, "1e+23"},
        {123456.0, "123456"},
        {1e-7, "1e-07"},
        {0.001, "0.001"},
        {1e4, "10000"} /* a tie: fixed */,
        {1e5, "1e+05"},
        {1e16, "1e+16"},
        {-2.5e-300, "-2.5e-300"},
        {12345e10, "1.2345e+14"},
        {0.0, "0"},
    };
    for (const ToFixed f : kShortest) {
        for (const Case& c : cases) {
            EXPECT_EQ(Fixed(f, c.value), c.text);
        }
    }
}

TEST(FloatChars, ScientificRoundsCorrectly)
{
    struct Case
    {
        double value;
        int precision;
        std::string text;
    };
    const Case cases[] = {
        {0.1, 17, "1.00000000000000006e-01"},      {1234.5, 2, "1.23e+03"},
        {1.5e300, 17, "1.50000000000000008e+300"}, {9.5, 0, "1e+01"}, // a tie: to even
        {5e-324, 17, "4.94065645841246544e-324"},
    };
    for (const ToScientific f : kScientific) {
        for (const Case& c : cases) {
            EXPECT_EQ(Scientific(f, c.value, c.precision), c.text);
        }
    }
}

TEST(FloatChars, ReadsTheNearestDouble)
{
    struct Case
    {
        std::string text;
        double value;
        std::errc ec;
        std::size_t used;
    };
    const double untouched = -1;
    const Case cases[] = {
        {"0.1", 0.1, std::errc(), 3},
        {"-12.50", -12.5, std::errc(), 6},
        {"1e-320", 1e-320, std::errc(), 6},
        {"2.4703282292062328e-324", 5e-324, std::errc(), 23},
        {"2.4703282292062327e-324", untouched, std::errc::result_out_of_range, 23},
        {"1e400", untouched, std::errc::result_out_of_range, 5},
        {"0." + std::string(400, '0'), 0, std::errc(), 402},
        {"12abc", 12, std::errc(), 2},
        {"abc", untouched, std::errc::invalid_argument, 0},
        {"9007199254740993", 9007199254740992.0, std::errc(), 16},
    };
    for (const From f : kFrom) {
        for (const Case& c : cases) {
            const Read r = ReadWith(f, c.text);
            EXPECT_EQ(r.value, c.value) << c.text;
            EXPECT_EQ(r.ec, c.ec) << c.text;
            EXPECT_EQ(r.used, c.used) << c.text;
        }
    }
}

// Seeded doubles of every kind, through both paths: each text the same, and each reads back.
TEST(FloatChars, FallbackMatchesTheLibrary)
{
    std::mt19937_64 random(4099);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        if (i % 4 == 1) {
            bits &= 0x800fffffffffffff; // denormals
        } else if (i % 4 == 2) {
            bits = (bits & 0x8000000000000000) | ((1023ULL + random() % 40) << 52) |
                   (bits & 0xfff0000000000000 >> 12); // short money-like values
        }
        const double value = DoubleOf(bits);
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string fixed = Fixed(ToCharsFixed, value);
        EXPECT_EQ(Fixed(fallback::ToCharsFixed, value), fixed);
        EXPECT_EQ(Fixed(fallback::ToCharsShortest, value), Fixed(ToCharsShortest, value));
        const int precision = static_cast<int>(random() % 18);
        EXPECT_EQ(Scientific(fallback::ToCharsScientific, value, precision),
                  Scientific(ToCharsScientific, value, precision));
        const Read back = ReadWith(fallback::FromChars, fixed);
        EXPECT_EQ(BitsOf(back.value), bits) << fixed;
        EXPECT_EQ(BitsOf(ReadWith(FromChars, fixed).value), bits) << fixed;
    }
}

} // namespace
} // namespace quorvex
