#include "core/LoanSchedule.h"
#include "CaseName.h"
#include "FaultText.h"
#include "core/Cents.h"
#include "core/Loan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;
using test::CaseName;
using test::FaultText;

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// balance × rate ÷ 1200 rounded half away from zero to the cent, worked in plain 128-bit
// integers from the rate's digits (rate = digits ÷ 10^decimals), so that the schedule is held
// against exact decimal arithmetic done without the core's Decimal.
std::int64_t ExactInterest(std::int64_t balance, const std::string& rate)
{
    __extension__ typedef __int128 Wide;
    Wide digits = 0;
    Wide scale = 1;
    bool fraction = false;
    for (const char c : rate) {
        if (c == '.') {
            fraction = true;
        } else if (c != '-') {
            digits = digits * 10 + (c - '0');
            scale *= fraction ? 10 : 1;
        }
    }
    const Wide n = static_cast<Wide>(balance) * digits * (rate.starts_with('-') ? -1 : 1);
    const Wide d = 1200 * scale;
    const Wide q = n / d;
    const Wide r = n % d;
    const Wide twiceR = r < 0 ? -2 * r : 2 * r;
    return static_cast<std::int64_t>(twiceR >= d ? q + (n < 0 ? -1 : 1) : q);
}

// 1,000.00 over 12 months at 12 %: the level payment 88.848788... is 88.85. Month 1: interest
// 1 % of 1,000.00 = 10.00, principal 78.85, balance 921.15. Month 2: 9.2115 is 9.21,
// principal 79.64, balance 841.51. Month 12: 87.96 left, interest 0.8796 is 0.88, so the last
// payment is 88.84. Totals: 11 × 88.85 + 88.84 = 1,066.19, of which interest 66.19.
TEST(CalcLoanSchedule, WorkedExample)
{
    const LoanSchedule s = CalcLoanSchedule(12, 100000, D("12"));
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
        EXPECT_EQ(r.extra, 0) << "month " << month;
    };
    expectRow(0, 1, 8885, 1000, 7885, 92115);
    expectRow(1, 2, 8885, 921, 7964, 84151);
    expectRow(10, 11, 8885, 175, 8710, 8796);
    expectRow(11, 12, 8884, 88, 8796, 0);
    EXPECT_EQ(s.totalPayments, 106619);
    EXPECT_EQ(s.totalInterest, 6619);
    EXPECT_EQ(s.totalPrincipal, 100000);
}

// Interest that is exactly half a cent rounds away from zero, where the product in binary
// lies just below the half and would round down:
//   20,101.00 at 6 %: 20,101 × 0.005 = 100.505, month 1's interest 100.51 (binary 100.50);
//   10,000.00 over 100 years at 6 % (50.13 a month) owes 9,997.00 after 22 months, and
//   9,997 × 0.005 = 49.985: month 23's interest 49.99 (binary 49.98);
//   −20,101.00 (a down payment above the price) at 6 %: −100.505 is −100.51.
TEST(CalcLoanSchedule, HalfCentInterestRoundsAwayFromZero)
{
    EXPECT_EQ(CalcLoanSchedule(60, 2010100, D("6")).rows[0].interest, 10051);
    const LoanSchedule century = CalcLoanSchedule(1200, 1000000, D("6"));
    EXPECT_EQ(century.rows[21].balance, 999700);
    EXPECT_EQ(century.rows[22].interest, 4999);
    EXPECT_EQ(CalcLoanSchedule(60, -2010100, D("6")).rows[0].interest, -10051);
}

struct ScheduleCase
{
    std::string name;
    std::int32_t months;
    std::int64_t amount; // cents
    std::string rate;
    std::size_t rows; // the schedule's length
    std::int64_t lastPayment;
};

// Every row against exact decimal arithmetic, every column adding up.
void ExpectScheduleAddsUp(const LoanSchedule& s, std::int32_t months, std::int64_t amount,
                          const std::string& rate)
{
    const double payment = CalcPayment(months, 12, FromCents(amount), D(rate.c_str()).ToDouble());
    EXPECT_EQ(s.levelPayment, ToCents(payment));
    std::int64_t balance = amount;
    std::int64_t payments = 0;
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const LoanScheduleRow& r = s.rows[i];
        EXPECT_EQ(r.month, static_cast<std::int32_t>(i + 1));
        ASSERT_EQ(r.interest, ExactInterest(balance, rate)) << r.month;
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
    EXPECT_EQ(s.totalPayments, payments);
    EXPECT_EQ(s.totalInterest, interest);
    EXPECT_EQ(s.totalPrincipal, principal);
    EXPECT_EQ(s.totalPrincipal, s.amountFinanced);
}

class LoanScheduleAddsUp : public testing::TestWithParam<ScheduleCase>
{
};

