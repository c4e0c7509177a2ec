#include "core/LeaseContract.h"
#include "CaseName.h"
#include "FaultText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;

using test::CaseName;
using test::FaultText;

// The worked deal as a dealer prints it: 27,000 − 3,500 = 23,500; 23,500 − 17,100 = 6,400;
// 36 payments totalling 10,054.00, so a rent charge of 3,654.00 and 10,054 ÷ 36 = 279.2777...,
// printed 279.28; 6 % of 279.28 is 16.7568, printed 16.76; 279.28 + 16.76 = 296.04.
// The rent charge implies 3,654 ÷ 36 ÷ (23,500 + 17,100) = 0.0025.
LeaseContractLines CorrectContract()
{
    LeaseContractLines l;
    l.grossCapCost = 27000;
    l.capCostReduction = 3500;
    l.adjustedCapCost = 23500;
    l.residualValue = 17100;
    l.depreciation = 6400;
    l.rentCharge = 3654;
    l.totalOfBasePayments = 10054;
    l.term = 36;
    l.basePayment = 279.28;
    l.taxRate = 6;
    l.monthlyTax = 16.76;
    l.totalMonthlyPayment = 296.04;
    return l;
}

// The lines that differ, with the difference in cents.
std::map<std::string, std::int64_t> Differences(const LeaseContractCheck& check)
{
    std::map<std::string, std::int64_t> out;
    for (const ContractLine& line : check.lines) {
        if (!line.ok) {
            out.emplace(std::string(line.key), line.differsByCents);
        }
    }
    return out;
}

std::vector<std::string> Keys(const LeaseContractCheck& check)
{
    std::vector<std::string> keys;
    for (const ContractLine& line : check.lines) {
        keys.emplace_back(line.key);
    }
    return keys;
}

TEST(CheckLeaseContract, CorrectContractAgreesOnEveryLine)
{
    const LeaseContractCheck c = CheckLeaseContract(CorrectContract());
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(Differences(c).empty());
    EXPECT_EQ(Keys(c), (std::vector<std::string>{
                           "grossCapCost", "capCostReduction", "adjustedCapCost", "residualValue",
                           "depreciation", "rentCharge", "totalOfBasePayments", "term",
                           "basePayment", "taxRate", "monthlyTax", "totalMonthlyPayment"}));
    EXPECT_NEAR(c.impliedMoneyFactor, 0.0025, 1e-18);
}

TEST(CheckLeaseContract, InputsAreShownAsGivenAndDerivedLinesRecomputed)
{
    const LeaseContractCheck c = CheckLeaseContract(CorrectContract());
    std::map<std::string, const ContractLine*> byKey;
    for (const ContractLine& line : c.lines) {
        byKey[std::string(line.key)] = &line;
    }
    for (const char* input : {"grossCapCost", "capCostReduction", "residualValue",
                              "totalOfBasePayments", "term", "taxRate"}) {
        EXPECT_FALSE(byKey.at(input)->computedCents) << input;
    }
    EXPECT_EQ(byKey.at("term")->kind, ContractLineKind::Months);
    EXPECT_EQ(byKey.at("taxRate")->kind, ContractLineKind::Percent);
    EXPECT_EQ(byKey.at("term")->given, 36);
    EXPECT_EQ(byKey.at("adjustedCapCost")->computedCents, 2350000);
    EXPECT_EQ(byKey.at("basePayment")->computedCents, 27928);
    EXPECT_EQ(byKey.at("monthlyTax")->computedCents, 1676);
    EXPECT_EQ(byKey.at("totalMonthlyPayment")->computedCents, 29604);
}

struct WrongLineCase
{
    std::string name;
    std::function<void(LeaseContractLines&)> change;
    std::map<std::string, std::int64_t> differences; // cents
};

class ContractWithAWrongLine : public testing::TestWithParam<WrongLineCase>
{
};

// A wrong printed line differs, and so does the line worked out from it; nothing else does.
TEST_P(ContractWithAWrongLine, ShowsWhereTheArithmeticBreaks)
{
    LeaseContractLines lines = CorrectContract();
    GetParam().change(lines);
    const LeaseContractCheck c = CheckLeaseContract(lines);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(Differences(c), GetParam().differences);
}

