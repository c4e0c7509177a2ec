#pragma once
// The whole deal of an offer, from the core's deal functions: a lease's fees, trade-in,
// deposits and mileage, with what is due at signing and its total cost; a loan's tax, fees
// and trade-in, the APR of a quoted payment and extra payments. Apart from OfferFigures.cpp
// because the lease steps' deal and the whole lease deal are two types of one name.

#include "Offer.h"
#include "OfferFigures.h"

#include "core/NumText.h"
#include "core/ReadNumber.h"

#include <QMap>
#include <QString>

#include <cstdint>

namespace quorvex::offers {

// What the lease steps settled: the bare lease the whole deal is built around.
struct LeaseBasics
{
    double capCost = 0;
    double cashDown = 0;
    double otherReductions = 0; // rebates and a trade-in credit given as such: no cash
    double residualValue = 0;
    double moneyFactor = 0; // as quoted, before deposits
    std::int32_t termMonths = 0;
};

// The offer's numbers as read, with their exact decimals, by key; a key missing was not read
// and counts as 0.
using FieldNumbers = QMap<QString, TypedNumber>;

// Adds the lease's rows to f, from CalcLeaseDeal. Throws the core's refusals; sets
// f.refusal for inputs that go together and are not all given.
void AddLeaseDeal(const LeaseBasics& basics, const Offer& offer, const FieldNumbers& numbers,
                  const NumSeparators& seps, OfferFigures& f);

// Adds a loan's rows to f, from CalcLoanDeal, CalcLoanImplied and CalcLoanPayoff, the
// schedule included. months as the length field gives it.
void AddLoanDeal(std::int32_t months, const Offer& offer, const FieldNumbers& numbers,
                 const NumSeparators& seps, OfferFigures& f);

} // namespace quorvex::offers
