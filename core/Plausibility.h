#pragma once
// Inputs that can be computed with but are most likely a slip: a rate typed as a money
// factor or the other way round, a fraction of a year, a negative price, a down payment that
// leaves nothing to finance. The calculation goes on; the front end shows the warning beside
// its result, naming the inputs as its user knows them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// The inputs a warning can be about.
enum class DealInput
{
    Msrp,
    CapCost,
    Price,
    Down,
    TradeIn,
    Rebates,
    Residual,
    ResidualPct,
    MoneyFactor,
    Rate,
    BuyRate,
    Payment,
    Monthly,
    Term, // months
    Years,
    Months,
    TaxRate,
};

enum class PlausibilityRule
{
    MoneyFactorLooksLikeRate,  // a money factor above 0.01
    RateLooksLikeMoneyFactor,  // a rate below 0.1 % where a money factor could be given
    RateBelowATenthPercent,    // the same where there is no money factor
    BuyRateLooksLikeRate,      // a buy rate (a money factor) above 0.01
    FractionalCount,           // a count of years or months with a fraction
    Negative,                  // a negative amount or term
    DownAtOrAbovePrice,        // nothing is left to finance
    ResidualAboveMsrp,         // worth more at the end than new
    LongLease,                 // a lease over 60 months: most likely a length in the wrong unit
    LongLoan,                  // a loan over 96 months: the same
    ShortLease,                // a lease under 12 months: years typed as months
    ShortLoan,                 // a loan under 12 months: the same
    TaxRateBelowOnePercent,    // a sales tax rate given as a fraction (0.065 for 6.5 %)
    TaxRateAboveThirtyPercent, // no sales tax is that high: a point left out (65 for 6.5)
};

struct PlausibilityWarning
{
    PlausibilityRule rule;
    DealInput input;
    double value;                   // the input's value
    std::optional<DealInput> other; // the input it is held against
    std::optional<double> otherValue;
};

// The inputs given (nothing: left out). A value of 0 counts as given where it is given.
struct DealInputs
{
    std::optional<double> msrp, capCost, price, down, tradeIn, rebates, residual, residualPct;
    std::optional<double> moneyFactor, rate, buyRate, payment, monthly, term, years, months;
    std::optional<double> taxRate;
    // Whether a money factor could have been given instead of the rate.
    bool moneyFactorAccepted = false;
    // Whether the term is a lease's (months and years are a loan's).
    bool leaseTerm = false;
};

// Where an input's value goes.
std::optional<double>* InputOf(DealInputs& inputs, DealInput input);

// The warnings, in the order of the inputs above.
std::vector<PlausibilityWarning> CheckPlausibility(const DealInputs& inputs);

// The stable word that names a rule ("money-factor-looks-like-rate").
const char* PlausibilityId(PlausibilityRule rule);

// A warning's text; name gives how the front end calls an input ("--rate"), number how it
// shows a value.
std::string PlausibilityText(const PlausibilityWarning& warning,
                             const std::function<std::string(DealInput)>& name,
                             const std::function<std::string(double)>& number);

} // namespace quorvex
