#pragma once
// Amounts in whole cents, for the figures that must add up to the cent: 64-bit integers
// whose every step is checked, so that a result beyond their range is a fault (the
// "Floating point overflow" of FloatFaults.h), never a wrapped value.

#include "NumText.h"

#include <cstdint>
#include <string>

namespace quorvex {

// The amount rounded to the cent exactly as the ",##0.00" mask rounds it (half away from
// zero, judged on the 18-digit decimal form), so that a figure in cents and the same figure
// shown through the mask never differ. EOverflow beyond the 64-bit range of cents.
std::int64_t ToCents(double amount);

// The cents as an amount: exact up to 2^53 cents, the nearest double beyond.
double FromCents(std::int64_t cents);

// Checked steps: EOverflow when the result leaves the 64-bit range.
std::int64_t AddCents(std::int64_t a, std::int64_t b);
std::int64_t SubCents(std::int64_t a, std::int64_t b);

// The cents as ",##0.00" shows an amount, with the separators given.
std::string FormatCents(std::int64_t cents, const NumSeparators& seps);

// The cents in C conventions with no grouping ("-1234.50"), for machine-read output.
std::string CentsText(std::int64_t cents);

} // namespace quorvex
