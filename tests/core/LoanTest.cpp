#include "core/Loan.h"
#include "CaseName.h"
#include "FaultText.h"
#include "Separators.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;

using test::CaseName;
using test::FaultText;
using test::kEnglish;

using LoanFormula = double (*)(std::int32_t n, std::int32_t k, double amount, double rate);

constexpr std::int32_t kMonthly = 12;

// The value rounded to as many decimals as the expectation gives, so that every digit
// given is checked and none beyond.
std::string RoundedLike(double value, const std::string& expected)
{
    const std::size_t point = expected.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(expected.size() - point - 1);
    // printf's %.*f is exact in the C libraries; the tests run in the C locale.
    std::array<char, 400> buf{};
    const int length = std::snprintf(buf.data(), buf.size(), "%.*f", decimals, value);
    return std::string(buf.data(), static_cast<std::size_t>(length));
}

struct LoanCase
{
    std::string name;
    LoanFormula formula;
    std::int32_t n;
    double amount; // P for CalcPayment, M for CalcPrincipal
    double rate;
    std::string digits; // rounded at the last digit given
    std::string shown;  // through ",##0.00"
};

class LoanFormulaGives : public testing::TestWithParam<LoanCase>
{
};

TEST_P(LoanFormulaGives, EveryDigitGiven)
{
    const LoanCase& c = GetParam();
    const double result = c.formula(c.n, kMonthly, c.amount, c.rate);
    EXPECT_EQ(RoundedLike(result, c.digits), c.digits);
    EXPECT_EQ(FormatNumText(",##0.00", result, kEnglish), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Monthly, LoanFormulaGives,
    testing::Values(
        LoanCase{"Payment60", CalcPayment, 60, 20000, 6.5, "391.32296437", "391.32"},
        LoanCase{"Payment48", CalcPayment, 48, 20000, 6.5, "474.29905858", "474.30"},
        LoanCase{"Payment36", CalcPayment, 36, 15000, 7.25, "464.87293770", "464.87"},
        LoanCase{"Payment12", CalcPayment, 12, 1000, 12, "88.848788678", "88.85"},
        LoanCase{"Principal48", CalcPrincipal, 48, 400, 7, "16704.0805620", "16,704.08"},
        LoanCase{"Principal60", CalcPrincipal, 60, 350, 5.9, "18147.5622244", "18,147.56"},
        LoanCase{"PaymentNegativeTerm", CalcPayment, -12, 1000, 12, "-78.848788678", "-78.85"},
        LoanCase{"PaymentNegativeRate", CalcPayment, 12, 1200, -12, "93.619737277", "93.62"},
        LoanCase{"PrincipalNegativeRate", CalcPrincipal, 12, 100, -12, "1281.7809950", "1,281.78"},
        LoanCase{"PaymentNothingBorrowed", CalcPayment, 12, 0, 6, "0.000000000000", "0.00"},
        LoanCase{"PaymentRateInPercent", CalcPayment, 12, 1200, 0.12, "100.06501191607", "100.07"},
        // So long a term that only the interest is left.
        LoanCase{"PaymentVeryLongTerm", CalcPayment, 12000, 10000, 6, "50.000000000", "50.00"},
        LoanCase{"PrincipalVeryLongTerm", CalcPrincipal, 12000, 100, 6, "20000.000000",
                 "20,000.00"},
        LoanCase{"PrincipalNoPeriods", CalcPrincipal, 0, 100, 6, "0.000000000000", "0.00"}),
    CaseName{});

struct LoanFaultCase
{
    std::string name;
    LoanFormula formula;
    std::int32_t n;
    std::int32_t k;
    double amount;
    double rate;
    std::string fault;
};

class LoanFormulaFaults : public testing::TestWithParam<LoanFaultCase>
{
};

TEST_P(LoanFormulaFaults, WithItsText)
{
    const LoanFaultCase& c = GetParam();
    EXPECT_EQ(FaultText([&] { c.formula(c.n, c.k, c.amount, c.rate); }), c.fault);
}

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Inputs, LoanFormulaFaults,
    testing::Values(
        LoanFaultCase{"PaymentZeroRate", CalcPayment, 12, 12, 1000, 0, test::kInvalid},
        LoanFaultCase{"PrincipalZeroRate", CalcPrincipal, 12, 12, 100, 0, test::kZeroDivide},
        LoanFaultCase{"PrincipalZeroRateNoPayment", CalcPrincipal, 12, 12, 0, 0, test::kInvalid},
        LoanFaultCase{"PaymentNoPeriods", CalcPayment, 0, 12, 1000, 6, test::kZeroDivide},
        LoanFaultCase{"PaymentNoPeriodsNothingBorrowed", CalcPayment, 0, 12, 0, 6, test::kInvalid},
        LoanFaultCase{"PaymentRateMinus1200", CalcPayment, 12, 12, 1000, -1200, test::kZeroDivide},
        LoanFaultCase{"PrincipalRateMinus1200", CalcPrincipal, 12, 12, 100, -1200,
                      test::kZeroDivide},
        LoanFaultCase{"PaymentRateBelowMinus1200", CalcPayment, 12, 12, 1000, -1300,
                      test::kInvalid},
        LoanFaultCase{"PrincipalRateBelowMinus1200", CalcPrincipal, 12, 12, 100, -1300,
                      test::kInvalid},
        // (1.05)^15000 is beyond a double.
        LoanFaultCase{"PaymentDiscountOverflow", CalcPayment, -15000, 12, 1000, 60,
                      test::kOverflow},
        LoanFaultCase{"PrincipalDiscountOverflow", CalcPrincipal, -15000, 12, 100, 60,
                      test::kOverflow},
        LoanFaultCase{"PaymentNegativeRateOverflow", CalcPayment, 1100, 12, 1000, -600,
                      test::kOverflow},
        // Beyond even the extended range.
        LoanFaultCase{"PaymentExtendedOverflow", CalcPayment, kMinInt, 12, 1000, 1e300,
                      test::kOverflow},
        LoanFaultCase{"PaymentResultOverflow", CalcPayment, 12, 12, 1e308, 1e308, test::kOverflow},
        LoanFaultCase{"PaymentNoPeriodsPerYear", CalcPayment, 12, 0, 1000, 6, test::kZeroDivide},
        LoanFaultCase{"PaymentNoPeriodsPerYearZeroRate", CalcPayment, 12, 0, 1000, 0,
                      test::kInvalid}),
    CaseName{});

} // namespace
} // namespace quorvex
