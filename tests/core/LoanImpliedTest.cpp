#include "core/LoanImplied.h"
#include "CaseName.h"
#include "core/DealRefused.h"
#include "core/LoanPayoff.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;
using test::CaseName;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

struct ImpliedCase
{
    std::string name;
    std::int32_t months;
    std::int64_t amount; // cents
    std::int64_t payment;
    std::string apr;
};

class LoanImpliedRate : public testing::TestWithParam<ImpliedCase>
{
};

TEST_P(LoanImpliedRate, SolvesTheAnnuity)
{
    const ImpliedCase& c = GetParam();
    EXPECT_EQ(CalcLoanImplied(c.months, c.amount, c.payment, std::nullopt).apr.Text(), c.apr);
}

// Each rate solves amount × i ÷ (1 − (1 + i)^−n) = payment, i = R ÷ 1200, by bisection in
// 60-digit decimals, rounded to 0.0001 %:
//   1,000 / 12 months / 88.85: 12.00258934...; 88.8488 is 12 % exactly, a cent more is more
//   20,000 / 60 / 400.00: 7.42009579...; 391.32 (6.5 % rounded): 6.49968356...
//   20,000 / 60 / 333.34, a cent above 20,000 ÷ 60: 0.00078688...
//   24,000 / 60 / 400.00 is 24,000 ÷ 60 exactly: 0 %
INSTANTIATE_TEST_SUITE_P(Quotes, LoanImpliedRate,
                         testing::Values(ImpliedCase{"OneYear", 12, 100000, 8885, "12.0026"},
                                         ImpliedCase{"FiveYears", 60, 2000000, 40000, "7.4201"},
                                         ImpliedCase{"RoundedPayment", 60, 2000000, 39132,
                                                     "6.4997"},
                                         ImpliedCase{"CentAboveZero", 60, 2000000, 33334, "0.0008"},
                                         ImpliedCase{"ZeroPercent", 60, 2400000, 40000, "0.0000"}),
                         CaseName{});

// A payment from the loan formula gives back its rate within the payment's rounding: the
// implied rate's own payment is the same to the cent, and the rate is near the one it came
// from (half a cent a month on 5,000 over 12 months is about 0.02 points).
TEST(CalcLoanImplied, RoundTrips)
{
    for (const char* rate : {"0.9", "2.49", "3.75", "5.9", "6.875", "9.99", "14.5", "24.99"}) {
        for (const std::int32_t months : {12, 36, 48, 60, 72, 84}) {
            for (const std::int64_t amount : {500000, 2587500, 4512345}) {
                const std::int64_t payment = LevelPaymentCents(months, amount, D(rate));
                const Decimal apr = CalcLoanImplied(months, amount, payment, std::nullopt).apr;
                EXPECT_EQ(LevelPaymentCents(months, amount, apr), payment)
                    << rate << " " << months << " " << amount;
                EXPECT_LT(std::abs(apr.ToDouble() - D(rate).ToDouble()), 0.05)
                    << rate << " " << months << " " << amount;
            }
        }
    }
}

// 20,000 over 60 months repaid at 0 % needs 333.333... a month, 333.34 in cents.
TEST(CalcLoanImplied, RefusesAPaymentBelowTheAmountOverTheMonths)
{
    try {
        CalcLoanImplied(60, 2000000, 33333, std::nullopt);
        FAIL() << "not refused";
    } catch (const EPaymentBelowPrincipal& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The quoted payment (333.33 a month) does not repay the amount financed even at "
                  "0 %: over 60 months it needs at least 333.34 a month.");
        EXPECT_EQ(e.Text({U',', U'.'}),
                  "The quoted payment (333,33 a month) does not repay the amount financed even at "
                  "0 %: over 60 months it needs at least 333,34 a month.");
        EXPECT_EQ(e.leastPayment, 33334);
    }
    const auto refusal = [](std::int32_t months, std::int64_t amount,
                            std::optional<Decimal> buyRate) -> std::string {
        try {
            CalcLoanImplied(months, amount, 40000, buyRate);
        } catch (const EDealRefused& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(refusal(0, 2000000, std::nullopt), "A loan needs a term of at least one month.");
    EXPECT_EQ(refusal(60, 0, std::nullopt), "The amount financed must be above zero.");
    EXPECT_EQ(refusal(60, 2000000, D("-1")), "The buy rate cannot be negative.");
}

// Quoted 400.00 on 20,000 over 60 months is 7.4201 %; at the buy rate of 5 % the payment
// would be 377.42 (377.4246...): 2.4201 points, costing 60 × 22.58 = 1,354.80.
TEST(CalcLoanImplied, DealerMarkup)
{
    const LoanImplied r = CalcLoanImplied(60, 2000000, 40000, D("5"));
    ASSERT_TRUE(r.markup);
    EXPECT_EQ(r.markup->points.Text(), "2.4201");
    EXPECT_EQ(r.markup->buyRatePayment, 37742);
    EXPECT_EQ(r.markup->cost, 135480);
    // At a 0 % buy rate the payment is 20,000 ÷ 60 = 333.33: 60 × 66.67 = 4,000.20.
    EXPECT_EQ(CalcLoanImplied(60, 2000000, 40000, D("0")).markup->cost, 400020);
}

} // namespace
} // namespace quorvex
