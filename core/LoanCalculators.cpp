// Every "left empty" test is an exact comparison with 0.0, on the value as the field holds
// it: a years value of 0.5 is given, and makes a loan of no months.

#include "LoanCalculators.h"

#include "FloatFaults.h"
#include "IntConv.h"
#include "Loan.h"

namespace quorvex {

using fp::Extended;

namespace {

constexpr std::int32_t kPaymentsPerYear = 12;

} // namespace

std::optional<LoanNotice> MissingPaymentInput(double price, double years, double annualRate)
{
    if (price == 0.0) {
        return LoanNotice::PriceMissing;
    }
    if (years == 0.0) {
        return LoanNotice::YearsMissing;
    }
    if (annualRate == 0.0) {
        return LoanNotice::RateMissing;
    }
    return std::nullopt;
}

std::optional<LoanNotice> MissingAffordableInput(double monthlyPayment, double years,
                                                 double annualRate)
{
    if (monthlyPayment == 0.0) {
        return LoanNotice::AffordableMonthlyMissing;
    }
    if (years == 0.0) {
        return LoanNotice::AffordableYearsMissing;
    }
    if (annualRate == 0.0) {
        return LoanNotice::AffordableRateMissing;
    }
    return std::nullopt;
}

double AmountFinanced(double price, double downPayment)
{
    return fp::ToDouble(Extended{price} - downPayment);
}

std::int32_t LoanMonths(std::int32_t wholeYears)
{
    return SaturatingMul(wholeYears, kPaymentsPerYear);
}

double MonthlyPayment(std::int32_t months, double amountFinanced, double annualRate)
{
    // The annuity formula's limit at 0 %, which the formula itself cannot reach (0 ÷ 0).
    if (annualRate == 0.0) {
        return fp::ToDouble(fp::Div(amountFinanced, months));
    }
    return CalcPayment(months, kPaymentsPerYear, amountFinanced, annualRate);
}

double TotalCost(std::int32_t months, double monthlyPayment, double downPayment)
{
    // Extended precision throughout, rounded to double once.
    return fp::ToDouble(static_cast<Extended>(months) * monthlyPayment + downPayment);
}

double TotalInterest(std::int32_t months, double monthlyPayment, double amountFinanced)
{
    return fp::ToDouble(static_cast<Extended>(months) * monthlyPayment - amountFinanced);
}

double AffordablePrice(std::int32_t months, double monthlyPayment, double annualRate,
                       double downPayment)
{
    const double principal =
        annualRate == 0.0 ? fp::ToDouble(static_cast<Extended>(months) * monthlyPayment)
                          : CalcPrincipal(months, kPaymentsPerYear, monthlyPayment, annualRate);
    return fp::ToDouble(Extended{principal} + downPayment);
}

} // namespace quorvex
