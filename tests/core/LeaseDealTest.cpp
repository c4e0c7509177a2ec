#include "core/LeaseDeal.h"
#include "FaultText.h"
#include "core/DealRefused.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

using test::FaultText;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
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

// The offer most tests start from: price 27,000, cash down 2,000, rebates 500, residual
// 17,100, money factor 0.0025, 36 months, acquisition fee 695 and doc fee 85 paid at signing,
// disposition fee 395, sales tax 6 % on each payment, the first payment at signing.
//   gross cap cost 27,000; reduction 2,500; net 24,500
//   depreciation (24,500 − 17,100) ÷ 36 = 205.5555...; finance 41,600 × 0.0025 = 104.00
//   base payment 309.5555... = 309.56; tax 6 % × 309.56 = 18.5736 = 18.57; monthly 328.13
LeaseDealTerms Offer()
{
    LeaseDealTerms t;
    t.capCost = D("27000");
    t.cashDown = D("2000");
    t.rebates = D("500");
    t.residualValue = D("17100");
    t.moneyFactor = D("0.0025");
    t.termMonths = 36;
    t.fees.acquisition = D("695");
    t.fees.doc = D("85");
    t.fees.disposition = D("395");
    t.taxRate = D("6");
    return t;
}

void ExpectDue(const DueAtSigning& due, std::int64_t firstPayment, std::int64_t firstPaymentTax,
               std::int64_t cashDown, std::int64_t fees, std::int64_t feeTax,
               std::int64_t upfrontTax, std::int64_t deposits, std::int64_t total)
{
    EXPECT_EQ(due.firstPayment, firstPayment);
    EXPECT_EQ(due.firstPaymentTax, firstPaymentTax);
    EXPECT_EQ(due.cashDown, cashDown);
    EXPECT_EQ(due.acquisitionFee + due.docFee, fees);
    EXPECT_EQ(due.feeTax, feeTax);
    EXPECT_EQ(due.upfrontTax, upfrontTax);
    EXPECT_EQ(due.deposits, deposits);
    EXPECT_EQ(due.total, total);
}

// Due at signing: 309.56 + 18.57 + 2,000 + 695 + 85 = 3,108.13.
// Total cost: 3,108.13 + 35 × 328.13 (11,484.55) + 395 = 14,987.68; ÷ 36 = 416.3244... = 416.32.
TEST(CalcLeaseDeal, FeesPaidAtSigning)
{
    const LeaseDealFigures d = CalcLeaseDeal(Offer());
    EXPECT_EQ(d.grossCapCost, 2700000);
    EXPECT_EQ(d.capCostReduction, 250000);
    EXPECT_EQ(d.netCapCost, 2450000);
    EXPECT_EQ(d.feesPaid, 78000);
    EXPECT_EQ(d.capitalizedFees, 0);
    EXPECT_EQ(d.basePayment, 30956);
    EXPECT_EQ(d.monthlyTax, 1857);
    EXPECT_EQ(d.monthlyPayment, 32813);
    ExpectDue(d.dueAtSigning, 30956, 1857, 200000, 78000, 0, 0, 0, 310813);
    EXPECT_EQ(d.totalCost.laterPayments, 1148455);
    EXPECT_EQ(d.totalCost.dispositionFee, 39500);
    EXPECT_EQ(d.totalCost.total, 1498768);
    EXPECT_EQ(d.effectiveMonthlyCost, 41632);
}

