// The annuity formula, evaluated step by step in extended precision in a fixed order: the
// order decides the last bits of the results, and each step that can fault is checked.

#include "Loan.h"

#include "FloatFaults.h"

namespace quorvex {

using fp::Extended;

namespace {

// t = (1 + R/100/k)^-n, rounded to double.
double DiscountFactor(std::int32_t n, std::int32_t k, double R)
{
    const Extended q = fp::Div(Extended{R} / 100, k) + 1;
    const Extended lnQ = fp::Ln(q);
    // Negated as a 64-bit integer: -INT32_MIN does not fit in 32 bits.
    const std::int64_t negN = -std::int64_t{n};
    return fp::ToDouble(fp::Exp(lnQ * static_cast<Extended>(negN)));
}

} // namespace

double CalcPayment(std::int32_t n, std::int32_t k, double P, double R)
{
    const double t = DiscountFactor(n, k, R);
    // The numerator is formed afresh from P and R rather than from the periodic rate.
    const Extended interest = fp::Div(Extended{P} * R / 100, k);
    return fp::ToDouble(fp::Div(interest, 1 - Extended{t}));
}

double CalcPrincipal(std::int32_t n, std::int32_t k, double M, double R)
{
    const double t = DiscountFactor(n, k, R);
    const Extended perRate = fp::Div(static_cast<Extended>(k) * M * 100, R);
    return fp::ToDouble(perRate * (1 - Extended{t}));
}

} // namespace quorvex
