#pragma once
// Which of a book's offers is cheapest, said only of offers that compare fairly:
//
//   leases        ranked among themselves by effective monthly cost (total cost ÷ term):
//                 each is bound for its term and leaves nothing at its end
//   loans         set against the leases over a common horizon, the leases' term, when every
//                 lease has one term and one residual value (the same vehicle, as lease or
//                 buy takes it): a loan's cost then is its cash at signing + its payments to
//                 the horizon − (the vehicle's value then, the leases' residual, − the balance
//                 still owed), the rule of lease or buy (LeaseOrBuy.h), and its cost a month
//                 is that ÷ the horizon, ranked with the leases' effective monthly costs
//   otherwise     the loans stand in their own group, ranked by effective monthly cost only
//                 when they have one length (over unlike lengths it says nothing fair)
//   cheapest      the least cost a month of a group of two or more, ties to the first offer
// An offer not worked out takes no part.

#include "LoanSchedule.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvex {

// An offer's kept figures, in cents.
struct ComparedOffer
{
    bool computed = false;
    bool loan = false;
    std::int32_t termMonths = 0;
    std::int64_t totalCost = 0;
    std::int64_t effectiveMonthly = 0;
    std::int64_t residualValue = 0;         // a lease's
    std::int64_t atSigning = 0;             // a loan's cash down and what is paid with it
    const LoanSchedule* schedule = nullptr; // a loan's, with its extra payments
};

enum class ComparedGroup
{
    NotComputed,
    Leases, // leases only, the loans apart
    All,    // leases and loans over the common horizon
    Loans,  // loans apart
};

struct OfferStanding
{
    ComparedGroup group = ComparedGroup::NotComputed;
    // The figure ranked: cents a month over the months judged.
    std::optional<std::int64_t> judgedMonthly;
    // What is left at the end of the months judged: nothing for a lease, the vehicle's value
    // less the balance for a loan over the common horizon; none when that value is not known.
    std::optional<std::int64_t> leftAtEnd;
    bool cheapest = false;
};

// Why the loans stand apart.
enum class LoansApart
{
    NotApart,         // with the leases, or there are no loans
    NoLeases,         // nothing to set them against
    LeaseTermsDiffer, // no common horizon
    ResidualsDiffer,  // no one value of the vehicle
};

struct OfferRanking
{
    std::vector<OfferStanding> offers; // one for each offer given, in order
    LoansApart loansApart = LoansApart::NotApart;
    std::optional<std::int32_t> horizonMonths; // the leases' one term, when they have one
    std::int64_t vehicleValue = 0;             // the leases' one residual, with the loans
    std::vector<std::int32_t> leaseTerms;      // the distinct terms, shortest first
    std::vector<std::int32_t> loanTerms;
    std::optional<std::size_t> cheapest;     // of the leases, or of all
    std::optional<std::size_t> cheapestLoan; // of the loans apart
};

// EDealRefused for a term below one month.
OfferRanking RankOffers(std::span<const ComparedOffer> offers);

} // namespace quorvex