// Capitalized: gross 27,780, net 25,280; depreciation 8,180 ÷ 36 = 227.2222..., finance
// 42,380 × 0.0025 = 105.95: base 333.1722... = 333.17; tax 19.9902 = 19.99; monthly 353.16.
// Due: 333.17 + 19.99 + 2,000 = 2,353.16. Total: 2,353.16 + 35 × 353.16 (12,360.60) + 395
// = 15,108.76; ÷ 36 = 419.6877... = 419.69.
TEST(CalcLeaseDeal, FeesCapitalized)
{
    LeaseDealTerms t = Offer();
    t.fees.capitalize = true;
    const LeaseDealFigures d = CalcLeaseDeal(t);
    EXPECT_EQ(d.capitalizedFees, 78000);
    EXPECT_EQ(d.feesPaid, 0);
    EXPECT_EQ(d.grossCapCost, 2778000);
    EXPECT_EQ(d.netCapCost, 2528000);
    EXPECT_EQ(d.basePayment, 33317);
    EXPECT_EQ(d.monthlyPayment, 35316);
    ExpectDue(d.dueAtSigning, 33317, 1999, 200000, 0, 0, 0, 0, 235316);
    EXPECT_EQ(d.totalCost.total, 1510876);
    EXPECT_EQ(d.effectiveMonthlyCost, 41969);
}

// Taxed fees: 6 % of the 780 paid at signing is 46.80, and of the 395 at the end 23.70.
// Due 3,108.13 + 46.80 = 3,154.93; total 14,987.68 + 46.80 + 23.70 = 15,058.18.
TEST(CalcLeaseDeal, FeesTaxed)
{
    LeaseDealTerms t = Offer();
    t.fees.taxed = true;
    const LeaseDealFigures d = CalcLeaseDeal(t);
    ExpectDue(d.dueAtSigning, 30956, 1857, 200000, 78000, 4680, 0, 0, 315493);
    EXPECT_EQ(d.totalCost.dispositionFeeTax, 2370);
    EXPECT_EQ(d.totalCost.total, 1505818);
}

// A lease that starts later: nothing of the payment at signing, 36 payments after it; the
// total is the same 2,780 + 36 × 328.13 (11,812.68) + 395 = 14,987.68.
TEST(CalcLeaseDeal, FirstPaymentNotAtSigning)
{
    LeaseDealTerms t = Offer();
    t.firstPaymentAtSigning = false;
    const LeaseDealFigures d = CalcLeaseDeal(t);
    ExpectDue(d.dueAtSigning, 0, 0, 200000, 78000, 0, 0, 0, 278000);
    EXPECT_EQ(d.totalCost.laterPayments, 1181268);
    EXPECT_EQ(d.totalCost.total, 1498768);
}

// Upfront: 6 % of the base payments as disclosed, 309.56 × 36 = 11,144.16, is 668.6496 =
// 668.65, due at signing; no monthly tax. Due 309.56 + 2,000 + 780 + 668.65 = 3,758.21;
// total 3,758.21 + 35 × 309.56 (10,834.60) + 395 = 14,987.81.
TEST(CalcLeaseDeal, TaxUpfront)
{
    LeaseDealTerms t = Offer();
    t.taxMethod = TaxMethod::Upfront;
    const LeaseDealFigures d = CalcLeaseDeal(t);
    EXPECT_EQ(d.monthlyTax, 0);
    EXPECT_EQ(d.monthlyPayment, 30956);
    ExpectDue(d.dueAtSigning, 30956, 0, 200000, 78000, 0, 66865, 0, 375821);
    EXPECT_EQ(d.totalCost.total, 1498781);
}

// Capitalized tax: the 668.65 goes on the cap cost: gross 27,668.65, net 25,168.65;
// depreciation 8,068.65 ÷ 36 = 224.1291666..., finance 42,268.65 × 0.0025 = 105.671625;
// base 329.8007916... = 329.80. Due 329.80 + 2,780 = 3,109.80; total 3,109.80 + 35 × 329.80
// (11,543.00) + 395 = 15,047.80.
TEST(CalcLeaseDeal, TaxCapitalized)
{
    LeaseDealTerms t = Offer();
    t.taxMethod = TaxMethod::Capitalized;
    const LeaseDealFigures d = CalcLeaseDeal(t);
    EXPECT_EQ(d.capitalizedTax, 66865);
    EXPECT_EQ(d.grossCapCost, 2766865);
    EXPECT_EQ(d.netCapCost, 2516865);
    EXPECT_EQ(d.basePayment, 32980);
    EXPECT_EQ(d.monthlyTax, 0);
    ExpectDue(d.dueAtSigning, 32980, 0, 200000, 78000, 0, 0, 0, 310980);
    EXPECT_EQ(d.totalCost.total, 1504780);
}

