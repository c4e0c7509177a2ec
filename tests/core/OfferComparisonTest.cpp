// Which offer is cheapest, said only of a fair comparison.

#include "core/OfferComparison.h"
#include "core/EffectiveMonthly.h"
#include "core/LeaseDeal.h"
#include "core/LoanDeal.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quorvex {
namespace {

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Offers as the book keeps their figures, worked out by the core; the loans' schedules live
// as long as the book.
class Book
{
public:
    // 30,000 agreed, residual 18,000, money factor 0.0025 (6 % a year), 6 % tax a month.
    Book& lease(std::int32_t term, const char* residual = "18000", const char* capCost = "30000")
    {
        LeaseDealTerms t;
        t.capCost = D(capCost);
        t.residualValue = D(residual);
        t.moneyFactor = D("0.0025");
        t.taxRate = D("6");
        t.termMonths = term;
        const LeaseDealFigures f = CalcLeaseDeal(t);
        ComparedOffer o;
        o.computed = true;
        o.termMonths = term;
        o.totalCost = f.totalCost.total;
        o.effectiveMonthly = f.effectiveMonthlyCost;
        o.residualValue = t.residualValue.Cents();
        offers.push_back(o);
        return *this;
    }
    // 30,000 with 6 % tax financed, 2,000 down.
    Book& loan(std::int32_t months, const char* rate, std::int64_t extraMonthly = 0)
    {
        LoanDealTerms t;
        t.price = D("30000");
        t.cashDown = D("2000");
        t.taxRate = D("6");
        t.annualRate = D(rate);
        t.months = months;
        t.extra.monthly = extraMonthly;
        const LoanDeal& d = deals.emplace_back(CalcLoanDeal(t));
        ComparedOffer o;
        o.computed = true;
        o.loan = true;
        o.termMonths = months;
        o.totalCost = d.totalCost;
        o.effectiveMonthly = EffectiveMonthlyCost(d.totalCost, months);
        o.atSigning = d.cashDown + d.paidAtSigning;
        o.schedule = &d.schedule;
        offers.push_back(o);
        return *this;
    }
    Book& notComputed()
    {
        offers.push_back(ComparedOffer{});
        return *this;
    }

    std::vector<ComparedOffer> offers;
    std::deque<LoanDeal> deals;
};

// The Offers issue's slip: a loan of 60 typed as years, 720 months, has the least cost a
// month over its own length, and was marked cheapest against a 36-month lease. Over the
// lease's term, with what the buyer owns then counted, it is dearer at the lease's own rate
// (6 %) or more: it has paid little but interest, on the whole price and its tax, where the
// lease's rent is on the average of price and residual.
TEST(RankOffers, A720MonthLoanIsNeverCheapestAgainstA36MonthLease)
{
    for (const char* rate : {"6", "6.5", "9.9"}) {
        Book book;
        book.lease(36).loan(720, rate);
        ASSERT_LT(book.offers[1].effectiveMonthly, book.offers[0].effectiveMonthly) << rate;
        const OfferRanking r = RankOffers(book.offers);
        EXPECT_EQ(r.horizonMonths, 36);
        EXPECT_EQ(r.offers[1].group, ComparedGroup::All);
        EXPECT_FALSE(r.offers[1].cheapest) << rate;
        EXPECT_TRUE(r.offers[0].cheapest) << rate;
        EXPECT_EQ(r.cheapest, 0u);
    }
}

// A loan over the common horizon costs what lease or buy says: cash at signing + payments to
// the horizon − (the residual − the balance then), a month of it over the horizon.
TEST(RankOffers, LoanJudgedOverTheLeasesTerm)
{
    Book book;
    book.lease(36).loan(60, "4.9", 10000);
    const OfferRanking r = RankOffers(book.offers);
    const LoanSchedule& s = *book.offers[1].schedule;
    std::int64_t paid = book.offers[1].atSigning;
    for (std::size_t m = 0; m < 36; ++m) {
        paid += s.rows[m].payment;
    }
    const std::int64_t left = 1800000 - s.rows[35].balance;
    EXPECT_EQ(r.offers[1].leftAtEnd, left);
    EXPECT_EQ(r.offers[1].judgedMonthly, EffectiveMonthlyCost(paid - left, 36));
    EXPECT_EQ(r.offers[0].leftAtEnd, 0);
    EXPECT_EQ(r.offers[0].judgedMonthly, book.offers[0].effectiveMonthly);
    EXPECT_EQ(r.vehicleValue, 1800000);
    EXPECT_EQ(r.loansApart, LoansApart::NotApart);
}

struct Case
{
    const char* name;
    std::function<void(Book&)> offers;
    LoansApart apart;
    std::vector<ComparedGroup> groups;
    std::vector<bool> cheapest;
};

class Ranking : public testing::TestWithParam<Case>
{
};

TEST_P(Ranking, GroupsAndCheapest)
{
    Book book;
    GetParam().offers(book);
    const OfferRanking r = RankOffers(book.offers);
    EXPECT_EQ(r.loansApart, GetParam().apart);
    ASSERT_EQ(r.offers.size(), GetParam().groups.size());
    for (std::size_t i = 0; i < r.offers.size(); ++i) {
        EXPECT_EQ(r.offers[i].group, GetParam().groups[i]) << i;
        EXPECT_EQ(r.offers[i].cheapest, GetParam().cheapest[i]) << i;
    }
}

using G = ComparedGroup;

INSTANTIATE_TEST_SUITE_P(
    Books, Ranking,
    testing::Values(
        // Leases of different terms rank by effective monthly cost; the loan has no common
        // horizon and no second loan to be ranked against.
        Case{"leaseTermsDiffer",
             [](Book& b) { b.lease(24, "20000").lease(36).loan(60, "4.9"); },
             LoansApart::LeaseTermsDiffer,
             {G::Leases, G::Leases, G::Loans},
             {false, true, false}},
        Case{"residualsDiffer",
             [](Book& b) { b.lease(36).lease(36, "16000").loan(60, "4.9"); },
             LoansApart::ResidualsDiffer,
             {G::Leases, G::Leases, G::Loans},
             {true, false, false}},
        // Loans alone: of one length they rank by cost a month, of unlike lengths not at all.
        Case{"loansOfOneLength",
             [](Book& b) { b.loan(60, "6.5").loan(60, "4.9"); },
             LoansApart::NoLeases,
             {G::Loans, G::Loans},
             {false, true}},
        Case{"loansOfUnlikeLengths",
             [](Book& b) { b.loan(48, "6.5").loan(72, "4.9"); },
             LoansApart::NoLeases,
             {G::Loans, G::Loans},
             {false, false}},
        // One offer is no comparison; an offer not worked out takes no part.
        Case{"oneLease", [](Book& b) { b.lease(36); }, LoansApart::NotApart, {G::Leases}, {false}},
        Case{"notComputed",
             [](Book& b) { b.notComputed().lease(36).lease(36, "18000", "29000"); },
             LoansApart::NotApart,
             {G::NotComputed, G::Leases, G::Leases},
             {false, false, true}},
        // Ties go to the first offer.
        Case{"tie",
             [](Book& b) { b.lease(36).lease(36); },
             LoansApart::NotApart,
             {G::Leases, G::Leases},
             {true, false}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvex
