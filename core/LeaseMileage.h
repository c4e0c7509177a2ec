#pragma once
// The expected charge for miles driven beyond a lease's allowance, due when the vehicle is
// returned: excess miles a year × term ÷ 12 × the rate per mile. The term counts in exact
// months (a 39-month lease is 3.25 years), and the charge is rounded once, to the cent, from
// the exact product. Driving less than allowed earns nothing back, as lessors write it. The
// rate per mile is the one the Regulation M disclosure states; the estimate is the one lease
// guides (Edmunds, Leasehackr) make.

#include "Decimal.h"

#include <cstdint>

namespace quorvex {

struct MileageTerms
{
    Decimal expectedPerYear; // miles the lessee expects to drive a year
    Decimal allowedPerYear;  // miles a year the lease allows
    Decimal excessRate;      // currency per mile beyond the allowance
};

struct MileageCharge
{
    Decimal excessPerYear;   // max(expected − allowed, 0)
    Decimal excessMiles;     // over the term: excess a year × term ÷ 12, to 2 decimals (shown)
    std::int64_t charge = 0; // cents
};

// EDealRefused for a negative figure or a term below one month.
MileageCharge CalcMileageCharge(const MileageTerms& terms, std::int32_t termMonths);

} // namespace quorvex
