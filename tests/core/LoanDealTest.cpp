#include "core/LoanDeal.h"
#include "FaultText.h"
#include "core/Cents.h"
#include "core/DealRefused.h"
#include "core/LoanPayoff.h"
#include "core/LoanSchedule.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

using test::FaultText;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

template <typename E, typename F> std::string Refusal(F&& run)
{
    try {
        run();
    } catch (const E& e) {
        return e.what();
    }
    return "";
}

// Price 30,000, cash down 3,000, a trade-in worth 8,000 with 5,000 owed (credit 3,000), fees
// 500, sales tax 6.25 %, 5.9 % over 60 months.
LoanDealTerms Purchase()
{
    LoanDealTerms t;
    t.price = D("30000");
    t.cashDown = D("3000");
    t.tradeInValue = D("8000");
    t.tradeInOwed = D("5000");
    t.fees = D("500");
    t.taxRate = D("6.25");
    t.annualRate = D("5.9");
    t.months = 60;
    return t;
}

// With the trade-in credit the tax is on 30,000 − 8,000 = 22,000: 1,375.00. Financed:
// 30,000 − 3,000 − 3,000 + 500 + 1,375 = 25,875.00. The level payment is 499.03 (25,875 ×
// 0.0049166... ÷ (1 − 1.0049166...^−60) = 499.0288...); month 1's interest 25,875 × 5.9 ÷
// 1200 = 127.21875 = 127.22. Worked through all 60 months in exact decimals, the last payment
// is 499.32 and the payments total 29,942.09: interest 4,067.09, total cost 29,942.09 + 3,000.
TEST(CalcLoanDeal, FinancedWithTheTradeInTaxCredit)
{
    LoanDealTerms t = Purchase();
    t.taxTradeInCredit = true;
    const LoanDeal d = CalcLoanDeal(t);
    EXPECT_EQ(d.tradeIn.credit, 300000);
    EXPECT_EQ(d.taxableAmount, 2200000);
    EXPECT_EQ(d.salesTax, 137500);
    EXPECT_EQ(d.amountFinanced, 2587500);
    EXPECT_EQ(d.paidAtSigning, 0);
    EXPECT_EQ(d.payment, 49903);
    EXPECT_EQ(d.schedule.rows.front().interest, 12722);
    EXPECT_EQ(d.schedule.rows.back().payment, 49932);
    EXPECT_EQ(d.totalPayments, 2994209);
    EXPECT_EQ(d.totalInterest, 406709);
    EXPECT_EQ(d.totalCost, 3294209);
}

// Without the credit: tax on 30,000 is 1,875.00, financed 26,375.00; payment 508.68, last
// 508.49, payments 30,520.61. With the fees and the tax paid at signing: 2,375.00 paid then,
// 24,000.00 financed.
TEST(CalcLoanDeal, FeesAndTaxFinancedOrPaid)
{
    const LoanDeal financed = CalcLoanDeal(Purchase());
    EXPECT_EQ(financed.salesTax, 187500);
    EXPECT_EQ(financed.amountFinanced, 2637500);
    EXPECT_EQ(financed.payment, 50868);
    EXPECT_EQ(financed.totalPayments, 3052061);
    EXPECT_EQ(financed.totalInterest, 414561);

    LoanDealTerms t = Purchase();
    t.feesPaid = true;
    t.taxPaid = true;
    const LoanDeal paid = CalcLoanDeal(t);
    EXPECT_EQ(paid.paidAtSigning, 237500);
    EXPECT_EQ(paid.amountFinanced, 2400000);
    EXPECT_EQ(paid.totalCost, paid.totalPayments + 300000 + 237500);
}

// A shortfall of 3,000 (11,000 owed on 8,000) is financed: 30,000 − 3,000 + 3,000 + 500 +
// 1,875 = 32,375.00.
TEST(CalcLoanDeal, NegativeEquityFinanced)
{
    LoanDealTerms t = Purchase();
    t.tradeInOwed = D("11000");
    const LoanDeal d = CalcLoanDeal(t);
    EXPECT_EQ(d.tradeIn.shortfall, 300000);
    EXPECT_EQ(d.amountFinanced, 3237500);
}

