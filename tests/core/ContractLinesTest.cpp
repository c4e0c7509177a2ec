// A contract's lines read by their keys, and the check's words for a line that is off.

#include "core/ContractLines.h"
#include "Separators.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorvex {
namespace {

// A consistent disclosure: 30,000 − 2,000 = 28,000 adjusted; 28,000 − 17,400 = 10,600
// depreciation; rent (28,000 + 17,400) × 0.0025 × 36 = 4,086; 14,686 over 36 months =
// 407.94; tax 6 % = 24.48; 432.42 a month.
std::map<std::string, std::string> Contract()
{
    return {{"grossCapCost", "30000"},        {"capCostReduction", "2000"},
            {"adjustedCapCost", "28000"},     {"residualValue", "17400"},
            {"depreciation", "10600"},        {"rentCharge", "4086"},
            {"totalOfBasePayments", "14686"}, {"term", "36"},
            {"basePayment", "407.94"},        {"taxRate", "6"},
            {"monthlyTax", "24.48"},          {"totalMonthlyPayment", "432.42"}};
}

ContractLinesReading Read(const std::map<std::string, std::string>& lines)
{
    return ReadContractLines([&](std::string_view name) -> std::optional<Decimal> {
        const auto it = lines.find(std::string(name));
        return it == lines.end() ? std::nullopt : std::optional(Decimal::Parse(it->second));
    });
}

TEST(ReadContractLines, RequiredLinesAndAWholeTerm)
{
    const ContractLinesReading read = Read(Contract());
    ASSERT_TRUE(read.lines);
    EXPECT_EQ(read.lines->term, 36);
    EXPECT_EQ(read.lines->monthlyTax, Decimal::Parse("24.48"));
    std::map<std::string, std::string> missing = Contract();
    missing.erase("rentCharge");
    missing.erase("monthlyTax");
    EXPECT_EQ(Read(missing).key, "rentCharge");
    EXPECT_EQ(Read(missing).problem, "is missing");
    for (const char* term : {"0", "36.5", "-12"}) {
        std::map<std::string, std::string> bad = Contract();
        bad["term"] = term;
        EXPECT_FALSE(Read(bad).lines) << term;
        EXPECT_EQ(Read(bad).problem, "must be a whole number of months, 1 or more") << term;
    }
    std::map<std::string, std::string> taxless = Contract();
    taxless.erase("taxRate");
    taxless.erase("monthlyTax");
    taxless.erase("totalMonthlyPayment");
    ASSERT_TRUE(Read(taxless).lines);
    EXPECT_FALSE(Read(taxless).lines->taxRate);
}

struct Off
{
    const char* name;
    std::map<std::string, std::string> changes; // an empty value: the line is left out
    const char* blamed;                         // the check's line
    const char* check;
    const char* summary;
};

class ContractLineOff : public testing::TestWithParam<Off>
{
};

// One line off by a cent, a dollar and a hundred dollars: that line is blamed by how much,
// and what it costs a month and over the term is said.
TEST_P(ContractLineOff, IsBlamedByHowMuch)
{
    std::map<std::string, std::string> lines = Contract();
    for (const auto& [key, value] : GetParam().changes) {
        if (value.empty()) {
            lines.erase(key);
        } else {
            lines[key] = value;
        }
    }
    const LeaseContractCheck check = CheckLeaseContract(*Read(lines).lines);
    EXPECT_FALSE(check.ok);
    for (const ContractLine& line : check.lines) {
        const std::string text = ContractCheckText(line, test::kEnglish);
        if (line.key == GetParam().blamed) {
            EXPECT_EQ(text, GetParam().check);
        } else if (line.computedCents) {
            EXPECT_EQ(text, "ok") << line.key;
        } else {
            EXPECT_EQ(text, "input") << line.key;
        }
    }
    EXPECT_EQ(ContractSummaryText(check, test::kEnglish), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(
    Contracts, ContractLineOff,
    testing::Values(
        // Without the tax lines the base payment is what is paid each month.
        Off{"aCent",
            {{"basePayment", "407.95"},
             {"taxRate", ""},
             {"monthlyTax", ""},
             {"totalMonthlyPayment", ""}},
            "leasePayment",
            "0.01 too high",
            "1 line differs.\nOvercharge: 0.01 a month, 0.36 over the 36 months.\n"},
        Off{"aDollar",
            {{"totalMonthlyPayment", "431.42"}},
            "paymentWithTax",
            "1.00 too low",
            "1 line differs.\nUndercharge: 1.00 a month, 36.00 over the 36 months.\n"},
        // A printed line off that no payment follows from.
        Off{"aHundredDollars",
            {{"depreciation", "10700"}},
            "depreciation",
            "100.00 too high",
            "1 line differs.\nThe monthly payment agrees: no overcharge.\n"}),
    [](const testing::TestParamInfo<Off>& info) { return std::string(info.param.name); });

TEST(ContractCheckText, AgreeingContract)
{
    const LeaseContractCheck check = CheckLeaseContract(*Read(Contract()).lines);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(ContractSummaryText(check, test::kEnglish), "Every line agrees to the cent.\n");
    EXPECT_EQ(ContractTermOf(check), 36);
    // The captions are the disclosure's, each line's once.
    for (const ContractLine& line : check.lines) {
        ASSERT_NE(FindContractCheckLine(line.key), nullptr) << line.key;
    }
    EXPECT_EQ(FindContractCheckLine("paymentWithTax")->caption, "Total Monthly Payment");
}

} // namespace
} // namespace quorvex