// Monthly tax with the reduction taxed: 6 % of 2,500 (cash down and rebates) = 150.00 at
// signing; under the upfront method it joins the payments: 6 % of 13,644.16 = 818.6496.
TEST(CalcLeaseDeal, TaxedReduction)
{
    LeaseDealTerms t = Offer();
    t.taxReduction = true;
    EXPECT_EQ(CalcLeaseDeal(t).dueAtSigning.upfrontTax, 15000);
    t.taxMethod = TaxMethod::Upfront;
    EXPECT_EQ(CalcLeaseDeal(t).dueAtSigning.upfrontTax, 81865);
}

// Seven deposits at 0.00007 each. Each is the payment before tax and before the reduction,
// 309.56, rounded up to 350.00: 2,450.00 in all. The money factor drops by 0.00049 to 0.00201:
// finance 41,600 × 0.00201 = 83.616, base 289.1715... = 289.17, tax 17.3502 = 17.35, monthly
// 306.52, a saving of 328.13 − 306.52 = 21.61 a month.
// Due 289.17 + 17.35 + 2,780 + 2,450 = 5,536.52; total 5,536.52 + 35 × 306.52 (10,728.20) + 395
// − 2,450 = 14,209.72: 777.96 less than without (= 36 × 21.61). Return: 777.96 × 1200 ÷
// (2,450 × 36) = 10.58448...%.
TEST(CalcLeaseDeal, SecurityDeposits)
{
    LeaseDealTerms t = Offer();
    t.deposits.count = 7;
    t.deposits.reductionEach = D("0.00007");
    const LeaseDealFigures d = CalcLeaseDeal(t);
    ASSERT_TRUE(d.deposits);
    EXPECT_EQ(d.deposits->each, 35000);
    EXPECT_EQ(d.deposits->total, 245000);
    EXPECT_EQ(d.deposits->moneyFactorDrop, D("0.00049"));
    EXPECT_EQ(d.moneyFactor, D("0.00201"));
    EXPECT_EQ(d.basePayment, 28917);
    EXPECT_EQ(d.monthlyPayment, 30652);
    EXPECT_EQ(d.deposits->paymentWithout, 32813);
    EXPECT_EQ(d.deposits->monthlySaving, 2161);
    ExpectDue(d.dueAtSigning, 28917, 1735, 200000, 78000, 0, 0, 245000, 553652);
    EXPECT_EQ(d.totalCost.depositsReturned, -245000);
    EXPECT_EQ(d.totalCost.total, 1420972);
    EXPECT_EQ(d.deposits->termSaving, 77796);
    EXPECT_EQ(d.deposits->returnRate.Text(), "10.5845");
}

// Under the upfront method the saving is also in the tax: 6 % of 36 × (309.56 − 289.17).
TEST(CalcLeaseDeal, DepositsSaveTheUpfrontTaxToo)
{
    LeaseDealTerms t = Offer();
    t.taxMethod = TaxMethod::Upfront;
    t.deposits.count = 7;
    t.deposits.reductionEach = D("0.00007");
    const LeaseDealFigures d = CalcLeaseDeal(t);
    // 20.39 a month; 36 × 20.39 = 734.04, and the tax 668.65 − 624.61 (6 % of 10,410.12 =
    // 624.6072) = 44.04.
    EXPECT_EQ(d.deposits->monthlySaving, 2039);
    EXPECT_EQ(d.deposits->termSaving, 73404 + 4404);
}

// Under the capitalized method each deposit is still the payment before tax: 309.56 to the
// next whole currency unit is 310.00, not the 329.80 that the capitalized tax makes.
TEST(CalcLeaseDeal, DepositsBeforeACapitalizedTax)
{
    LeaseDealTerms t = Offer();
    t.taxMethod = TaxMethod::Capitalized;
    t.deposits.count = 2;
    t.deposits.reductionEach = D("0.0001");
    t.deposits.rounding = D("1");
    EXPECT_EQ(CalcLeaseDeal(t).deposits->each, 31000);
}

