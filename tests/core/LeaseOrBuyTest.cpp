#include "core/LeaseOrBuy.h"
#include "core/DealRefused.h"

#include <gtest/gtest.h>

#include <string>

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
