#include "core/LoanSchedule.h"
#include "CaseName.h"
#include "FaultText.h"
#include "core/Cents.h"
#include "core/Loan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;

using test::CaseName;
using test::FaultText;

// 1,000.00 over 12 months at 12 %: the level payment 88.848788... is 88.85. Month 1: interest
// 1 % of 1,000.00 = 10.00, principal 78.85, balance 921.15. Month 2: 9.2115 is 9.21,
// principal 79.64, balance 841.51. Month 12: 87.96 left, interest 0.8796 is 0.88, so the last
// payment is 88.84. Totals: 11 × 88.85 + 88.84 = 1,066.19, of which interest 66.19.
TEST(CalcLoanSchedule, WorkedExample)
{
    const LoanSchedule s = CalcLoanSchedule(12, 1000, 12);
    EXPECT_EQ(s.amountFinanced, 100000);
    EXPECT_EQ(s.levelPayment, 8885);
    ASSERT_EQ(s.rows.size(), 12u);
    const auto expectRow = [&](std::size_t i, std::int32_t month, std::int64_t payment,
                               std::int64_t interest, std::int64_t principal,
                               std::int64_t balance) {
        const LoanScheduleRow& r = s.rows[i];
        EXPECT_EQ(r.month, month);
        EXPECT_EQ(r.payment, payment) << "month " << month;
        EXPECT_EQ(r.interest, interest) << "month " << month;
        EXPECT_EQ(r.principal, principal) << "month " << month;
        EXPECT_EQ(r.balance, balance) << "month " << month;
    };
    expectRow(0, 1, 8885, 1000, 7885, 92115);
    expectRow(1, 2, 8885, 921, 7964, 84151);
    expectRow(10, 11, 8885, 175, 8710, 8796);
    expectRow(11, 12, 8884, 88, 8796, 0);
    EXPECT_EQ(s.totalPayments, 106619);
    EXPECT_EQ(s.totalInterest, 6619);
    EXPECT_EQ(s.totalPrincipal, 100000);
}

struct ScheduleCase
{
    std::string name;
    std::int32_t months;
    double amount;
    double rate;
    std::size_t rows; // the schedule's length
    std::int64_t lastPayment;
};

class LoanScheduleAddsUp : public testing::TestWithParam<ScheduleCase>
{
};

TEST_P(LoanScheduleAddsUp, EveryColumnAndTotal)
{
    const ScheduleCase& c = GetParam();
    const LoanSchedule s = CalcLoanSchedule(c.months, c.amount, c.rate);
    EXPECT_EQ(s.levelPayment, ToCents(CalcPayment(c.months, 12, c.amount, c.rate)));
    ASSERT_EQ(s.rows.size(), c.rows);
    std::int64_t balance = s.amountFinanced;
    std::int64_t payments = 0;
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const LoanScheduleRow& r = s.rows[i];
        EXPECT_EQ(r.month, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(r.interest, ToCents(FromCents(balance) * c.rate / 1200)) << r.month;
        EXPECT_EQ(r.payment, r.interest + r.principal) << r.month;
        EXPECT_EQ(r.balance, balance - r.principal) << r.month;
        if (i + 1 < s.rows.size()) {
            EXPECT_EQ(r.payment, s.levelPayment) << r.month;
        }
        balance = r.balance;
        payments += r.payment;
        interest += r.interest;
        principal += r.principal;
    }
    EXPECT_EQ(s.rows.back().balance, 0);
    EXPECT_EQ(s.rows.back().payment, c.lastPayment);
    EXPECT_EQ(s.totalPayments, payments);
    EXPECT_EQ(s.totalInterest, interest);
    EXPECT_EQ(s.totalPrincipal, principal);
    EXPECT_EQ(s.totalPrincipal, s.amountFinanced);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, LoanScheduleAddsUp,
    testing::Values(
        // 391.32 a month; the last pays what 59 rounded payments leave.
        ScheduleCase{"FiveYears", 60, 20000, 6.5, 60, 39155},
        ScheduleCase{"ThreeYears", 36, 15000, 7.25, 36, 46500},
        ScheduleCase{"OneYear", 12, 1000, 12, 12, 8884},
        ScheduleCase{"ThirtyYears", 360, 350000, 6.875, 360, 230028},
        // 50.1261... is rounded up to 50.13: over a century the extra cent compounds into
        // five months saved.
        ScheduleCase{"HundredYears", 1200, 10000, 6, 1195, 310},
        ScheduleCase{"NegativeRate", 12, 1200, -12, 12, 9362},
        // Down payment above the price: every figure negative, still to the cent.
        ScheduleCase{"NegativeAmount", 24, -5000, 5, 24, -21928},
        ScheduleCase{"NothingFinanced", 12, 0, 6, 1, 0},
        // 0.10 at 0.01 a month is repaid in 10 months: the schedule ends there.
        ScheduleCase{"PaidOffEarly", 12, 0.10, 6, 10, 1}),
    CaseName{});

TEST(CalcLoanSchedule, RefusedAsTheLoanFormulaRefuses)
{
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(12, 1000, 0); }), test::kInvalid);
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(0, 1000, 6); }), test::kZeroDivide);
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(12, 1000, -1200); }), test::kZeroDivide);
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(12, 1000, -1300); }), test::kInvalid);
}

TEST(CalcLoanSchedule, FaultsBeyondTheRangeOfCents)
{
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(12, 1e17, 6); }), test::kOverflow);
    // Fits at first, but the interest piles up past the range.
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(1200, 9e16, 1e6); }), test::kOverflow);
}

TEST(CalcLoanSchedule, RefusesTermsItCannotLayOut)
{
    const auto refusal = [](std::int32_t months) -> std::string {
        try {
            CalcLoanSchedule(months, 1000, 6);
        } catch (const EScheduleRefused& e) {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(refusal(-12), "A schedule needs a loan of at least one month.");
    EXPECT_EQ(refusal(1201), "A schedule covers at most 1200 months (100 years).");
    EXPECT_EQ(refusal(2147483647), "A schedule covers at most 1200 months (100 years).");
    EXPECT_EQ(refusal(1200), "");
}

} // namespace
} // namespace quorvex
