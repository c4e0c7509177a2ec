#include "Plausibility.h"

#include <cmath>

namespace quorvex {

namespace {

// Money factors are a rate in percent ÷ 2400: 0.01 is already 24 %.
constexpr double kMaxMoneyFactor = 0.01;
// A rate below a tenth of a percent is no dealer's rate, but is a money factor's size.
constexpr double kMinRate = 0.1;
constexpr double kPercentPerMoneyFactor = 2400;
// Longer than lenders offer: more likely years typed where months go, or the other way.
constexpr double kMaxLeaseMonths = 60;
constexpr double kMaxLoanMonths = 96;
// Shorter than lenders offer: years typed where months go.
constexpr double kMinMonths = 12;
// Sales taxes on a vehicle run from a few percent to the mid-twenties (with VAT): below one,
// the rate is most likely a fraction; above thirty, a decimal point left out.
constexpr double kMinTaxRate = 1;
constexpr double kMaxTaxRate = 30;

void Add(std::vector<PlausibilityWarning>& warnings, PlausibilityRule rule, DealInput input,
         double value, std::optional<DealInput> other = std::nullopt,
         std::optional<double> otherValue = std::nullopt)
{
    warnings.push_back({rule, input, value, other, otherValue});
}

void CheckNegative(std::vector<PlausibilityWarning>& warnings, DealInput input,
                   const std::optional<double>& value)
{
    if (value && *value < 0) {
        Add(warnings, PlausibilityRule::Negative, input, *value);
    }
}

void CheckWhole(std::vector<PlausibilityWarning>& warnings, DealInput input,
                const std::optional<double>& value)
{
    if (value && std::isfinite(*value) && std::trunc(*value) != *value) {
        Add(warnings, PlausibilityRule::FractionalCount, input, *value);
    }
}

} // namespace

std::optional<double>* InputOf(DealInputs& in, DealInput input)
{
    switch (input) {
    case DealInput::Msrp:
        return &in.msrp;
    case DealInput::CapCost:
        return &in.capCost;
    case DealInput::Price:
        return &in.price;
    case DealInput::Down:
        return &in.down;
    case DealInput::TradeIn:
        return &in.tradeIn;
    case DealInput::Rebates:
        return &in.rebates;
    case DealInput::Residual:
        return &in.residual;
    case DealInput::ResidualPct:
        return &in.residualPct;
    case DealInput::MoneyFactor:
        return &in.moneyFactor;
    case DealInput::Rate:
        return &in.rate;
    case DealInput::BuyRate:
        return &in.buyRate;
    case DealInput::Payment:
        return &in.payment;
    case DealInput::Monthly:
        return &in.monthly;
    case DealInput::Term:
        return &in.term;
    case DealInput::Years:
        return &in.years;
    case DealInput::Months:
        return &in.months;
    case DealInput::TaxRate:
        return &in.taxRate;
    }
    return nullptr;
}

std::vector<PlausibilityWarning> CheckPlausibility(const DealInputs& in)
{
    std::vector<PlausibilityWarning> warnings;
    // Amounts and terms; a negative rate is left to the formulas, which fault where it breaks
    // them.
    const std::pair<DealInput, const std::optional<double>*> signedInputs[] = {
        {DealInput::Msrp, &in.msrp},         {DealInput::CapCost, &in.capCost},
        {DealInput::Price, &in.price},       {DealInput::Down, &in.down},
        {DealInput::TradeIn, &in.tradeIn},   {DealInput::Rebates, &in.rebates},
        {DealInput::Residual, &in.residual}, {DealInput::ResidualPct, &in.residualPct},
        {DealInput::Payment, &in.payment},   {DealInput::Monthly, &in.monthly},
        {DealInput::Term, &in.term},         {DealInput::Years, &in.years},
        {DealInput::Months, &in.months},
    };
    for (const auto& [input, value] : signedInputs) {
        CheckNegative(warnings, input, *value);
    }
    CheckWhole(warnings, DealInput::Term, in.term);
    CheckWhole(warnings, DealInput::Years, in.years);
    CheckWhole(warnings, DealInput::Months, in.months);

    if (in.leaseTerm && in.term && *in.term > kMaxLeaseMonths) {
        Add(warnings, PlausibilityRule::LongLease, DealInput::Term, *in.term);
    } else if (in.leaseTerm && in.term && *in.term > 0 && *in.term < kMinMonths) {
        Add(warnings, PlausibilityRule::ShortLease, DealInput::Term, *in.term);
    }
    if (in.months && *in.months > kMaxLoanMonths) {
        Add(warnings, PlausibilityRule::LongLoan, DealInput::Months, *in.months);
    } else if (in.months && *in.months > 0 && *in.months < kMinMonths) {
        Add(warnings, PlausibilityRule::ShortLoan, DealInput::Months, *in.months);
    } else if (in.years && *in.years * 12 > kMaxLoanMonths) {
        Add(warnings, PlausibilityRule::LongLoan, DealInput::Years, *in.years);
    }
    if (in.moneyFactor && *in.moneyFactor > kMaxMoneyFactor) {
        Add(warnings, PlausibilityRule::MoneyFactorLooksLikeRate, DealInput::MoneyFactor,
            *in.moneyFactor, DealInput::Rate);
    }
    if (in.rate && *in.rate > 0 && *in.rate < kMinRate) {
        // Where a money factor can be given instead, it is the likely meaning.
        if (in.moneyFactorAccepted) {
            Add(warnings, PlausibilityRule::RateLooksLikeMoneyFactor, DealInput::Rate, *in.rate,
                DealInput::MoneyFactor);
        } else {
            Add(warnings, PlausibilityRule::RateBelowATenthPercent, DealInput::Rate, *in.rate);
        }
    }
    if (in.buyRate && *in.buyRate > kMaxMoneyFactor) {
        // The money factor it would be, to the six decimals money factors are quoted in.
        const double asMoneyFactor = std::round(*in.buyRate / kPercentPerMoneyFactor * 1e6) / 1e6;
        Add(warnings, PlausibilityRule::BuyRateLooksLikeRate, DealInput::BuyRate, *in.buyRate,
            DealInput::BuyRate, asMoneyFactor);
    }
    if (in.taxRate && *in.taxRate > 0 && *in.taxRate < kMinTaxRate) {
        Add(warnings, PlausibilityRule::TaxRateBelowOnePercent, DealInput::TaxRate, *in.taxRate);
    } else if (in.taxRate && *in.taxRate > kMaxTaxRate) {
        Add(warnings, PlausibilityRule::TaxRateAboveThirtyPercent, DealInput::TaxRate, *in.taxRate);
    }
    if (in.down && in.price && *in.price > 0 && *in.down >= *in.price) {
        Add(warnings, PlausibilityRule::DownAtOrAbovePrice, DealInput::Down, *in.down,
            DealInput::Price, *in.price);
    }
    if (in.msrp && *in.msrp > 0) {
        if (in.residual && *in.residual > *in.msrp) {
            Add(warnings, PlausibilityRule::ResidualAboveMsrp, DealInput::Residual, *in.residual,
                DealInput::Msrp, *in.msrp);
        } else if (!in.residual && in.residualPct && *in.residualPct > 100) {
            Add(warnings, PlausibilityRule::ResidualAboveMsrp, DealInput::ResidualPct,
                *in.residualPct, DealInput::Msrp, *in.msrp);
        }
    }
    return warnings;
}

const char* PlausibilityId(PlausibilityRule rule)
{
    switch (rule) {
    case PlausibilityRule::MoneyFactorLooksLikeRate:
        return "money-factor-looks-like-rate";
    case PlausibilityRule::RateLooksLikeMoneyFactor:
        return "rate-looks-like-money-factor";
    case PlausibilityRule::RateBelowATenthPercent:
        return "rate-below-a-tenth-percent";
    case PlausibilityRule::BuyRateLooksLikeRate:
        return "buy-rate-looks-like-rate";
    case PlausibilityRule::FractionalCount:
        return "fractional-count";
    case PlausibilityRule::Negative:
        return "negative";
    case PlausibilityRule::DownAtOrAbovePrice:
        return "down-at-or-above-price";
    case PlausibilityRule::ResidualAboveMsrp:
        return "residual-above-msrp";
    case PlausibilityRule::LongLease:
        return "lease-over-60-months";
    case PlausibilityRule::LongLoan:
        return "loan-over-96-months";
    case PlausibilityRule::ShortLease:
        return "lease-under-12-months";
    case PlausibilityRule::ShortLoan:
        return "loan-under-12-months";
    case PlausibilityRule::TaxRateBelowOnePercent:
        return "tax-rate-below-1-percent";
    case PlausibilityRule::TaxRateAboveThirtyPercent:
        return "tax-rate-above-30-percent";
    }
    return "";
}

std::string PlausibilityText(const PlausibilityWarning& w,
                             const std::function<std::string(DealInput)>& name,
                             const std::function<std::string(double)>& number)
{
    std::string given = name(w.input) + " " + number(w.value);
    switch (w.rule) {
    case PlausibilityRule::MoneyFactorLooksLikeRate:
        return given + " looks like a rate; did you mean " + name(DealInput::Rate) + " " +
               number(w.value) + "?";
    case PlausibilityRule::RateLooksLikeMoneyFactor:
        return given + " is below 0.1 % and looks like a money factor; did you mean " +
               name(DealInput::MoneyFactor) + " " + number(w.value) + "?";
    case PlausibilityRule::RateBelowATenthPercent:
        return given + " is below 0.1 %; rates are in percent (6.5 for 6.5 %)";
    case PlausibilityRule::BuyRateLooksLikeRate:
        return given + " looks like a rate; the buy rate is a money factor (did you mean " +
               name(DealInput::BuyRate) + " " + number(w.otherValue.value_or(0)) + "?)";
    case PlausibilityRule::FractionalCount:
        return given + " is not a whole number; its fraction is dropped: " +
               number(std::trunc(w.value) + 0.0); // never "-0"
    case PlausibilityRule::Negative:
        return given + " is negative";
    case PlausibilityRule::DownAtOrAbovePrice:
        return given + " is at or above " + name(DealInput::Price) + " " +
               number(w.otherValue.value_or(0)) + ": nothing is left to finance";
    case PlausibilityRule::ResidualAboveMsrp:
        return given + " puts the residual value above " + name(DealInput::Msrp) + " " +
               number(w.otherValue.value_or(0));
    case PlausibilityRule::LongLease:
        return given + " makes a lease longer than 60 months; the term is in months";
    case PlausibilityRule::LongLoan:
        return given + " makes a loan longer than 96 months (" +
               number(w.input == DealInput::Years ? std::trunc(w.value) * 12 : w.value) +
               " months); is the length in the right unit?";
    case PlausibilityRule::ShortLease:
        return given + " makes a lease shorter than a year; the term is in months";
    case PlausibilityRule::ShortLoan:
        return given + " makes a loan shorter than a year; is the length in years?";
    case PlausibilityRule::TaxRateBelowOnePercent:
        return given + " is below 1 %; the sales tax rate is in percent (6.5 for 6.5 %)";
    case PlausibilityRule::TaxRateAboveThirtyPercent:
        return given + " is above 30 %; is the decimal point where you meant it?";
    }
    return given;
}

} // namespace quorvex
