/*
 * Ranks offers in two passes. The first gathers the distinct lease terms, loan terms and lease
 * residuals, which decide whether loans can be set against the leases over one horizon. The second
 * gives each computed offer its group and, where it can be judged fairly, a monthly figure; the
 * least figure of a group is then marked. Standings keep the order of the offers, so an index into
 * one is an index into the other.
 */
#include "OfferComparison.h"

#include "Cents.h"
#include "EffectiveMonthly.h"

#include <algorithm>

namespace quorvex {

namespace {

void AddDistinct(std::vector<std::int32_t>& terms, std::int32_t term)
{
    if (std::find(terms.begin(), terms.end(), term) == terms.end()) {
        terms.push_back(term);
        std::sort(terms.begin(), terms.end());
    }
}

// The loan's cost over the horizon, as lease or buy counts it, and what is left then.
std::pair<std::int64_t, std::int64_t> LoanOverHorizon(const ComparedOffer& loan,
                                                      std::int32_t horizon, std::int64_t value)
{
    std::int64_t paid = loan.atSigning;
    std::int64_t balance = loan.schedule->amountFinanced;
    for (std::int32_t month = 1; month <= horizon; ++month) {
        const auto index = static_cast<std::size_t>(month - 1);
        // Past the last row nothing more is paid: with 24 rows and a horizon of 36, months 25 to
        // 36 add no payment and leave a balance of 0.
        if (index < loan.schedule->rows.size()) {
            paid = AddCents(paid, loan.schedule->rows[index].payment);
            balance = loan.schedule->rows[index].balance;
        } else {
            balance = 0;
        }
    }
    // Paid 20000, value 15000 and balance 10000 leave 5000 and a cost of 15000. A balance above
    // the value makes left negative, which raises the cost.
    const std::int64_t left = SubCents(value, balance);
    return {SubCents(paid, left), left};
}

// The least judged figure of the group, when it has two members or more.
std::optional<std::size_t> Cheapest(const std::vector<OfferStanding>& offers, ComparedGroup group)
{
    std::optional<std::size_t> best;
    std::size_t members = 0;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // Loans apart with unlike lengths have no judged figure, so they do not count as members.
        if (offers[i].group != group || !offers[i].judgedMonthly) {
            continue;
        }
        ++members;
        // Strictly less, so the first of equal offers stays.
        if (!best || *offers[i].judgedMonthly < *offers[*best].judgedMonthly) {
            best = i;
        }
    }
    return members >= 2 ? best : std::nullopt;
}

} // namespace

OfferRanking RankOffers(std::span<const ComparedOffer> offers)
{
    OfferRanking r;
    // Offers that are not computed keep this default standing: group NotComputed and no figure.
    r.offers.resize(offers.size());
    std::vector<std::int64_t> residuals;
    bool loans = false;
    for (const ComparedOffer& offer : offers) {
        if (!offer.computed) {
            continue;
        }
        if (offer.loan) {
            loans = true;
            AddDistinct(r.loanTerms, offer.termMonths);
        } else {
            AddDistinct(r.leaseTerms, offer.termMonths);
            if (std::find(residuals.begin(), residuals.end(), offer.residualValue) ==
                residuals.end()) {
                residuals.push_back(offer.residualValue);
            }
        }
    }
    if (r.leaseTerms.size() == 1) {
        r.horizonMonths = r.leaseTerms.front();
    }
    if (loans) {
        if (r.leaseTerms.empty()) {
            r.loansApart = LoansApart::NoLeases;
        } else if (!r.horizonMonths) {
            r.loansApart = LoansApart::LeaseTermsDiffer;
        } else if (residuals.size() != 1) {
            // There is at least one lease here, so residuals is not empty and a size other than
            // one means that they differ.
            r.loansApart = LoansApart::ResidualsDiffer;
        } else {
            r.vehicleValue = residuals.front();
        }
    }
    // loansApart is also NotApart when there are no loans, so loans has to be tested too;
    // otherwise leases alone would be put in All.
    const bool together = loans && r.loansApart == LoansApart::NotApart;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const ComparedOffer& offer = offers[i];
        OfferStanding& s = r.offers[i];
        if (!offer.computed) {
            continue;
        }
        if (!offer.loan) {
            s.group = together ? ComparedGroup::All : ComparedGroup::Leases;
            s.judgedMonthly = offer.effectiveMonthly;
            s.leftAtEnd = 0;
        } else if (together && offer.schedule) {
            // LoanOverHorizon reads the schedule without checking it, hence the test above.
            // horizonMonths is set whenever together is true.
            const auto [cost, left] = LoanOverHorizon(offer, *r.horizonMonths, r.vehicleValue);
            s.group = ComparedGroup::All;
            s.judgedMonthly = EffectiveMonthlyCost(cost, *r.horizonMonths);
            s.leftAtEnd = left;
        } else {
            s.group = ComparedGroup::Loans;
            // Over unlike lengths a loan's cost a month ranks nothing.
            if (r.loanTerms.size() == 1) {
                s.judgedMonthly = offer.effectiveMonthly;
            }
        }
    }
    r.cheapest = Cheapest(r.offers, together ? ComparedGroup::All : ComparedGroup::Leases);
    r.cheapestLoan = Cheapest(r.offers, ComparedGroup::Loans);
    for (const std::optional<std::size_t>& best : {r.cheapest, r.cheapestLoan}) {
        if (best) {
            r.offers[*best].cheapest = true;
        }
    }
    return r;
}

} // namespace quorvex
