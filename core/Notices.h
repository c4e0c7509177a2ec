#pragma once
// The notices the lease wizard's steps and the Buying page's checks raise: their texts and
// the kind of box that shows them. Lines within a text are separated by a carriage return
// alone.

#include <string>

namespace quorvex {

enum class NoticeKind
{
    Warning,
    Error,
};

// What a lease step reports, one notice at the most.
enum class LeaseNotice
{
    MsrpMissing,        // step 1 stays
    CapCostMissing,     // step 2 stays
    NoReduction,        // step 3 moves on with a reduction of 0
    TermMissing,        // step 4 stays
    ResidualEstimated,  // step 5 moves on with the residual estimated
    MoneyFactorMissing, // step 6 stays
};

// A required input of a Buying calculator left empty. The two calculators word them
// differently.
enum class LoanNotice
{
    PriceMissing, // Monthly Payment
    YearsMissing,
    RateMissing,
    AffordableMonthlyMissing, // Affordable Vehicle
    AffordableYearsMissing,
    AffordableRateMissing,
};

std::string NoticeText(LeaseNotice notice);
std::string NoticeText(LoanNotice notice);

NoticeKind KindOf(LeaseNotice notice);
NoticeKind KindOf(LoanNotice notice);

} // namespace quorvex
