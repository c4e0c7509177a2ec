#include "core/LeaseOrBuy.h"
#include "core/DealRefused.h"
#include "core/LoanPayoff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace quorvex {
namespace {

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Price 27,000, cash down 2,000, residual 17,100, money factor 0.0025, 36 months, no fees or
// tax. Net cap cost 25,000: depreciation 7,900 ÷ 36 = 219.4444..., finance 42,100 × 0.0025 =
// 105.25: 324.6944... = 324.69. Due at signing 324.69 + 2,000 = 2,324.69; total cost
// 2,324.69 + 35 × 324.69 (11,364.15) = 13,688.84.
LeaseDealTerms Lease()
{
    LeaseDealTerms t;
    t.capCost = D("27000");
    t.cashDown = D("2000");
    t.residualValue = D("17100");
    t.moneyFactor = D("0.0025");
    t.termMonths = 36;
    return t;
}

template <typename F> std::string Refusal(F&& run)
{
    try {
        run();
    } catch (const EDealRefused& e) {
        return e.what();
    }
    return "";
}

// Bought at 27,000 with the same 2,000 down, at 0 % over 60 months: 25,000 ÷ 60 = 416.666...
// = 416.67. After 36 payments (15,000.12) 9,999.88 is owed; the vehicle is worth the
// residual, 17,100. Buying: 2,000 + 15,000.12 − (17,100 − 9,999.88) = 9,900.00, 3,788.84 less
// than leasing. Break-even: 9,900.00 + 17,100 − 13,688.84 = 13,311.16, and indeed
// 17,000.12 − (13,311.16 − 9,999.88) = 13,688.84.
TEST(CompareLeaseOrBuy, OverTheLeaseTerm)
{
    const LeaseOrBuy r = CompareLeaseOrBuy(
        Lease(), PurchaseOfLease(Lease(), D("0"), 60, std::nullopt), std::nullopt, std::nullopt);
    EXPECT_EQ(r.horizonMonths, 36);
    EXPECT_EQ(r.resaleValue, 1710000);
    EXPECT_EQ(r.lease.basePayment, 32469);
    EXPECT_EQ(r.leasingCost, 1368884);
    EXPECT_EQ(r.loan.payment, 41667);
    EXPECT_EQ(r.paymentsToHorizon, 1500012);
    EXPECT_EQ(r.balanceAtHorizon, 999988);
    EXPECT_EQ(r.buyingCost, 990000);
    EXPECT_EQ(r.difference, -378884);
    EXPECT_EQ(r.cheaper, Cheaper::Buying);
    EXPECT_EQ(r.breakEvenResale, 1331116);

    ASSERT_EQ(r.leasingCumulative.size(), 37u);
    EXPECT_EQ(r.leasingCumulative[0], 232469);
    EXPECT_EQ(r.leasingCumulative[1], 264938);
    EXPECT_EQ(r.leasingCumulative[35], 1368884);
    EXPECT_EQ(r.leasingCumulative[36], 1368884);
    ASSERT_EQ(r.buyingCumulative.size(), 37u);
    EXPECT_EQ(r.buyingCumulative[0], 200000);
    EXPECT_EQ(r.buyingCumulative[1], 241667);
    EXPECT_EQ(r.buyingCumulative[35], 200000 + 35 * 41667);
    EXPECT_EQ(r.buyingCumulative[36], 990000);
}

// At the break-even value both cost the same to the cent, whatever the deal: here with fees,
// sales tax, deposits and a loan at 5.9 %.
TEST(CompareLeaseOrBuy, BreakEvenMakesBothCostTheSame)
{
    LeaseDealTerms lease = Lease();
    lease.fees.acquisition = D("695");
    lease.fees.doc = D("85");
    lease.fees.disposition = D("395");
    lease.taxRate = D("7.25");
    lease.deposits.count = 5;
    lease.deposits.reductionEach = D("0.00008");
    const LoanDealTerms loan = PurchaseOfLease(lease, D("5.9"), 60, D("4000"));
    const LeaseOrBuy first = CompareLeaseOrBuy(lease, loan, 30, D("18000"));
    const LeaseOrBuy even =
        CompareLeaseOrBuy(lease, loan, 30, Decimal::FromCents(first.breakEvenResale));
    EXPECT_EQ(even.buyingCost, even.leasingCost);
    EXPECT_EQ(even.difference, 0);
    EXPECT_EQ(even.cheaper, Cheaper::Neither);
    EXPECT_EQ(even.breakEvenResale, first.breakEvenResale);
    // A cent more for the vehicle makes buying a cent cheaper.
    const LeaseOrBuy cent =
        CompareLeaseOrBuy(lease, loan, 30, Decimal::FromCents(first.breakEvenResale + 1));
    EXPECT_EQ(cent.difference, -1);
    EXPECT_EQ(cent.cheaper, Cheaper::Buying);
}

// Sold after 24 months for 20,000: 2,000 + 24 × 416.67 (10,000.08) − (20,000 − 14,999.92)
// = 7,000.00. The lease still costs its whole term.
TEST(CompareLeaseOrBuy, ShorterHorizonWithAResaleValue)
{
    const LeaseOrBuy r = CompareLeaseOrBuy(
        Lease(), PurchaseOfLease(Lease(), D("0"), 60, std::nullopt), 24, D("20000"));
    EXPECT_EQ(r.balanceAtHorizon, 1499992);
    EXPECT_EQ(r.buyingCost, 700000);
    EXPECT_EQ(r.leasingCost, 1368884);
    EXPECT_EQ(r.buyingCumulative.size(), 25u);
    EXPECT_EQ(r.leasingCumulative.size(), 37u);
}

// A 24-month loan is paid off before the horizon: 23 × 1,041.67 and a last 1,041.59, all
// 25,000; nothing is owed at 36 months and the series stays flat from month 24.
TEST(CompareLeaseOrBuy, LoanPaidOffBeforeTheHorizon)
{
    const LeaseOrBuy r = CompareLeaseOrBuy(
        Lease(), PurchaseOfLease(Lease(), D("0"), 24, std::nullopt), std::nullopt, std::nullopt);
    EXPECT_EQ(r.paymentsToHorizon, 2500000);
    EXPECT_EQ(r.balanceAtHorizon, 0);
    EXPECT_EQ(r.buyingCumulative[24], 2700000);
    EXPECT_EQ(r.buyingCumulative[35], 2700000);
    EXPECT_EQ(r.buyingCost, 2700000 - 1710000);
}

// The purchase takes the lease's price, down payment, trade-in, doc fee and tax rate.
TEST(PurchaseOfLease, TakesTheLeaseTerms)
{
    LeaseDealTerms lease = Lease();
    lease.tradeInValue = D("8000");
    lease.tradeInOwed = D("9000");
    lease.fees.doc = D("85");
    lease.fees.acquisition = D("695");
    lease.fees.capitalize = true;
    lease.taxRate = D("6");
    const LoanDealTerms loan = PurchaseOfLease(lease, D("4.9"), 72, std::nullopt);
    EXPECT_EQ(loan.price, D("27000"));
    EXPECT_EQ(loan.cashDown, D("2000"));
    EXPECT_EQ(loan.tradeInOwed, D("9000"));
    EXPECT_EQ(loan.fees, D("85"));
    EXPECT_FALSE(loan.feesPaid);
    EXPECT_EQ(loan.taxRate, D("6"));
    EXPECT_EQ(loan.annualRate, D("4.9"));
    EXPECT_EQ(loan.months, 72);
    EXPECT_EQ(PurchaseOfLease(lease, D("4.9"), 72, D("0")).cashDown, D("0"));
}

TEST(CompareLeaseOrBuy, Refusals)
{
    const LoanDealTerms loan = PurchaseOfLease(Lease(), D("5"), 60, std::nullopt);
    EXPECT_EQ(Refusal([&] { CompareLeaseOrBuy(Lease(), loan, 24, std::nullopt); }),
              "A horizon other than the lease term needs the vehicle's resale value at the "
              "horizon.");
    EXPECT_EQ(Refusal([&] { CompareLeaseOrBuy(Lease(), loan, 48, D("10000")); }),
              "The horizon must be between 1 and 36 months, the lease term.");
    EXPECT_EQ(Refusal([&] { CompareLeaseOrBuy(Lease(), loan, 0, D("10000")); }),
              "The horizon must be between 1 and 36 months, the lease term.");
    EXPECT_EQ(Refusal([&] { CompareLeaseOrBuy(Lease(), loan, 36, D("-1")); }),
              "The resale value cannot be negative.");
    // A series of a billion months would not fit in memory: refused before it is built.
    LeaseDealTerms endless = Lease();
    endless.termMonths = 1000000000;
    EXPECT_EQ(Refusal([&] { CompareLeaseOrBuy(endless, loan, std::nullopt, std::nullopt); }),
              "A comparison covers at most 1200 months (100 years).");
}

} // namespace
} // namespace quorvex