TEST_P(LoanScheduleAddsUp, EveryColumnAndTotal)
{
    const ScheduleCase& c = GetParam();
    const LoanSchedule s = CalcLoanSchedule(c.months, c.amount, D(c.rate.c_str()));
    ASSERT_EQ(s.rows.size(), c.rows);
    ExpectScheduleAddsUp(s, c.months, c.amount, c.rate);
    EXPECT_EQ(s.rows.back().payment, c.lastPayment);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, LoanScheduleAddsUp,
    testing::Values(
        // 391.32 a month; the last pays what 59 rounded payments leave.
        ScheduleCase{"FiveYears", 60, 2000000, "6.5", 60, 39155},
        ScheduleCase{"ThreeYears", 36, 1500000, "7.25", 36, 46500},
        ScheduleCase{"OneYear", 12, 100000, "12", 12, 8884},
        ScheduleCase{"ThirtyYears", 360, 35000000, "6.875", 360, 230028},
        // 50.1261... is rounded up to 50.13: over a century the extra cent compounds into
        // five months saved. Month 23's half cent (above) rounds up too.
        ScheduleCase{"HundredYears", 1200, 1000000, "6", 1195, 365},
        ScheduleCase{"NegativeRate", 12, 120000, "-12", 12, 9362},
        // Down payment above the price: every figure negative, still to the cent.
        ScheduleCase{"NegativeAmount", 24, -500000, "5", 24, -21928},
        ScheduleCase{"NothingFinanced", 12, 0, "6", 1, 0},
        // 0.10 at 0.01 a month is repaid in 10 months: the schedule ends there.
        ScheduleCase{"PaidOffEarly", 12, 10, "6", 10, 1},
        // 20,101.00 at 6 %: the half cent of month 1 (above) carried through; worked in exact
        // decimals, 388.61 a month and 388.53 last.
        ScheduleCase{"HalfCentInTheFirstMonth", 60, 2010100, "6", 60, 38853}),
    CaseName{});

// 0 %: 1,000.00 ÷ 12 = 83.333... is 83.33 a month, no interest, and the last payment clears
// what 11 of them leave: 1,000.00 − 916.63 = 83.37. 10,000.05 ÷ 2 = 5,000.025 is exactly half
// a cent: 5,000.03, and the last 5,000.02.
TEST(CalcLoanSchedule, ZeroPercent)
{
    const LoanSchedule s = CalcLoanSchedule(12, 100000, D("0"));
    EXPECT_EQ(s.levelPayment, 8333);
    EXPECT_EQ(s.rows.back().payment, 8337);
    EXPECT_EQ(s.totalInterest, 0);
    EXPECT_EQ(s.totalPayments, 100000);
    const LoanSchedule tie = CalcLoanSchedule(2, 1000005, D("0.00"));
    EXPECT_EQ(tie.levelPayment, 500003);
    EXPECT_EQ(tie.rows.back().payment, 500002);
}

// Random loans, seeded: every schedule is exact decimal arithmetic to the cent, and adds up.
TEST(CalcLoanSchedule, RandomLoansAreExactDecimalArithmetic)
{
    std::mt19937_64 random(19);
    std::uniform_int_distribution<std::int64_t> amount(1, 10000000); // up to 100,000.00
    std::uniform_int_distribution<std::int32_t> years(1, 8);
    std::uniform_int_distribution<int> rateHundredths(1, 2500); // 0.01 to 25.00 %
    for (int i = 0; i < 500; ++i) {
        const std::int64_t cents = amount(random);
        const std::int32_t months = years(random) * 12;
        const int hundredths = rateHundredths(random);
        const std::string rate = std::to_string(hundredths / 100) + "." +
                                 std::to_string(hundredths % 100 / 10) +
                                 std::to_string(hundredths % 10);
        SCOPED_TRACE(std::to_string(cents) + " cents, " + std::to_string(months) + " months, " +
                     rate + " %");
        ExpectScheduleAddsUp(CalcLoanSchedule(months, cents, D(rate.c_str())), months, cents, rate);
    }
}

TEST(CalcLoanSchedule, RefusedAsTheLoanFormulaRefuses)
{
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(0, 100000, D("6")); }), test::kZeroDivide);
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(0, 100000, D("0")); }), test::kZeroDivide);
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(0, 0, D("0")); }), test::kInvalid);
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(12, 100000, D("-1200")); }), test::kZeroDivide);
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(12, 100000, D("-1300")); }), test::kInvalid);
}

TEST(CalcLoanSchedule, FaultsBeyondTheRangeOfCents)
{
    // The first month's interest takes the balance past the 64-bit range.
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(12, INT64_MAX - 100, D("6")); }), test::kOverflow);
    // A payment of 833 times the amount is past it at once.
    EXPECT_EQ(FaultText([] { CalcLoanSchedule(1200, 9000000000000000000, D("1000000")); }),
              test::kOverflow);
}

TEST(CalcLoanSchedule, RefusesTermsItCannotLayOut)
{
    const auto refusal = [](std::int32_t months) -> std::string {
        try {
            CalcLoanSchedule(months, 100000, D("6"));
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
