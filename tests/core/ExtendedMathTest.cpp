// The correctly rounded functions: against values worked out independently (ExtendedCases.py,
// exact rational arithmetic), and each working precision against the wider ones.

#include "core/ExtendedMath.h"
#include "ExtendedText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace quorvex::fp {
namespace {

struct Bits
{
    std::uint16_t signExponent;
    std::uint64_t significand;
};

Extended Of(Bits b)
{
    return Extended::FromBits(b.signExponent, b.significand);
}

const char* Name(Function f)
{
    switch (f) {
    case Function::Ln:
        return "Ln";
    case Function::Exp:
        return "Exp";
    case Function::Log1p:
        return "Log1p";
    case Function::Expm1:
        break;
    }
    return "Expm1";
}

TEST(ExtendedMath, MatchesTheExactValuesRounded)
{
    struct Case
    {
        Function f;
        const char* operand;
        Bits x;
        Bits expected;
    };
    // python3 tests/core/ExtendedCases.py
    const Case cases[] = {
        {Function::Ln,
         "1.0000000000000000001",
         {0x3fff, 0x8000000000000001},
         {0x3fbf, 0xffffffffffffffff}},
        {Function::Ln,
         "0.99999999999999999995",
         {0x3ffe, 0xffffffffffffffff},
         {0xbfbf, 0x8000000000000000}},
        {Function::Ln, "2", {0x4000, 0x8000000000000000}, {0x3ffe, 0xb17217f7d1cf79ac}},
        {Function::Ln, "0.5", {0x3ffe, 0x8000000000000000}, {0xbffe, 0xb17217f7d1cf79ac}},
        {Function::Ln, "10", {0x4002, 0xa000000000000000}, {0x4000, 0x935d8dddaaa8ac17}},
        {Function::Ln, "1e-4000", {0x0c17, 0x9c3d73864f3805c0}, {0xc00c, 0x8fe95c8a78a8b80e}},
        {Function::Ln, "1e4900", {0x7f94, 0xae9204275937a4c1}, {0x400c, 0xb04aaaf66d6847de}},
        {Function::Ln,
         "1.004166666666666666",
         {0x3fff, 0x8088888888888882},
         {0x3ff7, 0x883feacd6ee451b5}},
        {Function::Ln,
         "1.0005416666666666666",
         {0x3fff, 0x8011bfd44f307826},
         {0x3ff4, 0x8df4cb12e09018a4}},
        {Function::Ln, "3.1415926535", {0x4000, 0xc90fdaa208ba1f06}, {0x3fff, 0x928682472d575692}},
        {Function::Ln, "1e-4940", {0x0000, 0x0000000663278e62}, {0xc00c, 0xb1bb14d91792fee8}},
        {Function::Ln,
         "1.4142135623730950488",
         {0x3fff, 0xb504f333f9de6484},
         {0x3ffd, 0xb17217f7d1cf79ab}},
        {Function::Ln,
         "0.70710678118654752440",
         {0x3ffe, 0xb504f333f9de6484},
         {0xbffd, 0xb17217f7d1cf79ad}},
        {Function::Exp, "1", {0x3fff, 0x8000000000000000}, {0x4000, 0xadf85458a2bb4a9b}},
        {Function::Exp, "-1", {0xbfff, 0x8000000000000000}, {0x3ffd, 0xbc5ab1b16779be35}},
        {Function::Exp, "0.5", {0x3ffe, 0x8000000000000000}, {0x3fff, 0xd3094c70f034de4c}},
        {Function::Exp, "1e-19", {0x3fbf, 0xec1e4a7db69561a5}, {0x3fff, 0x8000000000000001}},
        {Function::Exp, "-1e-19", {0xbfbf, 0xec1e4a7db69561a5}, {0x3ffe, 0xfffffffffffffffe}},
        {Function::Exp, "11356.5", {0x400c, 0xb172000000000000}, {0x7ffe, 0xfa13dba329dd768d}},
        {Function::Exp, "-11355", {0xc00c, 0xb16c000000000000}, {0x0001, 0x92cf78ab801959c5}},
        {Function::Exp, "-11390", {0xc00c, 0xb1f8000000000000}, {0x0000, 0x0000000000001a0e}},
        {Function::Exp, "-11398", {0xc00c, 0xb218000000000000}, {0x0000, 0x0000000000000002}},
        {Function::Exp, "100", {0x4005, 0xc800000000000000}, {0x408f, 0x9a4a54d8b8dfa566}},
        {Function::Exp,
         "-0.0041580101486",
         {0xbff7, 0x883feacd65ed9b09},
         {0x3ffe, 0xfef010fef022d95f}},
        {Function::Exp,
         "0.34657359027997265471",
         {0x3ffd, 0xb17217f7d1cf79ac},
         {0x3fff, 0xb504f333f9de6484}},
        {Function::Exp, "-45.5", {0xc004, 0xb600000000000000}, {0x3fbd, 0xa3fade2e8d48a08b}},
        {Function::Exp, "7.25e-7", {0x3fea, 0xc29d9ee1d7f6cc7b}, {0x3fff, 0x80000614ed1c0b92}},
        {Function::Log1p, "1e-30", {0x3f9b, 0xa2425ff75e14fc32}, {0x3f9b, 0xa2425ff75e14fc32}},
        {Function::Log1p, "-1e-30", {0xbf9b, 0xa2425ff75e14fc32}, {0xbf9b, 0xa2425ff75e14fc32}},
        {Function::Log1p,
         "0.004166666666666666",
         {0x3ff7, 0x8888888888888262},
         {0x3ff7, 0x883feacd6ee45217}},
        {Function::Log1p, "3e-6", {0x3fec, 0xc9539b8887229e90}, {0x3fec, 0xc95387bdfd095fb8}},
        {Function::Log1p, "0.5", {0x3ffe, 0x8000000000000000}, {0x3ffd, 0xcf991f65fcc25f96}},
        {Function::Log1p, "-0.5", {0xbffe, 0x8000000000000000}, {0xbffe, 0xb17217f7d1cf79ac}},
        {Function::Log1p, "-0.99", {0xbffe, 0xfd70a3d70a3d70a4}, {0xc001, 0x935d8dddaaa8ac19}},
        {Function::Log1p, "1e10", {0x4020, 0x9502f90000000000}, {0x4003, 0xb834f15518c27318}},
        {Function::Log1p, "12345.678", {0x400c, 0xc0e6b645a1cac083}, {0x4002, 0x96bcffba2d97e9db}},
        {Function::Log1p, "1e300", {0x43e3, 0xbf21e44003acdd2d}, {0x4008, 0xacb1a23fc3fda9ab}},
        {Function::Log1p,
         "8.3333333333333e-5",
         {0x3ff1, 0xaec33e1f671464e1},
         {0x3ff1, 0xaec160ee3b0f02fa}},
        {Function::Expm1, "1e-30", {0x3f9b, 0xa2425ff75e14fc32}, {0x3f9b, 0xa2425ff75e14fc32}},
        {Function::Expm1, "-1e-30", {0xbf9b, 0xa2425ff75e14fc32}, {0xbf9b, 0xa2425ff75e14fc32}},
        {Function::Expm1, "-0.25", {0xbffd, 0x8000000000000000}, {0xbffc, 0xe2820c2a6fbea2f3}},
        {Function::Expm1, "0.25", {0x3ffd, 0x8000000000000000}, {0x3ffd, 0x916bc787d030cced}},
        {Function::Expm1, "-3.5", {0xc000, 0xe000000000000000}, {0xbffe, 0xf844fbf9c6c02682}},
        {Function::Expm1, "-60", {0xc004, 0xf000000000000000}, {0xbfff, 0x8000000000000000}},
        {Function::Expm1, "20", {0x4003, 0xa000000000000000}, {0x401b, 0xe758445347402011}},
        {Function::Expm1, "-0.0078125", {0xbff8, 0x8000000000000000}, {0xbff7, 0xff00aa55776c1a01}},
        {Function::Expm1, "-0.0078", {0xbff7, 0xff972474538ef34d}, {0xbff7, 0xfe989f85192d56ae}},
        {Function::Expm1, "1e-10", {0x3fdd, 0xdbe6fecebdedd5bf}, {0x3fdd, 0xdbe6feceed2717d8}},
        {Function::Expm1, "-2.5e-3", {0xbff6, 0xa3d70a3d70a3d70a}, {0xbff6, 0xa3a2a7a520452a35}},
    };
    for (const Case& c : cases) {
        const Extended x = Of(c.x);
        EXPECT_EQ(Rounded(c.f, x), Of(c.expected)) << Name(c.f) << " " << c.operand;
        // The first precision decides these too, or says it cannot: never a wrong answer.
        for (const int words : kWorkingWords) {
            const std::optional<Extended> r = RoundedAt(c.f, x, words);
            if (r) {
                EXPECT_EQ(*r, Of(c.expected)) << Name(c.f) << " " << c.operand << " at " << words;
            }
        }
    }
}

TEST(ExtendedMath, AnswersTheEdgesExactly)
{
    const Extended inf = Extended::Infinity();
    struct Case
    {
        Function f;
        Extended x;
        Extended expected;
        const char* what;
    };
    const Case cases[] = {
        {Function::Ln, 1, 0, "ln 1"},
        {Function::Ln, 0, -inf, "ln 0"},
        {Function::Ln, inf, inf, "ln inf"},
        {Function::Exp, 0, 1, "exp 0"},
        {Function::Exp, -inf, 0, "exp -inf"},
        {Function::Exp, 11357, inf, "exp past the range"},
        {Function::Exp, -11400, 0, "exp below half the least denormal"},
        {Function::Exp, Extended::Max(), inf, "exp max"},
        {Function::Log1p, -1, -inf, "log1p -1"},
        {Function::Log1p, -0.0, -0.0, "log1p -0"},
        {Function::Expm1, -0.0, -0.0, "expm1 -0"},
        {Function::Expm1, -100, -1, "expm1 -100"},
        {Function::Expm1, -inf, -1, "expm1 -inf"},
    };
    for (const Case& c : cases) {
        const Extended r = Rounded(c.f, c.x);
        EXPECT_EQ(r, c.expected) << c.what;
        EXPECT_EQ(r.IsNegative(), c.expected.IsNegative()) << c.what;
    }
    for (const Extended x : {Extended(-1), Extended::NaN(), -inf}) {
        EXPECT_TRUE(Rounded(Function::Ln, x).IsNaN());
    }
    EXPECT_TRUE(Rounded(Function::Log1p, Extended(-2)).IsNaN());
    EXPECT_TRUE(Rounded(Function::Exp, Extended::NaN()).IsNaN());
}

// Operands of every binade a function meets, seeded: where a narrower precision decides, a
// wider one must decide the same.
TEST(ExtendedMath, PrecisionsAgree)
{
    std::mt19937_64 random(29);
    struct Range
    {
        Function f;
        int lowBinade;
        int highBinade;
        bool bothSigns;
    };
    const Range ranges[] = {
        {Function::Ln, -16382, 16383, false}, {Function::Ln, -3, 2, false},
        {Function::Exp, -70, 13, true},       {Function::Exp, -3, 2, true},
        {Function::Log1p, -80, 40, false},    {Function::Log1p, -8, -1, true},
        {Function::Expm1, -80, 5, true},      {Function::Expm1, -8, 1, true},
    };
    for (const Range& range : ranges) {
        for (int i = 0; i < 3000; ++i) {
            const auto span = static_cast<std::uint64_t>(range.highBinade - range.lowBinade) + 1;
            const int binade = range.lowBinade + static_cast<int>(random() % span);
            const bool negative = range.bothSigns && (random() & 1) != 0;
            const Extended x = Extended::FromBits(
                static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (binade + Extended::kBias)),
                random() | (std::uint64_t{1} << 63));
            const std::optional<Extended> wide = RoundedAt(range.f, x, 8);
            ASSERT_TRUE(wide.has_value()) << Name(range.f);
            const std::optional<Extended> narrow = RoundedAt(range.f, x, 2);
            if (narrow) {
                EXPECT_TRUE(narrow->SignExponent() == wide->SignExponent() &&
                            narrow->Significand() == wide->Significand())
                    << Name(range.f) << " " << testing::PrintToString(x);
            }
        }
    }
}

} // namespace
} // namespace quorvex::fp