// 0 %: 24,000 ÷ 60 = 400.00, no interest. 10,000 ÷ 36 = 277.777... = 277.78; the last
// payment is what 35 of them leave: 10,000 − 9,722.30 = 277.70.
TEST(CalcLoanDeal, ZeroPercent)
{
    LoanDealTerms t;
    t.price = D("24000");
    t.months = 60;
    const LoanDeal even = CalcLoanDeal(t);
    EXPECT_EQ(even.payment, 40000);
    EXPECT_EQ(even.totalInterest, 0);
    EXPECT_EQ(even.totalPayments, 2400000);

    t.price = D("10000");
    t.months = 36;
    const LoanDeal uneven = CalcLoanDeal(t);
    EXPECT_EQ(uneven.payment, 27778);
    EXPECT_EQ(uneven.schedule.rows.back().payment, 27770);
    EXPECT_EQ(uneven.totalInterest, 0);
}

TEST(CalcLoanDeal, Refusals)
{
    LoanDealTerms t = Purchase();
    t.cashDown = D("40000");
    // To finance before the down payment and the credit: 30,000 + 500 + 1,875 = 32,375.
    EXPECT_EQ(Refusal<EDealRefused>([&] { CalcLoanDeal(t); }),
              "The cash down and trade-in credit (43000.00) are more than the amount to finance "
              "(32375.00).");
    t = Purchase();
    t.months = 0;
    EXPECT_EQ(FaultText([&] { CalcLoanDeal(t); }), test::kZeroDivide);
    t.months = 1201;
    EXPECT_EQ(Refusal<EScheduleRefused>([&] { CalcLoanDeal(t); }),
              "A schedule covers at most 1200 months (100 years).");
    t = Purchase();
    t.fees = D("-1");
    EXPECT_EQ(Refusal<EDealRefused>([&] { CalcLoanDeal(t); }), "A fee cannot be negative.");
}

// The month-1 interest of 20,101 at 6 % is exactly 100.505: exact decimals give 100.51, where
// the product in binary (100.50499...) would give 100.50.
TEST(CalcPayoffSchedule, HalfCentInterestRoundsAway)
{
    const LoanSchedule s = CalcPayoffSchedule(60, 2010100, D("6"));
    EXPECT_EQ(s.rows.front().interest, 10051);
    // Worked through in exact decimals: 388.61 a month, 388.53 last, interest 3,215.52.
    EXPECT_EQ(s.levelPayment, 38861);
    EXPECT_EQ(s.rows.back().payment, 38853);
    EXPECT_EQ(s.totalInterest, 321552);
    EXPECT_EQ(s.totalPrincipal, 2010100);
}

struct CrossCase
{
    std::int32_t months;
    double amount;
    const char* rate;
};

// Without extras the payoff schedule is the loan schedule, row for row: one schedule rule,
// for loans of every kind, negative ones and early payoffs included.
TEST(CalcPayoffSchedule, AsTheLoanScheduleWithoutExtras)
{
    for (const CrossCase& c :
         {CrossCase{60, 20000, "6.5"}, CrossCase{36, 15000, "7.25"}, CrossCase{12, 1000, "12"},
          CrossCase{360, 350000, "6.875"}, CrossCase{12, 1200, "-12"}, CrossCase{24, -5000, "5"},
          CrossCase{12, 0, "6"}, CrossCase{12, 0.10, "6"}, CrossCase{1200, 10000, "6"}}) {
        const LoanSchedule exact =
            CalcPayoffSchedule(c.months, ToCents(c.amount), Decimal::Parse(c.rate));
        const LoanSchedule cents =
            CalcLoanSchedule(c.months, ToCents(c.amount), Decimal::Parse(c.rate));
        ASSERT_EQ(exact.rows.size(), cents.rows.size()) << c.months << " " << c.amount;
        for (std::size_t i = 0; i < exact.rows.size(); ++i) {
            EXPECT_EQ(exact.rows[i].payment, cents.rows[i].payment) << c.amount << " " << i;
            EXPECT_EQ(exact.rows[i].interest, cents.rows[i].interest) << c.amount << " " << i;
            EXPECT_EQ(exact.rows[i].balance, cents.rows[i].balance) << c.amount << " " << i;
        }
        EXPECT_EQ(exact.levelPayment, cents.levelPayment);
        EXPECT_EQ(exact.totalInterest, cents.totalInterest);
        EXPECT_EQ(exact.totalPayments, cents.totalPayments);
    }
}

// 10,000 over 100 years at 6 % (50.13 a month) owes 9,997.00 after 22 months; month 23's
// interest is 9,997.00 × 0.005 = 49.985, exactly half a cent: 49.99, where a binary product
// (49.98499...) would give 49.98 and every balance after it would differ.
TEST(CalcPayoffSchedule, HalfCentWhereABinaryScheduleRoundsDown)
{
    const LoanSchedule exact = CalcPayoffSchedule(1200, 1000000, D("6"));
    EXPECT_EQ(exact.levelPayment, 5013);
    EXPECT_EQ(exact.rows[21].balance, 999700);
    EXPECT_EQ(exact.rows[22].interest, 4999);
}