struct DepositCase
{
    std::int64_t payment;
    const char* rounding;
    std::int64_t each;
};

TEST(DepositEach, RoundsThePaymentUp)
{
    for (const DepositCase& c : {DepositCase{30000, "50", 30000}, DepositCase{30001, "50", 35000},
                                 DepositCase{30956, "25", 32500}, DepositCase{30956, "1", 31000},
                                 DepositCase{30956, "0.01", 30956}}) {
        EXPECT_EQ(DepositEach(c.payment, D(c.rounding)), c.each) << c.payment << " " << c.rounding;
    }
    EXPECT_EQ(Refusal([] { DepositEach(30000, D("0")); }),
              "The deposit rounding must be above zero.");
    EXPECT_EQ(Refusal([] { DepositEach(0, D("50")); }),
              "Security deposits need a monthly payment above zero.");
}

TEST(CalcLeaseDeal, DepositsRefused)
{
    LeaseDealTerms t = Offer();
    t.moneyFactor = D("0.0005");
    t.deposits.count = 10;
    t.deposits.reductionEach = D("0.0001");
    EXPECT_EQ(Refusal([&] { CalcLeaseDeal(t); }),
              "10 deposits of 0.0001 each would lower the money factor 0.0005 below zero.");
    t.deposits.count = -1;
    EXPECT_EQ(Refusal([&] { CalcLeaseDeal(t); }),
              "The number of security deposits cannot be negative.");
}

struct MileageCase
{
    const char* expected;
    const char* allowed;
    const char* rate;
    std::int32_t term;
    std::int64_t charge;
};

// Excess a year × term ÷ 12 × rate, rounded once:
//   3,000 × 36 ÷ 12 × 0.25 = 2,250.00; over 39 months 9,750 miles, 2,437.50
//   1,000 × 13 ÷ 12 × 0.15 = 1,950 ÷ 12 = 162.50
//   1,001 × 7 × 0.20 = 1,401.4, ÷ 12 = 116.78333... = 116.78
//   1 × 1 × 0.06 ÷ 12 = 0.005: half a cent, up to 0.01
//   fewer miles than allowed: nothing back
TEST(CalcMileageCharge, ExcessMilesOverTheTerm)
{
    for (const MileageCase& c : {MileageCase{"15000", "12000", "0.25", 36, 225000},
                                 MileageCase{"15000", "12000", "0.25", 39, 243750},
                                 MileageCase{"11000", "10000", "0.15", 13, 16250},
                                 MileageCase{"11001", "10000", "0.20", 7, 11678},
                                 MileageCase{"10001", "10000", "0.06", 1, 1},
                                 MileageCase{"9000", "12000", "0.25", 36, 0}}) {
        const MileageCharge m = CalcMileageCharge({D(c.expected), D(c.allowed), D(c.rate)}, c.term);
        EXPECT_EQ(m.charge, c.charge) << c.expected << " " << c.term;
    }
    EXPECT_EQ(CalcMileageCharge({D("15000"), D("12000"), D("0.25")}, 39).excessMiles.Text(),
              "9750.00");
    EXPECT_EQ(Refusal([] {
                  CalcMileageCharge({D("-1"), D("12000"), D("0.25")}, 36);
              }),
              "Miles a year cannot be negative.");
}

// The mileage charge is due at the end: the offer's total grows by 2,250.00 to 17,237.68.
TEST(CalcLeaseDeal, MileageInTheTotalCost)
{
    LeaseDealTerms t = Offer();
    t.mileage = MileageTerms{D("15000"), D("12000"), D("0.25")};
    const LeaseDealFigures d = CalcLeaseDeal(t);
    EXPECT_EQ(d.totalCost.excessMileage, 225000);
    EXPECT_EQ(d.totalCost.total, 1723768);
    EXPECT_EQ(d.dueAtSigning.total, 310813);
}

