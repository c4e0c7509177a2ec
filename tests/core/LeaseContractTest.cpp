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

Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// The worked deal as a dealer prints it: 27,000 − 3,500 = 23,500; 23,500 − 17,100 = 6,400;
// a rent charge of 3,654.00, so 36 payments totalling 10,054.00, and 10,054 ÷ 36 =
// 279.2777..., printed 279.28; 6 % of 279.28 is 16.7568, printed 16.76; 279.28 + 16.76 =
// 296.04. The rent charge implies 3,654 ÷ 36 ÷ (23,500 + 17,100) = 0.0025.
LeaseContractLines CorrectContract()
{
    LeaseContractLines l;
    l.grossCapCost = D("27000");
    l.capCostReduction = D("3500");
    l.adjustedCapCost = D("23500");
    l.residualValue = D("17100");
    l.depreciation = D("6400");
    l.rentCharge = D("3654");
    l.totalOfBasePayments = D("10054");
    l.term = 36;
    l.basePayment = D("279.28");
    l.taxRate = D("6");
    l.monthlyTax = D("16.76");
    l.totalMonthlyPayment = D("296.04");
    return l;
}

// The lines that differ, with given − computed in cents.
std::map<std::string, std::int64_t> Differences(const LeaseContractCheck& check)
{
    std::map<std::string, std::int64_t> out;
    for (const ContractLine& line : check.lines) {
        if (!line.ok) {
            out.emplace(std::string(line.key), line.differenceCents);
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

const ContractLine& Line(const LeaseContractCheck& check, std::string_view key)
{
    for (const ContractLine& line : check.lines) {
        if (line.key == key) {
            return line;
        }
    }
    throw std::out_of_range(std::string(key));
}

TEST(CheckLeaseContract, CorrectContractAgreesOnEveryLine)
{
    const LeaseContractCheck c = CheckLeaseContract(CorrectContract());
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(Differences(c).empty());
    EXPECT_EQ(Keys(c), (std::vector<std::string>{
                           "capCost", "capCostReduction", "netCapCost", "residualValue",
                           "depreciation", "rentCharge", "totalOfBasePayments", "termMonths",
                           "leasePayment", "taxRate", "monthlyTax", "paymentWithTax"}));
    EXPECT_NEAR(c.impliedMoneyFactor, 0.0025, 1e-18);
    EXPECT_EQ(c.monthlyOverchargeCents, 0);
    EXPECT_EQ(c.termOverchargeCents, 0);
}

TEST(CheckLeaseContract, TermsAreShownAsGivenAndDerivedLinesRecomputed)
{
    const LeaseContractCheck c = CheckLeaseContract(CorrectContract());
    for (const char* term :
         {"capCost", "capCostReduction", "residualValue", "rentCharge", "termMonths", "taxRate"}) {
        EXPECT_FALSE(Line(c, term).computedCents) << term;
    }
    EXPECT_EQ(Line(c, "termMonths").kind, ContractLineKind::Months);
    EXPECT_EQ(Line(c, "taxRate").kind, ContractLineKind::Percent);
    EXPECT_EQ(Line(c, "termMonths").given, D("36"));
    EXPECT_EQ(Line(c, "netCapCost").computedCents, 2350000);
    EXPECT_EQ(Line(c, "totalOfBasePayments").computedCents, 1005400);
    EXPECT_EQ(Line(c, "leasePayment").computedCents, 27928);
    EXPECT_EQ(Line(c, "monthlyTax").computedCents, 1676);
    EXPECT_EQ(Line(c, "paymentWithTax").computedCents, 29604);
}

struct WrongLineCase
{
    std::string name;
    std::function<void(LeaseContractLines&)> change;
    std::map<std::string, std::int64_t> differences; // given − computed, cents
    std::int64_t monthlyOvercharge;                  // cents
};

class ContractWithAWrongLine : public testing::TestWithParam<WrongLineCase>
{
};

// A wrong derived line differs alone; a wrong term makes every line worked out from it
// differ, down to what the buyer pays; the overcharge is that of the payment with tax.
TEST_P(ContractWithAWrongLine, ShowsWhereTheArithmeticBreaks)
{
    LeaseContractLines lines = CorrectContract();
    GetParam().change(lines);
    const LeaseContractCheck c = CheckLeaseContract(lines);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(Differences(c), GetParam().differences);
    EXPECT_EQ(c.monthlyOverchargeCents, GetParam().monthlyOvercharge);
    EXPECT_EQ(c.termOverchargeCents, GetParam().monthlyOvercharge * lines.term);
}

INSTANTIATE_TEST_SUITE_P(
    EachLine, ContractWithAWrongLine,
    testing::Values(
        // 27,100 − 3,500 = 23,600; − 17,100 = 6,500; + 3,654 = 10,154; ÷ 36 = 282.0555... =
        // 282.06; 6 % = 16.9236 = 16.92; 282.06 + 16.92 = 298.98 against 296.04.
        WrongLineCase{"GrossCapCost",
                      [](auto& l) { l.grossCapCost = D("27100"); },
                      {{"netCapCost", -10000},
                       {"depreciation", -10000},
                       {"totalOfBasePayments", -10000},
                       {"leasePayment", -278},
                       {"monthlyTax", -16},
                       {"paymentWithTax", -294}},
                      -294},
        // 24,000; 6,900; 10,554; ÷ 36 = 293.1666... = 293.17; 17.5902 = 17.59; 310.76.
        WrongLineCase{"CapCostReduction",
                      [](auto& l) { l.capCostReduction = D("3000"); },
                      {{"netCapCost", -50000},
                       {"depreciation", -50000},
                       {"totalOfBasePayments", -50000},
                       {"leasePayment", -1389},
                       {"monthlyTax", -83},
                       {"paymentWithTax", -1472}},
                      -1472},
        WrongLineCase{"AdjustedCapCost",
                      [](auto& l) { l.adjustedCapCost = D("23600"); },
                      {{"netCapCost", 10000}},
                      0},
        // 23,500 − 17,000 = 6,500: as a gross cap cost 100 higher from there on.
        WrongLineCase{"ResidualValue",
                      [](auto& l) { l.residualValue = D("17000"); },
                      {{"depreciation", -10000},
                       {"totalOfBasePayments", -10000},
                       {"leasePayment", -278},
                       {"monthlyTax", -16},
                       {"paymentWithTax", -294}},
                      -294},
        WrongLineCase{"Depreciation",
                      [](auto& l) { l.depreciation = D("6500"); },
                      {{"depreciation", 10000}},
                      0},
        // 6,400 + 3,654.01 = 10,054.01; ÷ 36 = 279.2780... is still 279.28.
        WrongLineCase{"RentCharge",
                      [](auto& l) { l.rentCharge = D("3654.01"); },
                      {{"totalOfBasePayments", -1}},
                      0},
        WrongLineCase{"TotalOfBasePayments",
                      [](auto& l) { l.totalOfBasePayments = D("10154"); },
                      {{"totalOfBasePayments", 10000}},
                      0},
        // 10,054 ÷ 37 = 271.7297... = 271.73; 6 % = 16.3038 = 16.30; 288.03 against 296.04:
        // 8.01 a month more, 296.37 over the 37 months.
        WrongLineCase{"Term",
                      [](auto& l) { l.term = 37; },
                      {{"leasePayment", 755}, {"monthlyTax", 46}, {"paymentWithTax", 801}},
                      801},
        // The tax and the total are worked out from 279.28, not from the printed 279.29.
        WrongLineCase{
            "BasePayment", [](auto& l) { l.basePayment = D("279.29"); }, {{"leasePayment", 1}}, 0},
        // 7 % of 279.28 is 19.5496: 19.55; 279.28 + 19.55 = 298.83.
        WrongLineCase{"TaxRate",
                      [](auto& l) { l.taxRate = D("7"); },
                      {{"monthlyTax", -279}, {"paymentWithTax", -279}},
                      -279},
        WrongLineCase{
            "MonthlyTax", [](auto& l) { l.monthlyTax = D("16.75"); }, {{"monthlyTax", -1}}, 0},
        WrongLineCase{"TotalMonthlyPayment",
                      [](auto& l) { l.totalMonthlyPayment = D("295.94"); },
                      {{"paymentWithTax", -10}},
                      -10}),
    CaseName{});

// A contract whose terms give 425.41 a month before tax: gross 33,000 − 2,000 = 31,000;
// residual 19,800; depreciation 11,200; rent charge (31,000 + 19,800) × 0.00225 × 36 =
// 4,114.80; total 15,314.80, ÷ 36 = 425.4111... = 425.41; 7 % tax 29.7787 = 29.78; 455.19.
LeaseContractLines FairContract()
{
    LeaseContractLines l;
    l.grossCapCost = D("33000");
    l.capCostReduction = D("2000");
    l.adjustedCapCost = D("31000");
    l.residualValue = D("19800");
    l.depreciation = D("11200");
    l.rentCharge = D("4114.80");
    l.totalOfBasePayments = D("15314.80");
    l.term = 36;
    l.basePayment = D("425.41");
    l.taxRate = D("7");
    l.monthlyTax = D("29.78");
    l.totalMonthlyPayment = D("455.19");
    return l;
}

// The base payment printed 3.00 high, 428.41, with the correct tax beside it and a total that
// adds the two, 458.19: the base payment and the total differ by 3.00, the tax is right, and
// the buyer pays 3.00 a month too much, 108.00 over the 36 months.
TEST(CheckLeaseContract, BasePaymentThreeDollarsHigh)
{
    LeaseContractLines l = FairContract();
    EXPECT_TRUE(CheckLeaseContract(l).ok);
    l.basePayment = D("428.41");
    l.totalMonthlyPayment = D("458.19");
    const LeaseContractCheck c = CheckLeaseContract(l);
    EXPECT_EQ(Differences(c), (std::map<std::string, std::int64_t>{{"leasePayment", 300},
                                                                   {"paymentWithTax", 300}}));
    EXPECT_TRUE(Line(c, "monthlyTax").ok);
    EXPECT_EQ(c.monthlyOverchargeCents, 300);
    EXPECT_EQ(c.termOverchargeCents, 10800);
}

// The same 3.00 hidden in a rent charge that every printed line agrees with: 428.41 × 36 =
// 15,422.76, a rent charge of 4,222.76, 7 % tax 29.9887 = 29.99, 458.40. Against the money
// factor promised, 0.00225: rent charge 4,114.80 (107.96 less), total 15,314.80, 425.41,
// 29.78, 455.19: 3.21 a month too much with the tax, 115.56 over the term.
TEST(CheckLeaseContract, HeldAgainstThePromisedMoneyFactor)
{
    LeaseContractLines l = FairContract();
    l.rentCharge = D("4222.76");
    l.totalOfBasePayments = D("15422.76");
    l.basePayment = D("428.41");
    l.monthlyTax = D("29.99");
    l.totalMonthlyPayment = D("458.40");
    EXPECT_TRUE(CheckLeaseContract(l).ok);
    const LeaseContractCheck c = CheckLeaseContract(l, {std::nullopt, D("0.00225")});
    EXPECT_EQ(Line(c, "rentCharge").computedCents, 411480);
    EXPECT_EQ(Differences(c), (std::map<std::string, std::int64_t>{{"rentCharge", 10796},
                                                                   {"totalOfBasePayments", 10796},
                                                                   {"leasePayment", 300},
                                                                   {"monthlyTax", 21},
                                                                   {"paymentWithTax", 321}}));
    EXPECT_EQ(c.monthlyOverchargeCents, 321);
    EXPECT_EQ(c.termOverchargeCents, 11556);
    // For information the implied money factor stays the contract's own: 4,222.76 ÷ 36 ÷
    // 50,800 = 0.0023090...
    EXPECT_NEAR(c.impliedMoneyFactor, 0.00230903324584427, 1e-15);
}

// Held against an agreed price of 32,800 the fair contract's gross of 33,000 is 200.00 high:
// 30,800; 11,000; with its rent charge 15,114.80, ÷ 36 = 419.8555... = 419.86; 7 % 29.3902 =
// 29.39; 449.25. With the promised money factor too, the rent charge is 50,600 × 0.00225 ×
// 36 = 4,098.60, total 15,098.60, 419.4055... = 419.41, 29.3587 = 29.36, 448.77.
TEST(CheckLeaseContract, HeldAgainstTheAgreedPrice)
{
    const LeaseContractCheck price = CheckLeaseContract(FairContract(), {D("32800"), std::nullopt});
    EXPECT_EQ(Line(price, "capCost").computedCents, 3280000);
    EXPECT_EQ(Differences(price),
              (std::map<std::string, std::int64_t>{{"capCost", 20000},
                                                   {"netCapCost", 20000},
                                                   {"depreciation", 20000},
                                                   {"totalOfBasePayments", 20000},
                                                   {"leasePayment", 555},
                                                   {"monthlyTax", 39},
                                                   {"paymentWithTax", 594}}));
    EXPECT_EQ(price.termOverchargeCents, 594 * 36);

    const LeaseContractCheck both = CheckLeaseContract(FairContract(), {D("32800"), D("0.00225")});
    EXPECT_EQ(Line(both, "rentCharge").computedCents, 409860);
    EXPECT_EQ(Line(both, "paymentWithTax").computedCents, 44877);
    EXPECT_EQ(both.monthlyOverchargeCents, 642);
}

// Lines whose exact value is half a cent round away from zero, so a correct contract is
// never flagged: 10,000.05 ÷ 2 = 5,000.025 is printed 5,000.03 (in binary 10,000.05 is
// 10,000.049999..., which would give 5,000.02); 6 % of 100.25 = 6.015 is printed 6.02
// (binary 6.01499...); 100.25 + 6.02 = 106.27.
struct HalfCentCase
{
    std::string name;
    LeaseContractLines lines;
};

class HalfCentLines : public testing::TestWithParam<HalfCentCase>
{
};

TEST_P(HalfCentLines, CorrectContractIsNeverFlagged)
{
    const LeaseContractCheck c = CheckLeaseContract(GetParam().lines);
    EXPECT_TRUE(c.ok) << testing::PrintToString(Differences(c));
}

// A contract of the given total over term months, no rent charge, and the tax lines printed
// as exact decimal arithmetic rounds them.
LeaseContractLines Contract(const char* total, std::int32_t term, const char* base,
                            const char* taxRate, const char* tax, const char* withTax)
{
    LeaseContractLines l;
    l.grossCapCost = D(total);
    l.adjustedCapCost = D(total);
    l.depreciation = D(total);
    l.totalOfBasePayments = D(total);
    l.term = term;
    l.basePayment = D(base);
    l.taxRate = D(taxRate);
    l.monthlyTax = D(tax);
    l.totalMonthlyPayment = D(withTax);
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Ties, HalfCentLines,
    testing::Values(HalfCentCase{"BasePayment",
                                 Contract("10000.05", 2, "5000.03", "0", "0", "5000.03")},
                    HalfCentCase{"Tax", Contract("401.00", 4, "100.25", "6", "6.02", "106.27")},
                    // 20,008.00 ÷ 4 = 5,002.00; 8.25 % of it is 412.665: 412.67; 5,414.67.
                    HalfCentCase{"TaxAtEightAndAQuarter",
                                 Contract("20008.00", 4, "5002.00", "8.25", "412.67", "5414.67")},
                    // 400.80 ÷ 4 = 100.20; 7.5 % of it is 7.515: 7.52; 107.72.
                    HalfCentCase{"TaxAtSevenAndAHalf",
                                 Contract("400.80", 4, "100.20", "7.5", "7.52", "107.72")},
                    // A negative residual above the cost: −10,000.05 ÷ 2 = −5,000.025 is −5,000.03.
                    HalfCentCase{"NegativeBasePayment",
                                 Contract("-10000.05", 2, "-5000.03", "0", "0", "-5000.03")}),
    CaseName{});

// Every half-cent base payment and tax from a sweep: totals of an odd number of cents over 2
// months (x.xx5 exactly) and base payments of 25 + 50k cents at 6 % (k × 3 + 1.5 cents, a
// half cent each). The expected print is worked in integers: (2n + d) ÷ 2d rounded up at
// the half.
TEST(CheckLeaseContract, SweepOfHalfCentTies)
{
    for (std::int64_t cents = 1000001; cents < 1000401; cents += 2) {
        LeaseContractLines l;
        l.grossCapCost = l.adjustedCapCost = l.depreciation = l.totalOfBasePayments =
            Decimal::FromCents(cents);
        l.term = 2;
        l.basePayment = Decimal::FromCents((cents + 1) / 2); // x.xx5 rounded up
        EXPECT_TRUE(CheckLeaseContract(l).ok) << cents;
    }
    for (std::int64_t base = 10025; base < 10025 + 50 * 180; base += 50) {
        LeaseContractLines l;
        l.grossCapCost = l.adjustedCapCost = l.depreciation = l.totalOfBasePayments =
            Decimal::FromCents(base);
        l.term = 1;
        l.basePayment = Decimal::FromCents(base);
        l.taxRate = D("6");
        l.monthlyTax = Decimal::FromCents((base * 6 + 50) / 100);
        EXPECT_EQ(base * 6 % 100, 50) << base; // a tie
        EXPECT_TRUE(CheckLeaseContract(l).ok) << base;
    }
}

TEST(CheckLeaseContract, AgreesToTheCent)
{
    LeaseContractLines l = CorrectContract();
    l.basePayment = D("279.2777"); // printed with more decimals than cents: still 279.28
    l.rentCharge = D("3654.004");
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
    // Without the payment with tax the overcharge is the base payment's.
    l.basePayment = D("280.28");
    EXPECT_EQ(CheckLeaseContract(l).monthlyOverchargeCents, 100);
}

// Without the rate the printed tax is a term, and the total is checked against it.
TEST(CheckLeaseContract, MonthlyTaxWithoutItsRate)
{
    LeaseContractLines l = CorrectContract();
    l.taxRate.reset();
    l.monthlyTax = D("20");
    const LeaseContractCheck c = CheckLeaseContract(l);
    EXPECT_EQ(Keys(c).back(), "paymentWithTax");
    EXPECT_FALSE(c.lines[9].computedCents); // monthlyTax
    EXPECT_EQ(Differences(c), (std::map<std::string, std::int64_t>{{"paymentWithTax", -324}}));
}

// With the rate but no printed tax, the total adds the tax the rate gives, as printed; the
// overcharge without a total is the base payment's and the checked tax's.
TEST(CheckLeaseContract, TotalFromTheRateAlone)
{
    LeaseContractLines l = CorrectContract();
    l.monthlyTax.reset();
    EXPECT_TRUE(CheckLeaseContract(l).ok);
    l.totalMonthlyPayment = D("296.03");
    EXPECT_EQ(Differences(CheckLeaseContract(l)),
              (std::map<std::string, std::int64_t>{{"paymentWithTax", -1}}));
    l = CorrectContract();
    l.totalMonthlyPayment.reset();
    l.basePayment = D("280.28");
    l.monthlyTax = D("16.82");
    EXPECT_EQ(CheckLeaseContract(l).monthlyOverchargeCents, 106);
}

// With neither the tax nor its rate the total cannot be checked: it is a term.
TEST(CheckLeaseContract, TotalWithNoTaxAtAll)
{
    LeaseContractLines l = CorrectContract();
    l.taxRate.reset();
    l.monthlyTax.reset();
    l.totalMonthlyPayment = D("1");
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
    nothingFinanced.residualValue = D("-23500");
    EXPECT_EQ(FaultText([&] { CheckLeaseContract(nothingFinanced); }), test::kZeroDivide);
    // Exact, but beyond the 64-bit range of cents.
    LeaseContractLines huge = CorrectContract();
    huge.grossCapCost = D("1000000000000000000000000000000");
    EXPECT_EQ(FaultText([&] { CheckLeaseContract(huge); }), test::kOverflow);
    // The overcharge over a long term past the range.
    LeaseContractLines longTerm = CorrectContract();
    longTerm.term = 2147483647;
    longTerm.totalMonthlyPayment = D("90000000000000000");
    EXPECT_EQ(FaultText([&] { CheckLeaseContract(longTerm); }), test::kOverflow);
}

} // namespace
} // namespace quorvex