// 1,000 over 12 months at 12 % (88.85 a month, interest 66.19 as agreed) with 100 more each
// month, 188.85:
//   month  interest            principal  balance
//   1      10.00               178.85     821.15
//   2      8.2115  =  8.21     180.64     640.51
//   3      6.4051  =  6.41     182.44     458.07
//   4      4.5807  =  4.58     184.27     273.80
//   5      2.7380  =  2.74     186.11      87.69
//   6      0.8769  =  0.88     the last payment, 88.57, clears it
// Interest 32.82: 33.37 saved, and 6 months.
TEST(CalcLoanPayoff, ExtraEachMonth)
{
    const LoanPayoff p = CalcLoanPayoff(12, 100000, D("12"), {10000, 0, 0});
    EXPECT_EQ(p.asAgreed.totalInterest, 6619);
    ASSERT_EQ(p.withExtras.rows.size(), 6u);
    EXPECT_EQ(p.withExtras.rows[1].interest, 821);
    EXPECT_EQ(p.withExtras.rows[4].balance, 8769);
    EXPECT_EQ(p.withExtras.rows[4].extra, 10000);
    EXPECT_EQ(p.withExtras.rows[5].payment, 8857);
    EXPECT_EQ(p.withExtras.rows[5].extra, 0);
    EXPECT_EQ(p.withExtras.rows[5].balance, 0);
    EXPECT_EQ(p.withExtras.totalInterest, 3282);
    EXPECT_EQ(p.payoffMonth, 6);
    EXPECT_EQ(p.monthsSaved, 6);
    EXPECT_EQ(p.interestSaved, 3337);
    EXPECT_EQ(p.interestSaved, p.asAgreed.totalInterest - p.withExtras.totalInterest);
}

// The same loan with 500 more in month 3:
//   1  10.00, balance 921.15;  2  9.21, 841.51;  3  8.4151 = 8.42, 588.85 paid, 261.08;
//   4  2.6108 = 2.61, 174.84;  5  1.7484 = 1.75, 87.74;  6  0.8774 = 0.88, 88.62 clears it
// Interest 32.87: 33.32 saved, 6 months.
TEST(CalcLoanPayoff, LumpSum)
{
    const LoanPayoff p = CalcLoanPayoff(12, 100000, D("12"), {0, 50000, 3});
    ASSERT_EQ(p.withExtras.rows.size(), 6u);
    EXPECT_EQ(p.withExtras.rows[2].payment, 58885);
    EXPECT_EQ(p.withExtras.rows[2].extra, 50000);
    EXPECT_EQ(p.withExtras.rows[2].balance, 26108);
    EXPECT_EQ(p.withExtras.rows[5].payment, 8862);
    EXPECT_EQ(p.withExtras.totalInterest, 3287);
    EXPECT_EQ(p.interestSaved, 3332);
    EXPECT_EQ(p.monthsSaved, 6);
}

// A lump sum in the last month changes nothing: the last payment clears what is owed anyway.
TEST(CalcLoanPayoff, LumpInTheLastMonth)
{
    const LoanPayoff p = CalcLoanPayoff(12, 100000, D("12"), {0, 50000, 12});
    EXPECT_EQ(p.monthsSaved, 0);
    EXPECT_EQ(p.interestSaved, 0);
    EXPECT_EQ(p.withExtras.rows.back().payment, 8884);
}

TEST(CalcLoanPayoff, Refusals)
{
    const auto refusal = [](ExtraPayments extra, std::int64_t amount = 100000) {
        return Refusal<EDealRefused>([&] { CalcLoanPayoff(12, amount, D("12"), extra); });
    };
    EXPECT_EQ(refusal({-1, 0, 0}), "An extra payment cannot be negative.");
    EXPECT_EQ(refusal({0, 500, 13}), "The lump sum's month must be between 1 and 12.");
    EXPECT_EQ(refusal({0, 500, 0}), "The lump sum's month must be between 1 and 12.");
    EXPECT_EQ(refusal({100, 0, 0}, -100000), "Extra payments need an amount financed above zero.");
    EXPECT_EQ(Refusal<EScheduleRefused>([] { CalcLoanPayoff(-1, 100000, D("12"), {}); }),
              "A schedule needs a loan of at least one month.");
    EXPECT_EQ(FaultText([] { CalcLoanPayoff(12, 100000, D("-1200"), {}); }), test::kZeroDivide);
}

} // namespace
} // namespace quorvex