namespace quorvex {
namespace {

// The loan's extra payments count in lease or buy as in the loan's own schedule: its balance
// at the horizon is the schedule's row for that month, and its payments until then are the
// rows' payments, whether there are extras or not.
struct ExtrasCase
{
    const char* name;
    ExtraPayments extra;
    std::int32_t horizon;
};

class LeaseOrBuyExtras : public testing::TestWithParam<ExtrasCase>
{
};

TEST_P(LeaseOrBuyExtras, BalanceIsTheSchedulesRow)
{
    const ExtrasCase& c = GetParam();
    LoanDealTerms loan = PurchaseOfLease(Lease(), Decimal::Parse("6.5"), 60, std::nullopt);
    loan.extra = c.extra;
    const LeaseOrBuy r = CompareLeaseOrBuy(Lease(), loan, c.horizon, Decimal::Parse("18000"));
    // The schedule worked out on its own, from the amount the loan finances.
    const LoanSchedule schedule =
        CalcPayoffSchedule(60, r.loan.amountFinanced, Decimal::Parse("6.5"), c.extra);
    ASSERT_GE(schedule.rows.size(), static_cast<std::size_t>(c.horizon));
    EXPECT_EQ(r.balanceAtHorizon, schedule.rows[static_cast<std::size_t>(c.horizon - 1)].balance);
    std::int64_t paid = 0;
    for (std::int32_t month = 0; month < c.horizon; ++month) {
        paid += schedule.rows[static_cast<std::size_t>(month)].payment;
    }
    EXPECT_EQ(r.paymentsToHorizon, paid);
    // The loan's own totals are its schedule's, extras and all.
    EXPECT_EQ(r.loan.totalPayments, schedule.totalPayments);
    EXPECT_EQ(r.loan.totalCost, schedule.totalPayments + r.loan.cashDown + r.loan.paidAtSigning);
    EXPECT_EQ(r.buyingCost,
              r.loan.cashDown + r.loan.paidAtSigning + paid - (r.resaleValue - r.balanceAtHorizon));
}

INSTANTIATE_TEST_SUITE_P(Loans, LeaseOrBuyExtras,
                         testing::Values(ExtrasCase{"none", {}, 36},
                                         ExtrasCase{"monthly", {10000, 0, 0}, 36},
                                         ExtrasCase{"lump", {0, 300000, 6}, 24},
                                         ExtrasCase{"both", {5000, 100000, 30}, 30},
                                         ExtrasCase{"lumpAfterTheHorizon", {0, 500000, 30}, 12}),
                         [](const testing::TestParamInfo<ExtrasCase>& info) {
                             return std::string(info.param.name);
                         });

// The extras against the same loan without them: buying costs less over the term, by less
// interest and more owned at its end (the Offers issue's case: a balance 13,685.66 rather
// than 17,648.22 once 100 a month goes to the principal).
TEST(CompareLeaseOrBuy, ExtrasLowerTheBalance)
{
    const LoanDealTerms plain = PurchaseOfLease(Lease(), Decimal::Parse("6.5"), 60, std::nullopt);
    LoanDealTerms extra = plain;
    extra.extra.monthly = 10000;
    const LeaseOrBuy without = CompareLeaseOrBuy(Lease(), plain, std::nullopt, std::nullopt);
    const LeaseOrBuy with = CompareLeaseOrBuy(Lease(), extra, std::nullopt, std::nullopt);
    EXPECT_LT(with.balanceAtHorizon, without.balanceAtHorizon);
    EXPECT_EQ(with.paymentsToHorizon, without.paymentsToHorizon + std::int64_t{36} * 10000);
    EXPECT_LT(with.buyingCost, without.buyingCost);
}

// A lease with nothing but depreciation and rent, against a 0 % loan, over 36 months:
//   lease: 30,000 agreed, residual 18,000, money factor 0.0005, no down: depreciation
//          12,000 ÷ 36 = 333.333..., rent 48,000 × 0.0005 = 24: 357.33 a month, paid at
//          signing and in months 1 to 35: 36 × 357.33 = 12,863.88.
//   loan:  30,000 at 0 % over 36 months, no down: 833.33 in months 1 to 35, 833.45 in month
//          36; sold at 18,000 then with nothing owed: 30,000 − 18,000 = 12,000.00.
// With no cost of cash buying is cheaper by 863.88. At 5 % a year each amount forgoes
// amount × 5 % × (36 − month) ÷ 12:
//   lease: 357.33 × (36 + 35 + ... + 1 = 666) × 5 ÷ 1,200 = 991.59075 → 991.59; 13,855.47
//   loan:  833.33 × (35 + ... + 1 = 630) × 5 ÷ 1,200 = 2,187.49125 → 2,187.49 (the last
//          payment and the sale fall at the end); 14,187.49
// and leasing is cheaper by 332.02: the lease's payments come later on the whole. The
// break-even resale moves from 18,000 − 863.88 = 17,136.12 to 18,000 + 332.02 = 18,332.02.
LeaseDealTerms RentOnly()
{
    LeaseDealTerms t;
    t.capCost = D("30000");
    t.residualValue = D("18000");
    t.moneyFactor = D("0.0005");
    t.termMonths = 36;
    return t;
}

LoanDealTerms ZeroRateLoan()
{
    LoanDealTerms t;
    t.price = D("30000");
    t.months = 36;
    return t;
}

TEST(CompareLeaseOrBuy, CostOfCashAsTheHandCalculation)
{
    const LeaseOrBuy plain =
        CompareLeaseOrBuy(RentOnly(), ZeroRateLoan(), std::nullopt, std::nullopt);
    EXPECT_EQ(plain.leasingCost, 1286388);
    EXPECT_EQ(plain.buyingCost, 1200000);
    EXPECT_EQ(plain.cheaper, Cheaper::Buying);
    EXPECT_EQ(plain.breakEvenResale, 1713612);

    const LeaseOrBuy cash =
        CompareLeaseOrBuy(RentOnly(), ZeroRateLoan(), std::nullopt, std::nullopt, CashRate{D("5")});
    EXPECT_EQ(cash.leasingCashCost, 99159);
    EXPECT_EQ(cash.buyingCashCost, 218749);
    EXPECT_EQ(cash.leasingCost, 1385547);
    EXPECT_EQ(cash.buyingCost, 1418749);
    EXPECT_EQ(cash.difference, 33202);
    EXPECT_EQ(cash.cheaper, Cheaper::Leasing);
    EXPECT_EQ(cash.breakEvenResale, 1833202);
    // At the break-even resale both cost the same.
    const LeaseOrBuy even = CompareLeaseOrBuy(RentOnly(), ZeroRateLoan(), std::nullopt,
                                              D("18332.02"), CashRate{D("5")});
    EXPECT_EQ(even.difference, 0);
}

// A rate of 0 is no cost of cash: every figure as without one, for leases and loans of every
// shape the other tests use.
TEST(CompareLeaseOrBuy, ZeroCashRateKeepsEveryFigure)
{
    LoanDealTerms extra = PurchaseOfLease(Lease(), D("4.9"), 48, D("500"));
    extra.extra = {2500, 100000, 3};
    const std::vector<std::tuple<LeaseDealTerms, LoanDealTerms, std::optional<std::int32_t>,
                                 std::optional<Decimal>>>
        cases{{RentOnly(), ZeroRateLoan(), std::nullopt, std::nullopt},
              {Lease(), extra, 24, D("19000")},
              {Lease(), PurchaseOfLease(Lease(), D("0"), 60, std::nullopt), std::nullopt,
               std::nullopt}};
    for (const auto& [lease, loan, horizon, resale] : cases) {
        const LeaseOrBuy a = CompareLeaseOrBuy(lease, loan, horizon, resale);
        const LeaseOrBuy b = CompareLeaseOrBuy(lease, loan, horizon, resale, CashRate{D("0")});
        EXPECT_EQ(a.leasingCost, b.leasingCost);
        EXPECT_EQ(a.buyingCost, b.buyingCost);
        EXPECT_EQ(a.breakEvenResale, b.breakEvenResale);
        EXPECT_EQ(a.leasingCumulative, b.leasingCumulative);
        EXPECT_EQ(a.buyingCumulative, b.buyingCumulative);
        EXPECT_EQ(b.leasingCashCost, 0);
        EXPECT_EQ(b.buyingCashCost, 0);
    }
}

// Over a shorter horizon the sale's proceeds earn until the lease's end as well.
TEST(CompareLeaseOrBuy, BreakEvenWithCashOverAShorterHorizon)
{
    const LoanDealTerms loan = PurchaseOfLease(Lease(), D("5.9"), 60, std::nullopt);
    const LeaseOrBuy r = CompareLeaseOrBuy(Lease(), loan, 24, D("20000"), CashRate{D("4")});
    const LeaseOrBuy even = CompareLeaseOrBuy(
        Lease(), loan, 24, Decimal::FromCents(r.breakEvenResale), CashRate{D("4")});
    // Cents of resale move the cost by cents × 1.04: within a cent of even.
    EXPECT_LE(std::abs(even.difference), 1);
    EXPECT_THROW(CompareLeaseOrBuy(Lease(), loan, 24, D("20000"), CashRate{D("-1")}), EDealRefused);
}

// The loan rate where the verdict turns: at it buying costs no more than leasing, a hundredth
// of a percent above it, more.
TEST(LoanRateWhereVerdictTurns, BuyingTurnsDearerJustAboveIt)
{
    for (const char* cash : {"0", "3"}) {
        const LoanDealTerms loan = PurchaseOfLease(RentOnly(), D("7"), 36, std::nullopt);
        const TurningLoanRate turning = LoanRateWhereVerdictTurns(RentOnly(), loan, std::nullopt,
                                                                  std::nullopt, CashRate{D(cash)});
        ASSERT_FALSE(turning.buyingDearerAtZero) << cash;
        ASSERT_FALSE(turning.beyondHighest) << cash;
        const auto at = [&](const Decimal& rate) {
            LoanDealTerms t = loan;
            t.annualRate = rate;
            return CompareLeaseOrBuy(RentOnly(), t, std::nullopt, std::nullopt, CashRate{D(cash)})
                .difference;
        };
        EXPECT_LE(at(turning.rate), 0) << cash;
        EXPECT_GT(at(turning.rate + D("0.01")), 0) << cash;
    }
    // A loan dearer even at 0 %: a resale value far below the residual.
    const LoanDealTerms loan = PurchaseOfLease(RentOnly(), D("7"), 36, std::nullopt);
    EXPECT_TRUE(
        LoanRateWhereVerdictTurns(RentOnly(), loan, std::nullopt, D("10000")).buyingDearerAtZero);
}

} // namespace
} // namespace quorvex