// A trade-in worth 8,000 with 5,000 owed is a 3,000 credit; with 11,000 owed a 3,000
// shortfall on the cap cost.
//   credit: reduction 5,500, net 21,500; depreciation 4,400 ÷ 36 = 122.2222..., finance
//   38,600 × 0.0025 = 96.50: 218.7222... = 218.72
//   shortfall: gross 30,000, net 27,500; 10,400 ÷ 36 = 288.8888... + 44,600 × 0.0025 = 111.50:
//   400.3888... = 400.39
// Neither is paid at signing: the credit is not cash.
TEST(CalcLeaseDeal, TradeInEquity)
{
    LeaseDealTerms t = Offer();
    t.tradeInValue = D("8000");
    t.tradeInOwed = D("5000");
    const LeaseDealFigures positive = CalcLeaseDeal(t);
    EXPECT_EQ(positive.tradeIn.credit, 300000);
    EXPECT_EQ(positive.tradeIn.shortfall, 0);
    EXPECT_EQ(positive.capCostReduction, 550000);
    EXPECT_EQ(positive.basePayment, 21872);
    EXPECT_EQ(positive.dueAtSigning.cashDown, 200000);

    t.tradeInOwed = D("11000");
    const LeaseDealFigures negative = CalcLeaseDeal(t);
    EXPECT_EQ(negative.tradeIn.equity, -300000);
    EXPECT_EQ(negative.tradeIn.shortfall, 300000);
    EXPECT_EQ(negative.grossCapCost, 3000000);
    EXPECT_EQ(negative.netCapCost, 2750000);
    EXPECT_EQ(negative.basePayment, 40039);
}

TEST(CalcTradeInEquity, Refusals)
{
    EXPECT_EQ(Refusal([] { CalcTradeInEquity(D("-1"), D("0")); }),
              "The trade-in value cannot be negative.");
    EXPECT_EQ(Refusal([] { CalcTradeInEquity(D("1"), D("-0.01")); }),
              "The amount owed on the trade-in cannot be negative.");
}

TEST(CalcLeaseDeal, RefusesWhatItCannotWorkOut)
{
    LeaseDealTerms t = Offer();
    t.termMonths = 0;
    EXPECT_EQ(Refusal([&] { CalcLeaseDeal(t); }), "A lease needs a term of at least one month.");
    t = Offer();
    t.fees.doc = D("-85");
    EXPECT_EQ(Refusal([&] { CalcLeaseDeal(t); }), "A fee cannot be negative.");
    t = Offer();
    t.taxRate = D("-1");
    EXPECT_EQ(Refusal([&] { CalcLeaseDeal(t); }), "The sales tax rate cannot be negative.");
}

// A price beyond the 64-bit range of cents is a fault, never a wrapped total.
TEST(CalcLeaseDeal, FaultsBeyondTheRangeOfCents)
{
    LeaseDealTerms t = Offer();
    t.capCost = D("100000000000000000");
    EXPECT_EQ(FaultText([&] { CalcLeaseDeal(t); }), test::kOverflow);
    t = Offer();
    t.capCost = D("90000000000000000");
    t.fees.acquisition = D("90000000000000000");
    t.fees.capitalize = true;
    EXPECT_EQ(FaultText([&] { CalcLeaseDeal(t); }), test::kOverflow);
}

TEST(DueAtSigningLines, InTheOrderOfTheDisclosure)
{
    const LeaseDealFigures d = CalcLeaseDeal(Offer());
    std::string keys;
    for (const MoneyLine& line : DueAtSigningLines(d.dueAtSigning)) {
        keys += std::string(line.key) + " ";
    }
    EXPECT_EQ(keys, "firstPayment firstPaymentTax cashDown acquisitionFee docFee feeTax "
                    "upfrontTax deposits ");
}

} // namespace
} // namespace quorvex
