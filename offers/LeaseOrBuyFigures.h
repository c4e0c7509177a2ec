#pragma once
// Lease or buy: a lease offer against a loan offer over a horizon, by the core's
// CompareLeaseOrBuy. The view, its chart and its table read these and compute nothing.

#include "OfferFigures.h"

#include "core/NumText.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace quorvex::offers {

class OfferBook;

struct LeaseOrBuyFigures
{
    QString refusal; // why nothing could be compared
    QList<Figure> rows;
    QString verdict; // which is cheaper, in words, and at what resale value they cost the same
    QString turning; // at what loan rate the verdict turns
    std::int64_t breakEvenResale = 0;
    std::vector<std::int64_t> leasing; // cumulative cents, month 0 to the lease term
    std::vector<std::int64_t> buying;  // month 0 to the horizon
};

// The loan row that stands for buying the leased vehicle itself (PurchaseOfLease), with the
// lease offer's loan-rate, loan-months and loan-down.
inline constexpr int kBuyLeasedVehicle = -2;

// The lease offer's horizon, resale value, cash rate and loan fields are read with the
// book's separators. A loan offer's extra payments count as in its schedule.
LeaseOrBuyFigures ComputeLeaseOrBuy(const OfferBook& book, int leaseRow, int loanRow);

} // namespace quorvex::offers