INSTANTIATE_TEST_SUITE_P(
    EachLine, ContractWithAWrongLine,
    testing::Values(
        WrongLineCase{
            "GrossCapCost", [](auto& l) { l.grossCapCost = 27100; }, {{"adjustedCapCost", 10000}}},
        WrongLineCase{"CapCostReduction",
                      [](auto& l) { l.capCostReduction = 3000; },
                      {{"adjustedCapCost", 50000}}},
        WrongLineCase{"AdjustedCapCost",
                      [](auto& l) { l.adjustedCapCost = 23600; },
                      {{"adjustedCapCost", 10000}, {"depreciation", 10000}}},
        WrongLineCase{
            "ResidualValue", [](auto& l) { l.residualValue = 17000; }, {{"depreciation", 10000}}},
        WrongLineCase{"Depreciation",
                      [](auto& l) { l.depreciation = 6500; },
                      {{"depreciation", 10000}, {"rentCharge", 10000}}},
        WrongLineCase{"RentCharge", [](auto& l) { l.rentCharge = 3654.01; }, {{"rentCharge", 1}}},
        // 10,154 ÷ 36 = 282.0555... against 279.28: 2.78.
        WrongLineCase{"TotalOfBasePayments",
                      [](auto& l) { l.totalOfBasePayments = 10154; },
                      {{"rentCharge", 10000}, {"basePayment", 278}}},
        // 10,054 ÷ 37 = 271.7297... against 279.28: 7.55.
        WrongLineCase{"Term", [](auto& l) { l.term = 37; }, {{"basePayment", 755}}},
        // 6 % of 279.29 is still 16.76; 279.29 + 16.76 = 296.05.
        WrongLineCase{"BasePayment",
                      [](auto& l) { l.basePayment = 279.29; },
                      {{"basePayment", 1}, {"totalMonthlyPayment", 1}}},
        // 7 % of 279.28 is 19.5496: 19.55 against 16.76.
        WrongLineCase{"TaxRate", [](auto& l) { l.taxRate = 7; }, {{"monthlyTax", 279}}},
        WrongLineCase{"MonthlyTax",
                      [](auto& l) { l.monthlyTax = 16.75; },
                      {{"monthlyTax", 1}, {"totalMonthlyPayment", 1}}},
        WrongLineCase{"TotalMonthlyPayment",
                      [](auto& l) { l.totalMonthlyPayment = 295.94; },
                      {{"totalMonthlyPayment", 10}}}),
    CaseName{});

TEST(CheckLeaseContract, AgreesToTheCent)
{
    LeaseContractLines l = CorrectContract();
    l.basePayment = 279.2777; // printed with more decimals than cents: still 279.28
    l.rentCharge = 3654.004;
    EXPECT_TRUE(CheckLeaseContract(l).ok);
}

TEST(CheckLeaseContract, WithoutTheTaxLines)
{
    LeaseContractLines l = CorrectContract();
    l.taxRate.reset();
    l.monthlyTax.reset();
    l.totalMonthlyPayment.reset();
    const LeaseContractCheck c = CheckLeaseContract(l);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.lines.size(), 9u);
}

// Without the rate the printed tax is an input, and the total is checked against it.
TEST(CheckLeaseContract, MonthlyTaxWithoutItsRate)
{
    LeaseContractLines l = CorrectContract();
    l.taxRate.reset();
    l.monthlyTax = 20;
    const LeaseContractCheck c = CheckLeaseContract(l);
    EXPECT_EQ(Keys(c).back(), "totalMonthlyPayment");
    EXPECT_FALSE(c.lines[9].computedCents); // monthlyTax
    EXPECT_EQ(Differences(c), (std::map<std::string, std::int64_t>{{"totalMonthlyPayment", 324}}));
}

// With the rate but no printed tax, the total adds the tax the rate gives, as printed.
TEST(CheckLeaseContract, TotalFromTheRateAlone)
{
    LeaseContractLines l = CorrectContract();
    l.monthlyTax.reset();
    EXPECT_TRUE(CheckLeaseContract(l).ok);
    l.totalMonthlyPayment = 296.03;
    EXPECT_EQ(Differences(CheckLeaseContract(l)),
              (std::map<std::string, std::int64_t>{{"totalMonthlyPayment", 1}}));
}

// With neither the tax nor its rate the total cannot be checked: it is an input.
TEST(CheckLeaseContract, TotalWithNoTaxAtAll)
{
    LeaseContractLines l = CorrectContract();
    l.taxRate.reset();
    l.monthlyTax.reset();
    l.totalMonthlyPayment = 1;
    const LeaseContractCheck c = CheckLeaseContract(l);
    EXPECT_TRUE(c.ok);
    EXPECT_FALSE(c.lines.back().computedCents);
}

TEST(CheckLeaseContract, Faults)
{
    LeaseContractLines noTerm = CorrectContract();
    noTerm.term = 0;
    EXPECT_EQ(FaultText([&] { CheckLeaseContract(noTerm); }), test::kZeroDivide);
    LeaseContractLines nothingFinanced = CorrectContract();
    nothingFinanced.residualValue = -23500;
    EXPECT_EQ(FaultText([&] { CheckLeaseContract(nothingFinanced); }), test::kZeroDivide);
    LeaseContractLines huge = CorrectContract();
    huge.grossCapCost = 1e300;
    EXPECT_EQ(FaultText([&] { CheckLeaseContract(huge); }), test::kOverflow);
}

} // namespace
} // namespace quorvex
