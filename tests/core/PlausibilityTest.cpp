#include "core/Plausibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex {
namespace {

std::string Named(DealInput input)
{
    switch (input) {
    case DealInput::Msrp:
        return "MSRP";
    case DealInput::Price:
        return "price";
    case DealInput::Down:
        return "down";
    case DealInput::Residual:
        return "residual";
    case DealInput::ResidualPct:
        return "residual %";
    case DealInput::MoneyFactor:
        return "factor";
    case DealInput::Rate:
        return "rate";
    case DealInput::BuyRate:
        return "buy rate";
    case DealInput::Years:
        return "years";
    case DealInput::Term:
        return "term";
    case DealInput::TaxRate:
        return "tax";
    default:
        return "input";
    }
}

std::string Shown(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

// Each rule on its own, at and beside its threshold; the texts name the inputs as the front
// end calls them.
TEST(CheckPlausibility, EachRuleAndItsText)
{
    struct Case
    {
        const char* name;
        DealInputs inputs;
        std::vector<std::string> texts; // the warnings, in order
    };
    const auto with = [](auto set) {
        DealInputs inputs;
        set(inputs);
        return inputs;
    };
    const Case cases[] = {
        {"a sensible lease",
         with([](DealInputs& i) {
             i.msrp = 30000, i.capCost = 27000, i.term = 36, i.moneyFactor = 0.0025;
             i.moneyFactorAccepted = true;
         }),
         {}},
        {"money factor at 0.01 is still one",
         with([](DealInputs& i) { i.moneyFactor = 0.01; }),
         {}},
        {"money factor above 0.01",
         with([](DealInputs& i) { i.moneyFactor = 4.44; }),
         {"factor 4.44 looks like a rate; did you mean rate 4.44?"}},
        {"lease rate below 0.1 %",
         with([](DealInputs& i) {
             i.rate = 0.00185;
             i.moneyFactorAccepted = true;
         }),
         {"rate 0.00185 is below 0.1 % and looks like a money factor; did you mean factor "
          "0.00185?"}},
        {"loan rate below 0.1 %",
         with([](DealInputs& i) { i.rate = 0.05; }),
         {"rate 0.05 is below 0.1 %; rates are in percent (6.5 for 6.5 %)"}},
        {"a rate of 0 is no slip", with([](DealInputs& i) { i.rate = 0; }), {}},
        {"a rate of 0.1 % is one", with([](DealInputs& i) { i.rate = 0.1; }), {}},
        {"buy rate above 0.01",
         with([](DealInputs& i) { i.buyRate = 3.6; }),
         {"buy rate 3.6 looks like a rate; the buy rate is a money factor (did you mean buy rate "
          "0.0015?)"}},
        // 5 ÷ 2400 = 0.00208333...: suggested as money factors are quoted, to six decimals.
        {"buy rate suggested to six decimals",
         with([](DealInputs& i) { i.buyRate = 5; }),
         {"buy rate 5 looks like a rate; the buy rate is a money factor (did you mean buy rate "
          "0.002083?)"}},
        {"fractional years",
         with([](DealInputs& i) { i.years = 5.5; }),
         {"years 5.5 is not a whole number; its fraction is dropped: 5"}},
        {"negative and fractional term",
         with([](DealInputs& i) { i.term = -0.5; }),
         {"term -0.5 is negative", "term -0.5 is not a whole number; its fraction is dropped: 0"}},
        {"negative amounts",
         with([](DealInputs& i) {
             i.msrp = -1;
             i.down = -2;
         }),
         {"MSRP -1 is negative", "down -2 is negative"}},
        {"a negative rate is the formulas' to fault", with([](DealInputs& i) { i.rate = -1; }), {}},
        {"down at the price",
         with([](DealInputs& i) {
             i.price = 1000;
             i.down = 1000;
         }),
         {"down 1000 is at or above price 1000: nothing is left to finance"}},
        {"down below the price",
         with([](DealInputs& i) {
             i.price = 1000;
             i.down = 999.99;
         }),
         {}},
        {"residual above the MSRP",
         with([](DealInputs& i) {
             i.msrp = 30000;
             i.residual = 30000.01;
         }),
         {"residual 30000.01 puts the residual value above MSRP 30000"}},
        {"residual percentage above 100",
         with([](DealInputs& i) {
             i.msrp = 30000;
             i.residualPct = 150;
         }),
         {"residual % 150 puts the residual value above MSRP 30000"}},
        // A sales tax typed as a fraction, or with its point left out; 1 % and 30 % are not.
        {"tax rate as a fraction",
         with([](DealInputs& i) { i.taxRate = 0.065; }),
         {"tax 0.065 is below 1 %; the sales tax rate is in percent (6.5 for 6.5 %)"}},
        {"tax rate without its point",
         with([](DealInputs& i) { i.taxRate = 65; }),
         {"tax 65 is above 30 %; is the decimal point where you meant it?"}},
        {"tax rates at the edges and none", with([](DealInputs& i) { i.taxRate = 1; }), {}},
        {"a tax rate of 30 %", with([](DealInputs& i) { i.taxRate = 30; }), {}},
        {"no tax", with([](DealInputs& i) { i.taxRate = 0; }), {}},
        {"an amount given wins over the percentage",
         with([](DealInputs& i) {
             i.msrp = 30000;
             i.residual = 15000;
             i.residualPct = 150;
         }),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> texts;
        for (const PlausibilityWarning& warning : CheckPlausibility(c.inputs)) {
            texts.push_back(PlausibilityText(warning, Named, Shown));
        }
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(PlausibilityId, StableWords)
{
    EXPECT_STREQ(PlausibilityId(PlausibilityRule::MoneyFactorLooksLikeRate),
                 "money-factor-looks-like-rate");
    EXPECT_STREQ(PlausibilityId(PlausibilityRule::ResidualAboveMsrp), "residual-above-msrp");
}

} // namespace
} // namespace quorvex
