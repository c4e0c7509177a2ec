// Ln, Exp, ln(1 + x) and e^x − 1, correctly rounded to the extended format.
//
// Each is evaluated in signed fixed point of N 64-bit words (F = 64N − 16 fraction bits) by a
// series whose every step truncates, so that its error is a sum of whole units of the last
// place (ulps) that the comments below count. The result and its bound [v − e, v + e] are
// rounded; when both ends give the same value, every number between them does, the true
// value included, and that value is the correctly rounded one. Otherwise a wider N is tried.
// A tie never occurs and the widening always ends: e^x is transcendental for every x ≠ 0, and
// ln x for every x ≠ 1 (Lindemann), so neither is ever a midpoint or a representable value
// other than at those points, which are answered exactly.

#include "ExtendedMath.h"

#include "ExtendedRound.h"

#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace quorvex::fp {

namespace {

using Limb = std::uint64_t;

// Two's complement: value = raw ÷ 2^F, 16 integer bits with the sign. Little end first.
template <int N> struct Fix
{
    static constexpr int F = 64 * N - 16;
    std::array<Limb, N> w{};

    bool Negative() const { return (w[N - 1] >> 63) != 0; }
    bool IsZero() const
    {
        for (const Limb x : w) {
            if (x != 0) {
                return false;
            }
        }
        return true;
    }
};

// raw = 2^bit
template <int N> Fix<N> PowerOfTwo(int bit)
{
    Fix<N> r;
    r.w[static_cast<std::size_t>(bit / 64)] = Limb{1} << (bit % 64);
    return r;
}

template <int N> Fix<N> One()
{
    return PowerOfTwo<N>(Fix<N>::F);
}

template <int N> Fix<N> Add(const Fix<N>& a, const Fix<N>& b)
{
    Fix<N> r;
    Limb carry = 0;
    for (int i = 0; i < N; ++i) {
        const Wide s = Wide{a.w[i]} + b.w[i] + carry;
        r.w[i] = static_cast<Limb>(s);
        carry = static_cast<Limb>(s >> 64);
    }
    return r;
}

template <int N> Fix<N> Negate(const Fix<N>& a)
{
    Fix<N> r;
    Limb carry = 1;
    for (int i = 0; i < N; ++i) {
        const Wide s = Wide{static_cast<Limb>(~a.w[i])} + carry;
        r.w[i] = static_cast<Limb>(s);
        carry = static_cast<Limb>(s >> 64);
    }
    return r;
}

template <int N> Fix<N> Sub(const Fix<N>& a, const Fix<N>& b)
{
    return Add(a, Negate(b));
}

template <int N> Fix<N> Magnitude(const Fix<N>& a)
{
    return a.Negative() ? Negate(a) : a;
}

template <int N> Fix<N> WithSign(const Fix<N>& magnitude, bool negative)
{
    return negative ? Negate(magnitude) : magnitude;
}

// The position of the top set bit of a non-negative raw value, or −1 for zero.
template <int N> int TopBit(const Fix<N>& a)
{
    for (int i = N - 1; i >= 0; --i) {
        if (a.w[i] != 0) {
            return 64 * i + 63 - std::countl_zero(a.w[i]);
        }
    }
    return -1;
}

// A non-negative raw value times 2^shift, truncated; inexact is set when set bits are lost.
template <int N> Fix<N> ShiftMagnitude(const Fix<N>& a, int shift, bool* inexact = nullptr)
{
    Fix<N> r;
    const bool left = shift >= 0;
    const int s = left ? shift : -shift;
    const int words = s / 64;
    const int bits = s % 64;
    for (int i = 0; i < N; ++i) {
        const int from = left ? i - words : i + words;
        const int next = left ? from - 1 : from + 1;
        Limb x = 0;
        if (from >= 0 && from < N) {
            x = left ? a.w[from] << bits : a.w[from] >> bits;
        }
        if (bits != 0 && next >= 0 && next < N) {
            x |= left ? a.w[next] >> (64 - bits) : a.w[next] << (64 - bits);
        }
        r.w[i] = x;
    }
    if (!left && inexact != nullptr) {
        bool lost = false;
        for (int i = 0; i < N && i < words; ++i) {
            lost = lost || a.w[i] != 0;
        }
        if (bits != 0 && words < N) {
            lost = lost || (a.w[words] & ((Limb{1} << bits) - 1)) != 0;
        }
        *inexact = *inexact || lost;
    }
    return r;
}

// a · b, truncated toward zero.
template <int N> Fix<N> Mul(const Fix<N>& a, const Fix<N>& b)
{
    const Fix<N> x = Magnitude(a);
    const Fix<N> y = Magnitude(b);
    std::array<Limb, std::size_t{2} * N> p{};
    for (int i = 0; i < N; ++i) {
        Limb carry = 0;
        for (int j = 0; j < N; ++j) {
            const Wide t = Wide{x.w[i]} * y.w[j] + p[i + j] + carry;
            p[i + j] = static_cast<Limb>(t);
            carry = static_cast<Limb>(t >> 64);
        }
        p[i + N] = carry;
    }
    // The product has 2F fraction bits: bits F and up are the result.
    Fix<N> r;
    constexpr int words = Fix<N>::F / 64;
    constexpr int bits = Fix<N>::F % 64;
    for (int i = 0; i < N; ++i) {
        r.w[i] = (p[i + words] >> bits) | (p[i + words + 1] << (64 - bits));
    }
    return WithSign(r, a.Negative() != b.Negative());
}

// a · k for a small k whose product still fits.
template <int N> Fix<N> MulSmall(const Fix<N>& a, Limb k)
{
    const Fix<N> x = Magnitude(a);
    Fix<N> r;
    Limb carry = 0;
    for (int i = 0; i < N; ++i) {
        const Wide t = Wide{x.w[i]} * k + carry;
        r.w[i] = static_cast<Limb>(t);
        carry = static_cast<Limb>(t >> 64);
    }
    return WithSign(r, a.Negative());
}

// a ÷ d, truncated toward zero.
template <int N> Fix<N> DivSmall(const Fix<N>& a, Limb d)
{
    const Fix<N> x = Magnitude(a);
    Fix<N> r;
    Wide rest = 0;
    for (int i = N - 1; i >= 0; --i) {
        const Wide t = (rest << 64) | x.w[i];
        r.w[i] = static_cast<Limb>(t / d);
        rest = t % d;
    }
    return WithSign(r, a.Negative());
}

// sig · 2^exp, truncated toward zero; inexact when bits fall below 2^−F. |value| < 2^15.
template <int N> Fix<N> FromSignificand(Limb sig, int exp, bool* inexact = nullptr)
{
    Fix<N> r;
    r.w[0] = sig;
    return ShiftMagnitude(r, exp + Fix<N>::F, inexact);
}

// The wider value with its lowest word dropped: the same number, truncated toward −infinity.
template <int N> Fix<N> Narrow(const Fix<N + 1>& a)
{
    Fix<N> r;
    for (int i = 0; i < N; ++i) {
        r.w[i] = a.w[i + 1];
    }
    return r;
}

// floor(value · 2^bits) for a result that fits a word.
template <int N> std::int64_t FloorTimesPowerOfTwo(const Fix<N>& a, int bits)
{
    const int shift = Fix<N>::F - bits;
    const Fix<N> magnitude = Magnitude(a);
    bool inexact = false;
    const auto whole = static_cast<std::int64_t>(ShiftMagnitude(magnitude, -shift, &inexact).w[0]);
    if (!a.Negative()) {
        return whole;
    }
    return -whole - (inexact ? 1 : 0);
}

// Σ c[n] · v^n, by Horner's rule, over c[0..count); with alternate, Σ c[n] · (−v)^n.
// Each step adds at most 1 ulp (the product's truncation), and what came before is multiplied
// by |v|; with coefficients within 2 ulps each, for |v| ≤ 0.36 the sum is within
// (1 + 2) ÷ (1 − 0.36) < 4.7 ulps of the polynomial with exact coefficients.
template <int N> Fix<N> Horner(const Fix<N>& v, const Fix<N>* c, std::size_t count, bool alternate)
{
    Fix<N> p = c[count - 1];
    for (std::size_t n = count - 1; n-- > 0;) {
        const Fix<N> vp = Mul(v, p);
        p = alternate ? Sub(c[n], vp) : Add(c[n], vp);
    }
    return p;
}

// 2 · atanh(p ÷ q) = ln((q + p) ÷ (q − p)) for |p| < q / 6: Σ 2 (p/q)^(2n+1) ÷ (2n + 1).
// Each term is within 3 ulps, and there are fewer than F ÷ 5 of them.
template <int N> Fix<N> TwiceAtanh(std::int64_t p, std::int64_t q)
{
    const Limb a = static_cast<Limb>(p < 0 ? -p : p);
    const Limb b = static_cast<Limb>(q);
    Fix<N> term = DivSmall(MulSmall(One<N>(), a), b);
    Fix<N> sum;
    for (Limb n = 1; !term.IsZero(); n += 2) {
        sum = Add(sum, DivSmall(term, n));
        term = DivSmall(MulSmall(term, a * a), b * b);
    }
    return WithSign(MulSmall(sum, 2), p < 0);
}

// Ln's table: for j = −9 … 13, r_j = R_j ÷ 256 close to 1 ÷ (1 + j/32), and −ln r_j.
constexpr int kLeastJ = -9;
constexpr int kTableSize = 23;

std::int64_t Reciprocal256(int j)
{
    // round(8192 ÷ (32 + j))
    const std::int64_t d = 32 + j;
    return (std::int64_t{2} * 8192 + d) / (2 * d);
}

// The constants at precision N: each within 1 ulp, the logarithms made one word wider and
// then narrowed.
template <int N> struct Constants
{
    Fix<N + 1> ln2Wide;
    std::array<Fix<N>, kTableSize> minusLnR{};
    std::vector<Fix<N>> inverse;          // 1 ÷ n, n ≥ 1 at index n − 1
    std::vector<Fix<N>> inverseFactorial; // 1 ÷ n!, n ≥ 0
    std::size_t lnTerms = 0;              // |v| ≤ 1/40
    std::size_t expTerms = 0;             // |r| ≤ 0.36

    Constants()
    {
        ln2Wide = TwiceAtanh<N + 1>(1, 3);
        for (int i = 0; i < kTableSize; ++i) {
            const std::int64_t r = Reciprocal256(kLeastJ + i);
            // −ln(r ÷ 256) = ln(256 ÷ r) = 2 atanh((256 − r) ÷ (256 + r))
            minusLnR[static_cast<std::size_t>(i)] = Narrow<N>(TwiceAtanh<N + 1>(256 - r, 256 + r));
        }
        // Enough terms that the first one left out is below 1 ulp; the rest of the tail is
        // smaller still than that one (a factor |v| or |r| ÷ n each).
        for (Fix<N> t = One<N>(); !t.IsZero(); t = DivSmall(t, 40)) {
            ++lnTerms;
        }
        ++lnTerms;
        Fix<N> t = One<N>();
        for (Limb n = 1; !t.IsZero(); ++n) {
            t = DivSmall(MulSmall(t, 36), 100 * n);
            ++expTerms;
        }
        expTerms += 2;
        for (std::size_t n = 1; n <= lnTerms + 1; ++n) {
            inverse.push_back(DivSmall(One<N>(), n));
        }
        // 1 ÷ n! from 1 ÷ (n − 1)!: each within 2 ulps.
        inverseFactorial.push_back(One<N>());
        for (std::size_t n = 1; n <= expTerms + 1; ++n) {
            inverseFactorial.push_back(DivSmall(inverseFactorial.back(), n));
        }
    }
};

template <int N> const Constants<N>& ConstantsAt()
{
    static const Constants<N> constants;
    return constants;
}

// k · ln 2 within 1 ulp: |k| · ln 2 at the wider precision is within |k| ≤ 2^15 of its ulps,
// far below one of ours, then narrowed.
template <int N> Fix<N> TimesLn2(std::int64_t k)
{
    const Fix<N + 1> product =
        MulSmall(ConstantsAt<N>().ln2Wide, static_cast<Limb>(k < 0 ? -k : k));
    return Narrow<N>(WithSign(product, k < 0));
}

// value · 2^exp, within error ulps of value.
template <int N> struct Approx
{
    Fix<N> value;
    int exp = 0;
    Limb error = 0;
};

// A non-negative raw magnitude · 2^(exp − F), rounded.
template <int N> Extended RoundMagnitude(bool negative, const Fix<N>& magnitude, int exp)
{
    const int top = TopBit(magnitude);
    if (top < 0) {
        return RoundPack(negative, 0, 0, false);
    }
    // The top 128 bits, and whether anything below them is set.
    bool sticky = false;
    const Fix<N> high = ShiftMagnitude(magnitude, 127 - top, &sticky);
    const Wide m = (Wide{high.w[1]} << 64) | high.w[0];
    return RoundPack(negative, exp - Fix<N>::F + top - 127, m, sticky);
}

template <int N> std::optional<Extended> Decide(const Approx<N>& a)
{
    const bool negative = a.value.Negative();
    const Fix<N> magnitude = Magnitude(a.value);
    Fix<N> error;
    error.w[0] = a.error;
    if (magnitude.IsZero() && a.error == 0) {
        return Extended(0); // an exact zero
    }
    const Fix<N> low = Sub(magnitude, error);
    if (low.Negative() || low.IsZero()) {
        return std::nullopt;
    }
    const Extended down = RoundMagnitude(negative, low, a.exp);
    const Extended up = RoundMagnitude(negative, Add(magnitude, error), a.exp);
    if (down.SignExponent() != up.SignExponent() || down.Significand() != up.Significand()) {
        return std::nullopt;
    }
    return down;
}

// x = sig · 2^exp, finite and non-zero, with sig's top bit set.
struct Operand
{
    Extended x;
    bool negative = false;
    int exp = 0;
    Limb sig = 0;
};

Operand Split(const Extended& x)
{
    Operand o;
    o.x = x;
    o.negative = x.IsNegative();
    const int biased = x.SignExponent() & Extended::kMaxExponent;
    o.sig = x.Significand();
    o.exp = (biased == 0 ? 1 : biased) - Extended::kBias - 63;
    const int shift = std::countl_zero(o.sig);
    o.sig <<= shift;
    o.exp -= shift;
    return o;
}

// The binade of x: x = m · 2^e with m in [1, 2), so e = exp + 63.
int Binade(const Operand& o)
{
    return o.exp + 63;
}

// Above this significand, m in [1, 2) is past √2 and is halved, so that ln m is small.
constexpr Limb kSqrt2 = 0xb504f333f9de6484;

// ln(1 + v) = v · Σ (−v)^n ÷ (n + 1), for |v| < 1/40, as w · P · 2^−shift where w = v · 2^shift
// exactly with |w| ≥ 2^−7, so that a small v keeps its relative precision. P is within
// 4 ulps (Horner) plus 1/2 per ulp of error in v, and P < 1.02; the product truncates once:
// within 1 + |w| · 5 < 2 ulps.
template <int N> Approx<N> LnNearOne(const Fix<N>& w, int shift, const Fix<N>& v)
{
    const Constants<N>& c = ConstantsAt<N>();
    const Fix<N> p = Horner(v, c.inverse.data(), c.lnTerms, true);
    return {Mul(w, p), -shift, 2};
}

// w = v · 2^shift with |w| in [2^−7, 2^−6), for an exact v with |v| < 2^−6.
template <int N> int ScaleUp(const Fix<N>& v, Fix<N>& w)
{
    const int shift = (Fix<N>::F - 7) - TopBit(Magnitude(v));
    w = shift > 0 ? WithSign(ShiftMagnitude(Magnitude(v), shift), v.Negative()) : v;
    return shift > 0 ? shift : 0;
}

// ln(m · 2^k) for m in [0.707, 1.415], m within mError ulps.
template <int N> Approx<N> LnReduced(const Fix<N>& m, std::int64_t k, Limb mError)
{
    const Constants<N>& c = ConstantsAt<N>();
    const Fix<N> u = Sub(m, One<N>());
    // j = round(32 u), in −9 … 13 for u in [−0.293, 0.415].
    const auto j = static_cast<int>(FloorTimesPowerOfTwo(Add(u, PowerOfTwo<N>(Fix<N>::F - 6)), 5));
    if (j == 0 && k == 0) {
        // m itself is near 1 (and exact: only a wide x + 1 in Log1p is not, and its k ≠ 0).
        if (u.IsZero()) {
            return {};
        }
        Fix<N> w;
        const int shift = ScaleUp(u, w);
        return LnNearOne(w, shift, u);
    }
    // t = m · r_j, within 2^−5.3 of 1: exact, or within 1 + 1.4 · mError ulps when m is not.
    Fix<N> v = u;
    Limb vError = mError;
    Fix<N> sum = TimesLn2<N>(k);
    if (j != 0) {
        bool inexact = false;
        const Fix<N> t =
            ShiftMagnitude(MulSmall(m, static_cast<Limb>(Reciprocal256(j))), -8, &inexact);
        v = Sub(t, One<N>());
        vError = 2 * mError + (inexact ? 1 : 0);
        sum = Add(sum, c.minusLnR[static_cast<std::size_t>(j - kLeastJ)]);
    }
    // ln(1 + v) = v · P: P within 4 + vError ulps; the product within 1 + |v| (4 + vError)
    // + 1.03 vError. With k ln 2 and −ln r_j (1 ulp each): within 8 + 3 vError.
    const Fix<N> p = Horner(v, c.inverse.data(), c.lnTerms, true);
    sum = Add(sum, Mul(v, p));
    return {sum, 0, 8 + 3 * vError};
}

// m in [0.707, 1.415) and k with value = m · 2^k, for a positive value in fixed point.
template <int N> Approx<N> LnOfFixed(const Fix<N>& value, std::int64_t extraK, Limb error)
{
    const int top = TopBit(value);
    std::int64_t k = top - Fix<N>::F;
    bool inexact = false;
    Fix<N> m = ShiftMagnitude(value, static_cast<int>(-k), &inexact);
    const Fix<N> limit = FromSignificand<N>(kSqrt2, -63);
    if (!Sub(limit, m).Negative()) {
        return LnReduced(m, k + extraK, error + (inexact ? 1 : 0));
    }
    m = ShiftMagnitude(m, -1, &inexact);
    return LnReduced(m, k + 1 + extraK, error + (inexact ? 1 : 0));
}

template <int N> Approx<N> Ln(const Operand& x)
{
    // x = m · 2^k, m = sig ÷ 2^63 (or half of it past √2): exact at F ≥ 64.
    const bool halve = x.sig > kSqrt2;
    const Fix<N> m = FromSignificand<N>(x.sig, halve ? -64 : -63);
    return LnReduced(m, Binade(x) + (halve ? 1 : 0), 0);
}

template <int N> Approx<N> Log1p(const Operand& y)
{
    const int binade = Binade(y);
    if (binade < -7) {
        // |y| < 2^−7: ln(1 + y) near y, kept to its relative precision.
        bool inexact = false;
        Fix<N> v = FromSignificand<N>(y.sig, y.exp, &inexact);
        v = WithSign(v, y.negative);
        const Fix<N> w = WithSign(FromSignificand<N>(y.sig, -70), y.negative);
        return LnNearOne(w, -7 - binade, v);
    }
    if (binade < 13) {
        // 1 + y is exact in fixed point: y's lowest bit is at 2^−71 or above.
        const Fix<N> x = Add(One<N>(), WithSign(FromSignificand<N>(y.sig, y.exp), y.negative));
        return LnOfFixed(x, 0, 0);
    }
    // 1 + y = 2^binade · (y ÷ 2^binade + 2^−binade), the last part within 1 ulp.
    bool inexact = false;
    Fix<N> m = FromSignificand<N>(y.sig, -63);
    m = Add(m, FromSignificand<N>(1, -binade, &inexact));
    return LnOfFixed(m, binade, inexact ? 1 : 0);
}

// e^x = E · 2^k with r = x − k ln 2, |r| ≤ 0.36, E = Σ r^n ÷ n!. x's truncation and k ln 2
// give r within 2 ulps, so E within 1.43 · 2 of e^r; Horner 4, the coefficients' own error
// (2 each, times |r|^n) 3.2, and the tail 1: within 11.
template <int N> Approx<N> Exp(const Operand& x)
{
    const Constants<N>& c = ConstantsAt<N>();
    const Fix<N> fx = WithSign(FromSignificand<N>(x.sig, x.exp), x.negative);
    // Any k near x ÷ ln 2 does, as long as |r| stays within 0.36; this one is the same on
    // every machine, IEEE double arithmetic being exact in its rounding.
    const double xd = ToDoubleRounded(x.x);
    const auto k = static_cast<std::int64_t>(std::floor(xd * 1.4426950408889634 + 0.5));
    const Fix<N> r = Sub(fx, TimesLn2<N>(k));
    const Fix<N> e = Horner(r, c.inverseFactorial.data(), c.expTerms, false);
    return {e, static_cast<int>(k), 12};
}

template <int N> Approx<N> Expm1(const Operand& y)
{
    const int binade = Binade(y);
    if (binade < -7) {
        // |y| < 2^−7: y · Σ y^n ÷ (n + 1)!, kept to y's relative precision as in LnNearOne.
        const Constants<N>& c = ConstantsAt<N>();
        bool inexact = false;
        const Fix<N> v = WithSign(FromSignificand<N>(y.sig, y.exp, &inexact), y.negative);
        const Fix<N> w = WithSign(FromSignificand<N>(y.sig, -70), y.negative);
        const Fix<N> q = Horner(v, c.inverseFactorial.data() + 1, c.expTerms, false);
        return {Mul(w, q), 7 + binade, 2};
    }
    // e^y − 1 = (E − 2^−k) · 2^k; |result| ≥ 0.0077, so fixed point keeps its precision.
    Approx<N> e = Exp<N>(y);
    if (e.exp <= 0) {
        const Fix<N> scaled =
            WithSign(ShiftMagnitude(Magnitude(e.value), e.exp), e.value.Negative());
        return {Sub(scaled, One<N>()), 0, e.error + 1};
    }
    if (e.exp <= Fix<N>::F) {
        e.value = Sub(e.value, PowerOfTwo<N>(Fix<N>::F - e.exp));
    } else {
        ++e.error; // 2^−k is below 1 ulp
    }
    return e;
}

template <int N> Approx<N> Approximate(Function f, const Extended& x)
{
    const Operand o = Split(x);
    switch (f) {
    case Function::Ln:
        return Ln<N>(o);
    case Function::Exp:
        return Exp<N>(o);
    case Function::Log1p:
        return Log1p<N>(o);
    case Function::Expm1:
        break;
    }
    return Expm1<N>(o);
}

template <int N> std::optional<Extended> Evaluate(Function f, const Extended& x)
{
    return Decide(Approximate<N>(f, x));
}

// The answer without any series: for special operands, the exact points, and where the
// result is plain from bounds alone. Exp's bounds: e^11357 > 2^16384 overflows; e^−11400 is
// below half the least denormal (2^−16446); |x| < 2^−70 is within a quarter ulp of 1.
std::optional<Extended> Immediate(Function f, const Extended& x)
{
    const bool ln = f == Function::Ln || f == Function::Log1p;
    if (x.IsNaN()) {
        return x;
    }
    const Extended floor = f == Function::Log1p ? Extended(-1) : Extended(0);
    if (ln && (x < floor || (x.IsInf() && x.IsNegative()))) {
        return Extended::NaN();
    }
    if (ln && x == floor) {
        return Extended::Infinity(true);
    }
    if (x.IsInf()) {
        if (ln || !x.IsNegative()) {
            return x;
        }
        return f == Function::Exp ? Extended(0) : Extended(-1);
    }
    if (f == Function::Ln && x == Extended(1)) {
        return Extended(0);
    }
    if ((f == Function::Log1p || f == Function::Expm1) && x.IsZero()) {
        return x;
    }
    if (f == Function::Exp || f == Function::Expm1) {
        if (x > Extended(11357)) {
            return Extended::Infinity();
        }
        if (f == Function::Exp && x < Extended(-11400)) {
            return Extended(0);
        }
        // e^x − 1 for x ≤ −50 is within 2^−72 of −1: −1 is nearer than −(1 − 2^−64).
        if (f == Function::Expm1 && x < Extended(-50)) {
            return Extended(-1);
        }
        if (f == Function::Exp && (x.IsZero() || Split(x).exp + 63 < -70)) {
            return Extended(1);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Extended> RoundedAt(Function f, const Extended& x, int words)
{
    if (const std::optional<Extended> now = Immediate(f, x)) {
        return now;
    }
    switch (words) {
    case 2:
        return Evaluate<2>(f, x);
    case 4:
        return Evaluate<4>(f, x);
    case 8:
        return Evaluate<8>(f, x);
    case 16:
        return Evaluate<16>(f, x);
    default:
        return std::nullopt;
    }
}

Extended Rounded(Function f, const Extended& x)
{
    for (const int words : kWorkingWords) {
        if (const std::optional<Extended> r = RoundedAt(f, x, words)) {
            return *r;
        }
    }
    // Past 1000 bits no case is known or expected (the hardest cases for 64 bits need about
    // 2 × 64 + 20); the nearest value of the widest precision stands.
    const Approx<16> a = Approximate<16>(f, x);
    return RoundMagnitude(a.value.Negative(), Magnitude(a.value), a.exp);
}

Extended LnRounded(const Extended& x)
{
    return Rounded(Function::Ln, x);
}

Extended ExpRounded(const Extended& x)
{
    return Rounded(Function::Exp, x);
}

Extended Log1pRounded(const Extended& x)
{
    return Rounded(Function::Log1p, x);
}

Extended Expm1Rounded(const Extended& x)
{
    return Rounded(Function::Expm1, x);
}

} // namespace quorvex::fp
