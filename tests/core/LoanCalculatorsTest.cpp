#include "core/LoanCalculators.h"
#include "FaultText.h"
#include "core/Masks.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

using test::FaultText;

using Check = std::optional<LoanNotice> (*)(double, double, double);

struct CheckCase
{
    std::string name;
    Check check;
    double amount; // price or monthly payment
    double years;
    double rate;
    std::optional<LoanNotice> missing;
};

// Only the first empty field is reported, in screen order; any value but zero is given.
TEST(LoanChecks, FirstEmptyFieldInScreenOrder)
{
    const Check payment = MissingPaymentInput;
    const Check affordable = MissingAffordableInput;
    const std::vector<CheckCase> cases{
        {"PaymentAllEmpty", payment, 0, 0, 0, LoanNotice::PriceMissing},
        {"PaymentNoYearsNoRate", payment, 20000, 0, 0, LoanNotice::YearsMissing},
        {"PaymentNoRate", payment, 20000, 5, 0, LoanNotice::RateMissing},
        {"PaymentNoPriceOnly", payment, -0.0, 5, 6.5, LoanNotice::PriceMissing},
        {"PaymentHalfYearGiven", payment, 20000, 0.5, 6.5, std::nullopt},
        {"PaymentNegativesGiven", payment, -20000, -5, -6.5, std::nullopt},
        {"AffordableAllEmpty", affordable, 0, 0, 0, LoanNotice::AffordableMonthlyMissing},
        {"AffordableNoYearsNoRate", affordable, 400, 0, 0, LoanNotice::AffordableYearsMissing},
        {"AffordableNoRate", affordable, 400, 4, 0, LoanNotice::AffordableRateMissing},
        {"AffordableGiven", affordable, 400, 4, 7, std::nullopt},
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(c.check(c.amount, c.years, c.rate), c.missing) << c.name;
    }
}

struct PaymentCase
{
    std::string name;
    double price;
    double down;
    std::int32_t wholeYears;
    double rate;
    double financed;
    std::int32_t months;
    std::string payment; // through the money mask
    std::string total;
};

TEST(MonthlyPaymentCalculator, FinancedMonthsPaymentAndTotal)
{
    const std::vector<PaymentCase> cases{
        // The total comes from the unrounded payment: 60 × 391.32 + 5,000 would be 28,479.20.
        {"FiveYears", 25000, 5000, 5, 6.5, 20000, 60, "391.32", "28,479.38"},
        {"NoDownPayment", 20000, 0, 4, 6.5, 20000, 48, "474.30", "22,766.35"},
        {"DownAbovePrice", 10000, 12000, 5, 6.5, -2000, 60, "-39.13", "9,652.06"},
        // 0 %, as a front end that tells it from an empty field may pass it on: 24,000 ÷ 60,
        // and 10,000 ÷ 36 = 277.77..., whose 36 payments are exactly 10,000 again.
        {"ZeroPercent", 24000, 0, 5, 0, 24000, 60, "400.00", "24,000.00"},
        {"ZeroPercentUneven", 12000, 2000, 3, 0, 10000, 36, "277.78", "12,000.00"},
    };
    const NumSeparators english;
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double financed = AmountFinanced(c.price, c.down);
        const std::int32_t months = LoanMonths(c.wholeYears);
        const double payment = MonthlyPayment(months, financed, c.rate);
        EXPECT_EQ(financed, c.financed);
        EXPECT_EQ(months, c.months);
        EXPECT_EQ(FormatNumText(masks::kMoney, payment, english), c.payment);
        EXPECT_EQ(FormatNumText(masks::kMoney, TotalCost(months, payment, c.down), english),
                  c.total);
    }
}

// Every payment less the amount financed, from the unrounded payment: 60 × 391.3229... −
// 20,000 = 3,479.37786..., shown 3,479.38 (60 × 391.32 would give 3,479.20); nothing at 0 %;
// a negative loan's interest is negative too.
TEST(TotalInterest, PaymentsLessTheAmountFinanced)
{
    const NumSeparators english;
    const auto shown = [&](std::int32_t months, double financed, double rate) {
        const double payment = MonthlyPayment(months, financed, rate);
        return FormatNumText(masks::kMoney, TotalInterest(months, payment, financed), english);
    };
    EXPECT_EQ(shown(60, 20000, 6.5), "3,479.38");
    EXPECT_EQ(shown(36, 10000, 0), "0.00");
    EXPECT_EQ(shown(12, -1000, 12), "-66.19");
    EXPECT_EQ(FaultText([] { TotalInterest(60, 1e307, 0); }), test::kOverflow);
}

TEST(LoanMonths, TwelveAYearHeldWithin32Bits)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
        {0, 0}, {4, 48}, {-2, -24}, {178956970, 2147483640}, {178956971, kMax}, {kMin, kMin},
    };
    for (const auto& [years, months] : cases) {
        EXPECT_EQ(LoanMonths(years), months) << years << " years";
    }
}

struct FaultCase
{
    std::string name;
    std::function<void()> run;
    std::string fault;
};

TEST(LoanCalculators, FaultsInsteadOfInfinities)
{
    const std::vector<FaultCase> cases{
        {"PaymentOverNoMonths", [] { MonthlyPayment(0, 20000, 6.5); }, test::kZeroDivide},
        {"NothingOverNoMonths", [] { MonthlyPayment(0, 0, 6.5); }, test::kInvalid},
        {"FinancedOverflows", [] { AmountFinanced(1e308, -1e308); }, test::kOverflow},
        {"TotalOverflows", [] { TotalCost(60, 1e307, 0); }, test::kOverflow},
        {"AffordableRateMinus1200", [] { AffordablePrice(48, 400, -1200, 0); }, test::kZeroDivide},
        // At 0 % a loan of no months faults as the formula does at any other rate.
        {"ZeroPercentOverNoMonths", [] { MonthlyPayment(0, 20000, 0); }, test::kZeroDivide},
        {"ZeroPercentNothingOverNoMonths", [] { MonthlyPayment(0, 0, 0); }, test::kInvalid},
        {"ZeroPercentAffordableOverflows", [] { AffordablePrice(60, 1e307, 0, 0); },
         test::kOverflow},
    };
    for (const FaultCase& c : cases) {
        EXPECT_EQ(FaultText(c.run), c.fault) << c.name;
    }
}

struct AffordableCase
{
    std::string name;
    double monthly;
    std::int32_t months;
    double rate;
    double down;
    std::string price;
};

TEST(AffordablePrice, RepaidAmountPlusDownPayment)
{
    const std::vector<AffordableCase> cases{
        {"FourYears", 400, 48, 7, 2000, "18,704.08"},
        // Over no months the loan repays nothing: the price is the down payment.
        {"NoMonths", 400, 0, 7, 2000, "2,000.00"},
        {"NegativeRate", 100, 12, -12, 0, "1,281.78"},
        // 0 %: the payment repays itself each month, 400 × 60 + 2,000.
        {"ZeroPercent", 400, 60, 0, 2000, "26,000.00"},
        {"ZeroPercentNoMonths", 400, 0, 0, 2000, "2,000.00"},
    };
    const NumSeparators english;
    for (const AffordableCase& c : cases) {
        EXPECT_EQ(FormatNumText(masks::kMoney, AffordablePrice(c.months, c.monthly, c.rate, c.down),
                                english),
                  c.price)
            << c.name;
    }
}

} // namespace
} // namespace quorvex
