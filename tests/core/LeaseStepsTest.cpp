#include "core/LeaseSteps.h"
#include "FaultText.h"
#include "core/Masks.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using test::FaultText;

// A deal some earlier pass left behind: a step that stays must leave every value of it.
LeaseDeal Earlier()
{
    return {30000, 27000, 3500, 36, 17100, 0.0025, 23500, 177.5, 101.5, 279};
}

template <typename F> LeaseDeal EarlierWith(F&& change)
{
    LeaseDeal deal = Earlier();
    change(deal);
    return deal;
}

struct Row
{
    LeaseRow::Shows shows;
    std::string mask;
    double value;
    std::string text;
};

constexpr auto kField = LeaseRow::Shows::Field;
constexpr auto kWorked = LeaseRow::Shows::Worked;
constexpr auto kFixed = LeaseRow::Shows::Fixed;

struct StepCase
{
    std::string name;
    std::function<LeaseStep(LeaseDeal&)> pass;
    LeaseDeal after; // passed over Earlier()
    std::optional<LeaseNotice> notice;
    bool moveOn;
    std::optional<Row> row; // only when it moves on
};

TEST(LeaseSteps, StoreTheirValueRaiseTheirNoticeAndShowTheirRow)
{
    const std::vector<StepCase> cases{
        {"MsrpGiven", [](LeaseDeal& d) { return PassMsrp(25000, d); },
         EarlierWith([](LeaseDeal& d) { d.msrp = 25000; }), std::nullopt, true,
         Row{kField, masks::kMoney, 25000, ""}},
        {"MsrpNegative", [](LeaseDeal& d) { return PassMsrp(-5, d); },
         EarlierWith([](LeaseDeal& d) { d.msrp = -5; }), std::nullopt, true,
         Row{kField, masks::kMoney, -5, ""}},
        {"MsrpZeroStays", [](LeaseDeal& d) { return PassMsrp(0, d); }, Earlier(),
         LeaseNotice::MsrpMissing, false, std::nullopt},
        {"CapCostGiven", [](LeaseDeal& d) { return PassCapCost(24000, d); },
         EarlierWith([](LeaseDeal& d) { d.capCost = 24000; }), std::nullopt, true,
         Row{kField, masks::kMoney, 24000, ""}},
        {"CapCostZeroStays", [](LeaseDeal& d) { return PassCapCost(-0.0, d); }, Earlier(),
         LeaseNotice::CapCostMissing, false, std::nullopt},
        {"ReductionsAdded", [](LeaseDeal& d) { return PassReduction(2000, 1000, 600, d); },
         EarlierWith([](LeaseDeal& d) { d.capCostReduction = 3600; }), std::nullopt, true,
         Row{kWorked, masks::kMoney, 3600, ""}},
        {"ReductionsCancel", [](LeaseDeal& d) { return PassReduction(500, -500, 0, d); },
         EarlierWith([](LeaseDeal& d) { d.capCostReduction = 0; }), std::nullopt, true,
         Row{kWorked, masks::kMoney, 0, ""}},
        {"NoReductionMovesOnWithZero", [](LeaseDeal& d) { return PassReduction(0, 0, 0, d); },
         EarlierWith([](LeaseDeal& d) { d.capCostReduction = 0; }), LeaseNotice::NoReduction, true,
         Row{kWorked, masks::kMoney, 0, ""}},
        {"TermDigits", [](LeaseDeal& d) { return PassTerm(48.7, 48, d); },
         EarlierWith([](LeaseDeal& d) { d.termMonths = 48; }), std::nullopt, true,
         Row{kFixed, "", 0, "48"}},
        {"TermNegativeDigits", [](LeaseDeal& d) { return PassTerm(-12000, -12000, d); },
         EarlierWith([](LeaseDeal& d) { d.termMonths = -12000; }), std::nullopt, true,
         Row{kFixed, "", 0, "-12000"}},
        {"TermBelowOneMonth", [](LeaseDeal& d) { return PassTerm(-0.5, 0, d); },
         EarlierWith([](LeaseDeal& d) { d.termMonths = 0; }), std::nullopt, true,
         Row{kFixed, "", 0, "0"}},
        {"TermZeroStays", [](LeaseDeal& d) { return PassTerm(0, 0, d); }, Earlier(),
         LeaseNotice::TermMissing, false, std::nullopt},
        {"ResidualAmountShownAsTyped", [](LeaseDeal& d) { return PassResidual(15000.5, 0, d); },
         EarlierWith([](LeaseDeal& d) { d.residualValue = 15000.5; }), std::nullopt, true,
         Row{kField, masks::kMoney, 15000.5, ""}},
        // The percentage is of the deal's MSRP, which step 1 stored.
        {"ResidualPercentOfDealMsrp", [](LeaseDeal& d) { return PassResidual(0, 55, d); },
         EarlierWith([](LeaseDeal& d) { d.residualValue = 16500; }), std::nullopt, true,
         Row{kWorked, masks::kMoney, 16500, ""}},
        {"ResidualBothTakesAmount", [](LeaseDeal& d) { return PassResidual(15000, 55, d); },
         EarlierWith([](LeaseDeal& d) { d.residualValue = 15000; }), std::nullopt, true,
         Row{kField, masks::kMoney, 15000, ""}},
        // The estimate goes by the deal's term: 49 to 60 months keep 41 % of the MSRP.
        {"ResidualEstimatedByDealTerm",
         [](LeaseDeal& d) {
             d.termMonths = 60;
             return PassResidual(0, 0, d);
         },
         EarlierWith([](LeaseDeal& d) {
             d.termMonths = 60;
             d.residualValue = 12300;
         }),
         LeaseNotice::ResidualEstimated, true, Row{kWorked, masks::kMoney, 12300, ""}},
        {"MoneyFactorShownAsTyped", [](LeaseDeal& d) { return PassMoneyFactor(0.003, 0, d); },
         EarlierWith([](LeaseDeal& d) { d.moneyFactor = 0.003; }), std::nullopt, true,
         Row{kField, masks::kMoneyFactor, 0.003, ""}},
        {"MoneyFactorFromRate", [](LeaseDeal& d) { return PassMoneyFactor(0, 6.6, d); },
         EarlierWith([](LeaseDeal& d) { d.moneyFactor = 0.00275; }), std::nullopt, true,
         Row{kWorked, masks::kMoneyFactorFromRate, 0.00275, ""}},
        {"MoneyFactorBothTakesFactor", [](LeaseDeal& d) { return PassMoneyFactor(0.003, 6, d); },
         EarlierWith([](LeaseDeal& d) { d.moneyFactor = 0.003; }), std::nullopt, true,
         Row{kField, masks::kMoneyFactor, 0.003, ""}},
        {"MoneyFactorNoneStays", [](LeaseDeal& d) { return PassMoneyFactor(0, 0, d); }, Earlier(),
         LeaseNotice::MoneyFactorMissing, false, std::nullopt},
        {"SalesTaxesNotIncluded", [](LeaseDeal&) { return PassSalesTaxes(); }, Earlier(),
         std::nullopt, true, Row{kFixed, "", 0, "Not included"}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        LeaseDeal deal = Earlier();
        const LeaseStep step = c.pass(deal);
        EXPECT_TRUE(deal == c.after);
        EXPECT_EQ(step.notice, c.notice);
        EXPECT_EQ(step.moveOn, c.moveOn);
        if (c.row) {
            EXPECT_EQ(step.row.shows, c.row->shows);
            EXPECT_EQ(std::string(step.row.mask), c.row->mask);
            EXPECT_EQ(step.row.value, c.row->value);
            EXPECT_EQ(step.row.text, c.row->text);
        }
    }
}

// The rows as the results panel shows them once each step has moved on.
TEST(LeaseSteps, WholeDealRowsAndPayment)
{
    const NumSeparators english;
    const auto shown = [&](const LeaseStep& step) {
        return step.row.shows == LeaseRow::Shows::Fixed
                   ? step.row.text
                   : FormatNumText(step.row.mask, step.row.value, english);
    };
    LeaseDeal deal;
    EXPECT_EQ(shown(PassMsrp(30000, deal)), "30,000.00");
    EXPECT_EQ(shown(PassCapCost(27000, deal)), "27,000.00");
    EXPECT_EQ(shown(PassReduction(2000, 1000, 500, deal)), "3,500.00");
    EXPECT_EQ(shown(PassTerm(36, 36, deal)), "36");
    EXPECT_EQ(shown(PassResidual(0, 0, deal)), "17,100.00");
    EXPECT_EQ(shown(PassMoneyFactor(0, 6, deal)), "0.002500");
    CalculateLease(deal);
    EXPECT_EQ(deal.netCapCost, 23500);
    EXPECT_EQ(FormatNumText(masks::kMoney, deal.depreciationFee, english), "177.78");
    EXPECT_EQ(FormatNumText(masks::kMoney, deal.financeFee, english), "101.50");
    EXPECT_EQ(FormatNumText(masks::kMoney, deal.leasePayment, english), "279.28");
}

struct CalculateFaultCase
{
    std::string name;
    std::int32_t termMonths;
    double residualValue;
    std::string fault;
};

// Calculate over no months stores the net capitalized cost and keeps the earlier results.
TEST(CalculateLease, FaultKeepsEarlierResults)
{
    const std::vector<CalculateFaultCase> cases{
        {"ZeroTerm", 0, 17100, test::kZeroDivide},
        {"ZeroTermNothingToDepreciate", 0, 23500, test::kInvalid},
    };
    for (const CalculateFaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        LeaseDeal deal = Earlier();
        deal.netCapCost = -1;
        deal.termMonths = c.termMonths;
        deal.residualValue = c.residualValue;
        EXPECT_EQ(FaultText([&] { CalculateLease(deal); }), c.fault);
        EXPECT_EQ(deal.netCapCost, 23500);
        EXPECT_EQ(deal.depreciationFee, Earlier().depreciationFee);
        EXPECT_EQ(deal.financeFee, Earlier().financeFee);
        EXPECT_EQ(deal.leasePayment, Earlier().leasePayment);
    }
}

} // namespace
} // namespace quorvex
