#include "LeaseMileage.h"

#include "DealRefused.h"

namespace quorvex {

MileageCharge CalcMileageCharge(const MileageTerms& terms, std::int32_t termMonths)
{
    if (terms.expectedPerYear.IsNegative() || terms.allowedPerYear.IsNegative()) {
        throw EDealRefused("Miles a year cannot be negative.");
    }
    if (terms.excessRate.IsNegative()) {
        throw EDealRefused("The charge per excess mile cannot be negative.");
    }
    if (termMonths < 1) {
        throw EDealRefused("A lease needs a term of at least one month.");
    }
    const Decimal zero;
    const Decimal excess = terms.expectedPerYear > terms.allowedPerYear
                               ? terms.expectedPerYear - terms.allowedPerYear
                               : zero;
    const Decimal months = Decimal::FromInt(termMonths);
    const Decimal twelve = Decimal::FromInt(12);
    MileageCharge c;
    c.excessPerYear = excess;
    c.excessMiles = (excess * months).Div(twelve, 2);
    // One division, last: the charge is exact until it is rounded to the cent.
    c.charge = (excess * months * terms.excessRate).Div(twelve, 2).Cents();
    return c;
}

} // namespace quorvex
