#pragma once
// The level-payment (ordinary annuity) loan formula in both directions. Faults are raised
// as EMathError subclasses (see FloatFaults.h).

#include <cstdint>

namespace quorvex {

// The payment per period that repays P over n periods at R percent a year, compounded k
// times a year.
double CalcPayment(std::int32_t n, std::int32_t k, double P, double R);

// The amount that a payment of M per period repays over n periods at R percent a year,
// compounded k times a year.
double CalcPrincipal(std::int32_t n, std::int32_t k, double M, double R);

} // namespace quorvex
