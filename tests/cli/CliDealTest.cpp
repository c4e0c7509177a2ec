// quorvex-cli on the whole deal, run as a user runs it: lease with fees, deposits, mileage and
// a trade-in; loan payment as financed; loan implied; loan schedule with extra payments; and
// compare. The figures are those the core's tests work out by hand (quoted in the comments);
// here the commands are held to them in text, json and csv, with their usage errors.

#include "CliJson.h"
#include "CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using quorvex::test::CliLocale;
using quorvex::test::CliResult;
using quorvex::test::RunCliProcess;
using quorvex::test::Words;

namespace {

using quorvex::test::Json;
using quorvex::test::Keys;
using quorvex::test::ParseJson;

// Whole cents of a json amount (every one is a whole number of cents).
std::int64_t Cents(const Json& value)
{
    return std::llround(value.get<double>() * 100);
}

Json RunJson(const std::string& args)
{
    const CliResult run = RunCliProcess(Words(args + " --format json"));
    EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
    return ParseJson(run.out);
}

std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos;
             start = comma + 1) {
            cells.push_back(line.substr(start, comma - start));
        }
        cells.push_back(line.substr(start));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// A csv of one row: its cells by their header, none when it is not one row of the header's
// width.
std::map<std::string, std::string> CsvCells(const std::string& text)
{
    const auto rows = CsvRows(text);
    std::map<std::string, std::string> cells;
    if (rows.size() != 2 || rows[0].size() != rows[1].size()) {
        ADD_FAILURE() << "not one row of the header's width:\n" << text;
        return cells;
    }
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        cells[rows[0][i]] = rows[1][i];
    }
    return cells;
}

// An error of any kind: the exit status, standard error (where names the option), and the
// json error object.
void ExpectError(const std::string& args, int exitCode, const std::string& message,
                 const std::string& where = {})
{
    const CliResult text = RunCliProcess(Words(args));
    EXPECT_EQ(text.exitCode, exitCode) << args;
    EXPECT_EQ(text.out, "") << args;
    // The warnings about the options given that come first are another test's.
    std::string err = text.err;
    while (err.starts_with("warning: --")) {
        err.erase(0, err.find('\n') + 1);
    }
    EXPECT_EQ(err, "error: " + (where.empty() ? "" : where + ": ") + message + "\n") << args;
    const CliResult json = RunCliProcess(Words(args + " --format json"));
    EXPECT_EQ(json.exitCode, exitCode) << args;
    EXPECT_EQ(ParseJson(json.out), Json({{"schema", 1}, {"error", message}})) << args;
}

const std::string kHelp = "\nRun with --help for more information.";

// An input that only acts with another (a flag on fees that are not given) changes nothing:
// the same output as without it.
void ExpectNoEffect(const std::string& args, const std::string& without)
{
    for (const char* format : {"text", "json"}) {
        const CliResult with = RunCliProcess(Words(args + " --format " + format));
        const CliResult plain = RunCliProcess(Words(without + " --format " + format));
        EXPECT_EQ(with.exitCode, 0) << args << with.err;
        EXPECT_EQ(with.out, plain.out) << args;
    }
}

// ---- lease: the whole offer ----

// Price 27,000, cash down 2,000, rebates 500, residual 17,100, money factor 0.0025, 36
// months, acquisition fee 695 and doc fee 85 at signing, disposition fee 395, 6 % tax on
// each payment, the first payment at signing:
//   net cap cost 24,500; base payment 205.5555... + 104.00 = 309.56; tax 18.57; 328.13
//   due at signing 309.56 + 18.57 + 2,000 + 695 + 85 = 3,108.13
//   total 3,108.13 + 35 × 328.13 (11,484.55) + 395 = 14,987.68; ÷ 36 = 416.32
const std::string kOffer = "lease --msrp 30000 --cap-cost 27000 --down 2000 --rebates 500 "
                           "--term 36 --residual 17100 --money-factor 0.0025 "
                           "--acquisition-fee 695 --doc-fee 85 --disposition-fee 395 --tax-rate 6";

TEST(LeaseDeal, OfferAsText)
{
    const CliResult run = RunCliProcess(Words(kOffer));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "MSRP                         30,000.00\n"
                       "Agreed Price                 27,000.00\n"
                       "Gross Cap Cost               27,000.00\n"
                       "Cap Cost Reduction            2,500.00\n"
                       "Net Cap Cost                 24,500.00\n"
                       "Lease Term (Months)                 36\n"
                       "Residual Value               17,100.00\n"
                       "Money Factor                  0.002500\n"
                       "Sales Taxes                 6% monthly\n"
                       "Depreciation Fee                205.56\n"
                       "Finance (Lease) Fee             104.00\n"
                       "Monthly Lease Payment           309.56\n"
                       "Monthly Sales Tax                18.57\n"
                       "Payment with Tax                328.13\n"
                       "  First Payment                 309.56\n"
                       "  Tax on the First Payment       18.57\n"
                       "  Cash Down                   2,000.00\n"
                       "  Acquisition Fee               695.00\n"
                       "  Doc Fee                        85.00\n"
                       "Due at Signing                3,108.13\n"
                       "  Payments after Signing     11,484.55\n"
                       "  Disposition Fee               395.00\n"
                       "Total Cost of the Lease      14,987.68\n"
                       "Effective Monthly Cost          416.32\n");
    const CliResult german = RunCliProcess(Words(kOffer), CliLocale{"de_DE.UTF-8", "", ""});
    ASSERT_EQ(german.exitCode, 0) << german.err;
    EXPECT_NE(german.out.find("Total Cost of the Lease      14.987,68\n"), std::string::npos)
        << german.out;
}

// Csv holds a figure the text shows rounded as the text shows it, and one it does not show
// with 15 significant digits, where json keeps the double's every digit
// (103.00810000000001, 23499.899999999998, 177.77499999999995).
struct CsvFigureCase
{
    const char* name;
    std::string args;
    std::string key;
    std::string cell;
};

class CsvFigures : public testing::TestWithParam<CsvFigureCase>
{
};

TEST_P(CsvFigures, NoBinaryNoise)
{
    const CliResult run = RunCliProcess(Words(GetParam().args + " --format csv"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 2u) << run.out;
    ASSERT_EQ(rows[0].size(), rows[1].size()) << run.out;
    std::map<std::string, std::string> cells;
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        cells[rows[0][i]] = rows[1][i];
        const std::string digits = rows[1][i].substr(0, rows[1][i].find('E'));
        const auto count = std::count_if(digits.begin(), digits.end(),
                                         [](char c) { return std::isdigit(c) != 0; });
        EXPECT_LE(count, 15) << rows[0][i] << " = " << rows[1][i];
    }
    EXPECT_EQ(cells[GetParam().key], GetParam().cell) << run.out;
}

const std::string kTaxedLease = "lease --msrp 30,000 --cap-cost 27,000 --down 3,500 --term 36 "
                                "--residual 17,100 --rate 6 --tax-rate 6 --tax-method capitalized";
const std::string kCentsLease = "lease --msrp 30000 --cap-cost 27000.10 --down 3500.20 --term 36 "
                                "--residual 17100 --money-factor 0.0025";

INSTANTIATE_TEST_SUITE_P(
    Figures, CsvFigures,
    testing::Values(
        CsvFigureCase{"finance_fee_as_shown", kTaxedLease, "financeFee", "103.01"},
        CsvFigureCase{"depreciation_as_shown", kTaxedLease, "depreciationFee", "194.53"},
        CsvFigureCase{"money_factor_as_shown", kTaxedLease, "moneyFactor", "0.002500"},
        CsvFigureCase{"unshown_rate_whole", kTaxedLease, "taxRate", "6"},
        CsvFigureCase{"unshown_difference", kCentsLease, "netCapCost", "23499.9"},
        CsvFigureCase{"shown_below_the_tie", kCentsLease, "depreciationFee", "177.77"},
        CsvFigureCase{"input_shown_to_the_cent", kCentsLease, "capCost", "27000.10"},
        CsvFigureCase{"implied_money_factor",
                      "lease implied --msrp 30,000 --cap-cost 27,000 --down 3,500 --term 36 "
                      "--residual 17,100 --payment 399",
                      "impliedMoneyFactor", "0.005449"},
        CsvFigureCase{"loan_payment",
                      "loan payment --price 25,000 --down 5,000 --years 5 --rate 6.5",
                      "monthlyPayment", "391.32"},
        CsvFigureCase{"unshown_loan_input",
                      "loan payment --price 0.1 --down 0.3 --years 5 --rate 6.5", "downPayment",
                      "0.3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeaseDeal, CsvIsOneHeaderAndOneRow)
{
    const CliResult run = RunCliProcess(Words(kOffer + " --format csv"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::map<std::string, std::string> cells = CsvCells(run.out);
    EXPECT_EQ(cells["capCost"], "27000.00");
    EXPECT_EQ(cells["agreedPrice"], "27000.00");
    EXPECT_EQ(cells["dueAtSigning"], "3108.13");
    EXPECT_EQ(cells["totalLeaseCost"], "14987.68");
    EXPECT_EQ(cells["effectiveMonthlyCost"], "416.32");
    EXPECT_EQ(cells["taxMethod"], "\"monthly\"");
}

struct DealCase
{
    const char* name;
    std::string options;                         // beyond kOffer
    std::map<std::string, std::string> expected; // json key: amount as the core works it out
};

void PrintTo(const DealCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeaseDealFigures : public testing::TestWithParam<DealCase>
{
};

// The due-at-signing lines add up to their total and the total cost's lines to the total
// cost, whatever the options.
TEST_P(LeaseDealFigures, AsWorkedOutAndAddingUp)
{
    const DealCase& c = GetParam();
    const Json json = RunJson(kOffer + " " + c.options);
    for (const auto& [key, amount] : c.expected) {
        ASSERT_TRUE(json.contains(key)) << key;
        EXPECT_EQ(json[key].dump(), amount) << key;
    }
    std::int64_t due = 0;
    for (const char* line : {"firstPayment", "firstPaymentTax", "cashDown", "feesAtSigning",
                             "feeTax", "taxDueAtSigning"}) {
        due += Cents(json[line]);
    }
    if (json.contains("depositsTotal")) {
        due += Cents(json["depositsTotal"]);
    }
    EXPECT_EQ(due, Cents(json["dueAtSigning"]));
    std::int64_t total = Cents(json["dueAtSigning"]) + Cents(json["laterPayments"]) +
                         Cents(json["dispositionFee"]) + Cents(json["dispositionFeeTax"]);
    for (const char* line : {"mileageCharge", "depositsReturned"}) {
        if (json.contains(line)) {
            total += Cents(json[line]);
        }
    }
    EXPECT_EQ(total, Cents(json["totalLeaseCost"]));
}

INSTANTIATE_TEST_SUITE_P(
    Offers, LeaseDealFigures,
    testing::Values(
        DealCase{"fees_paid_at_signing",
                 "",
                 {{"feesAtSigning", "780.0"},
                  {"dueAtSigning", "3108.13"},
                  {"laterPayments", "11484.55"},
                  {"totalLeaseCost", "14987.68"}}},
        // Gross 27,780, net 25,280: 227.2222... + 105.95 = 333.17, tax 19.99, 353.16; due
        // 2,353.16; total 2,353.16 + 35 × 353.16 + 395 = 15,108.76, 419.69 a month.
        DealCase{"fees_capitalized",
                 "--capitalize-fees",
                 {{"capitalizedFees", "780.0"},
                  {"capCost", "27780.0"},
                  {"netCapCost", "25280.0"},
                  {"paymentWithTax", "353.16"},
                  {"feesAtSigning", "0.0"},
                  {"dueAtSigning", "2353.16"},
                  {"totalLeaseCost", "15108.76"},
                  {"effectiveMonthlyCost", "419.69"}}},
        // 6 % of the 780 at signing is 46.80, of the 395 at the end 23.70.
        DealCase{"fees_taxed",
                 "--tax-fees",
                 {{"feeTax", "46.8"},
                  {"dispositionFeeTax", "23.7"},
                  {"dueAtSigning", "3154.93"},
                  {"totalLeaseCost", "15058.18"}}},
        // Nothing of the payment at signing, 36 payments after.
        DealCase{"first_payment_later",
                 "--no-first-payment-at-signing",
                 {{"firstPayment", "0.0"},
                  {"dueAtSigning", "2780.0"},
                  {"laterPayments", "11812.68"},
                  {"totalLeaseCost", "14987.68"}}},
        // 6 % of 36 × 309.56 = 668.6496: 668.65 at signing, no monthly tax.
        DealCase{"tax_upfront",
                 "--tax-method upfront",
                 {{"taxDueAtSigning", "668.65"},
                  {"dueAtSigning", "3758.21"},
                  {"totalLeaseCost", "14987.81"}}},
        // The 668.65 on the cap cost: 329.80 a month; 3,109.80 at signing, 15,047.80 in all.
        DealCase{"tax_capitalized",
                 "--tax-method capitalized",
                 {{"taxCapitalized", "668.65"},
                  {"capCost", "27668.65"},
                  {"netCapCost", "25168.65"},
                  {"dueAtSigning", "3109.8"},
                  {"totalLeaseCost", "15047.8"}}},
        // Each deposit is 309.56 rounded up to 350.00; the money factor drops by 0.00049 to
        // 0.00201: 289.17, tax 17.35, 306.52, 21.61 less a month; 777.96 over the term, a
        // return of 777.96 × 1200 ÷ (2,450 × 36) = 10.5845 % a year.
        DealCase{"seven_deposits",
                 "--deposits 7 --deposit-reduction 0.00007",
                 {{"depositCount", "7"},
                  {"depositEach", "350.0"},
                  {"depositsTotal", "2450.0"},
                  {"moneyFactor", "0.00201"},
                  {"moneyFactorBeforeDeposits", "0.0025"},
                  {"paymentWithTax", "306.52"},
                  {"paymentWithoutDeposits", "328.13"},
                  {"depositMonthlySaving", "21.61"},
                  {"dueAtSigning", "5536.52"},
                  {"depositsReturned", "-2450.0"},
                  {"totalLeaseCost", "14209.72"},
                  {"depositTermSaving", "777.96"},
                  {"depositReturnRate", "10.5845"}}},
        // Rounded up to 25 the deposit is 325.00.
        DealCase{"deposit_rounding",
                 "--deposits 1 --deposit-reduction 0.0001 --deposit-rounding 25",
                 {{"depositEach", "325.0"}, {"depositRounding", "25.0"}}},
        // 3,000 miles a year too many over 36 months at 0.25: 2,250.00 at the end.
        DealCase{"mileage",
                 "--miles-per-year 15,000 --allowed-miles-per-year 12000 --excess-rate 0.25",
                 {{"excessMiles", "9000.0"},
                  {"mileageCharge", "2250.0"},
                  {"dueAtSigning", "3108.13"},
                  {"totalLeaseCost", "17237.68"}}},
        // Worth 8,000 with 5,000 owed: a 3,000 credit; 122.2222... + 96.50 = 218.72.
        DealCase{"trade_in_equity",
                 "--trade-in-value 8000 --trade-in-owed 5000",
                 {{"tradeInEquity", "3000.0"},
                  {"capCostReduction", "5500.0"},
                  {"netCapCost", "21500.0"},
                  {"cashDown", "2000.0"}}},
        // With 11,000 owed a 3,000 shortfall on the cap cost: 288.8888... + 111.50 = 400.39.
        DealCase{"negative_equity",
                 "--trade-in-value 8000 --trade-in-owed 11000",
                 {{"tradeInEquity", "-3000.0"},
                  {"capCost", "30000.0"},
                  {"capCostReduction", "2500.0"},
                  {"netCapCost", "27500.0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The lease's payment rows are those of the deal: with deposits, the lower money factor.
TEST(LeaseDeal, PaymentRowsAreTheDeals)
{
    const Json json = RunJson(kOffer + " --deposits 7 --deposit-reduction 0.00007");
    EXPECT_EQ(json["shown"]["moneyFactor"], "0.002010");
    EXPECT_EQ(json["shown"]["leasePayment"], "289.17");
    EXPECT_EQ(json["shown"]["monthlyTax"], "17.35");
}

// Without any of the deal's options the output is today's: no deal key appears.
TEST(LeaseDeal, BareLeaseKeepsItsKeys)
{
    const Json json = RunJson("lease --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                              "--residual 17100 --money-factor 0.0025 --tax-rate 6");
    EXPECT_EQ(Keys(json), (std::vector<std::string>{
                              "schema", "msrp", "capCost", "capCostReduction", "netCapCost",
                              "termMonths", "residualValue", "moneyFactor", "depreciationFee",
                              "financeFee", "leasePayment", "taxMethod", "taxRate", "monthlyTax",
                              "paymentWithTax", "shown", "notices", "warnings"}));
}

TEST(LeaseDeal, UsageErrorsAndRefusals)
{
    // Inputs that go together, in the window's words, naming the first of them.
    const std::string mileage = "Enter the expected miles a year, the allowed miles a year and "
                                "the charge per excess mile together.";
    ExpectError(kOffer + " --miles-per-year 15000", 2, mileage, "--miles-per-year");
    ExpectError(kOffer + " --allowed-miles-per-year 12000", 2, mileage, "--miles-per-year");
    ExpectError(kOffer + " --deposits 7", 2,
                "Enter the money factor reduction per deposit that the lender states.",
                "--deposit-reduction");
    ExpectError(kOffer + " --trade-in-owed 5000", 2,
                "Enter the trade-in's value with what is still owed on it.", "--trade-in-value");
    ExpectError(kOffer + " --trade-in 1000 --trade-in-value 8000", 2,
                "Give the trade-in as a credit, or as its value and what is owed on it, not both.",
                "--trade-in");
    // A count is whole.
    ExpectError(kOffer + " --deposits 2.5 --deposit-reduction 0.0001", 2,
                "'2.5' is not a whole number: give a count, such as 2", "--deposits");
    // Alone, they have nothing to act on; a flag given as false is one not given.
    ExpectNoEffect(kOffer + " --acquisition-fee 0 --deposit-reduction 0.0001",
                   kOffer + " --acquisition-fee 0");
    ExpectNoEffect(kOffer + " --capitalize-fees=false --tax-fees=0", kOffer);
    ExpectNoEffect("lease --msrp 30000 --cap-cost 27000 --down 1 --residual 17100 --term 36 "
                   "--rate 6 --tax-fees --doc-fee 85",
                   "lease --msrp 30000 --cap-cost 27000 --down 1 --residual 17100 --term 36 "
                   "--rate 6 --doc-fee 85");
    // 10 × 0.0003 is more than the money factor.
    ExpectError(kOffer + " --deposits 10 --deposit-reduction 0.0003", 1,
                "10 deposits of 0.0003 each would lower the money factor 0.0025 below zero.");
    ExpectError(kOffer + " --trade-in-value=-1", 1, "The trade-in value cannot be negative.");
    ExpectError("lease --msrp 30000 --cap-cost 27000 --down 1 --residual 17100 --term 36 --rate 6 "
                "--doc-fee=-85",
                1, "A fee cannot be negative.");
    // The wizard's refusals come first, as on lease.
    ExpectError("lease --cap-cost 27000 --term 36 --rate 6 --doc-fee 85", 1,
                "You must enter a value for MSRP");
}

// ---- loan payment as financed ----

// Price 30,000, cash down 3,000, a trade-in worth 8,000 with 5,000 owed, fees 500, 6.25 %
// tax, 5.9 % over 5 years.
const std::string kPurchase = "loan payment --price 30000 --down 3000 --trade-in-value 8000 "
                              "--trade-in-owed 5000 --fees 500 --tax-rate 6.25 --years 5 "
                              "--rate 5.9";

// Tax on 30,000 − 8,000 = 1,375.00; financed 30,000 − 3,000 − 3,000 + 500 + 1,375 = 25,875.00;
// 499.03 a month, the payments 29,942.09 in exact cents: interest 4,067.09, cost + 3,000.
TEST(LoanDeal, FinancedWithTheTradeInTaxCreditAsText)
{
    const CliResult run = RunCliProcess(Words(kPurchase + " --tax-trade-in-credit"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The calculator's totals on the amount financed, then the schedule's, side by side.
    EXPECT_EQ(run.out, "Trade-in Equity     3,000.00\n"
                       "Sales Tax           1,375.00\n"
                       "Amount Financed    25,875.00\n"
                       "Monthly Payment       499.03\n"
                       "Total Cost         32,942.04\n"
                       "Total Interest      4,067.04\n"
                       "Total of Payments  29,942.09\n"
                       "Finance Charge      4,067.09\n"
                       "Total Sale Price   32,942.09\n");
}

// Paid at signing: the fees 500 and the tax 1,875.00; 24,000.00 financed at 462.87 a month.
TEST(LoanDeal, CsvOfTheFinancedLoan)
{
    const CliResult run = RunCliProcess(Words(kPurchase + " --fees-paid --tax-paid --format csv"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "price,downPayment,months,annualRate,tradeInValue,tradeInOwed,tradeInEquity,"
                       "fees,taxRate,taxableAmount,salesTax,amountFinanced,paidAtSigning,"
                       "monthlyPayment,totalCost,totalInterest,totalPayments,financeCharge,"
                       "totalSalePrice\n"
                       "30000,3000,60,5.9,8000,5000,3000.00,500,6.25,30000,1875.00,24000.00,"
                       "2375.00,462.87,33147.33,3772.33,27772.34,3772.34,33147.34\n");
}

struct LoanCase
{
    const char* name;
    std::string options;
    std::map<std::string, std::string> expected;
};

void PrintTo(const LoanCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoanDealFigures : public testing::TestWithParam<LoanCase>
{
};

// The total sale price is every payment of the schedule, the cash down and what was paid at
// signing; the calculator's total cost is its unrounded payment × the months instead.
TEST_P(LoanDealFigures, AsWorkedOut)
{
    const LoanCase& c = GetParam();
    const Json json = RunJson(c.options);
    for (const auto& [key, amount] : c.expected) {
        // "shown:key": the text json shows.
        const bool shown = key.starts_with("shown:");
        const Json& where = shown ? json["shown"] : json;
        const std::string name = shown ? key.substr(6) : key;
        ASSERT_TRUE(where.contains(name)) << key;
        EXPECT_EQ(shown ? where[name].get<std::string>() : where[name].dump(), amount) << key;
    }
    EXPECT_EQ(Cents(json["totalSalePrice"]), Cents(json["totalPayments"]) +
                                                 Cents(json["downPayment"]) +
                                                 Cents(json["paidAtSigning"]));
    EXPECT_EQ(Cents(json["financeCharge"]),
              Cents(json["totalPayments"]) - Cents(json["amountFinanced"]));
    EXPECT_NEAR(json["totalCost"].get<double>(),
                json["monthlyPayment"].get<double>() * json["months"].get<double>() +
                    json["downPayment"].get<double>() + json["paidAtSigning"].get<double>(),
                1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Loans, LoanDealFigures,
    testing::Values(LoanCase{"tax_trade_in_credit",
                             kPurchase + " --tax-trade-in-credit",
                             {{"taxableAmount", "22000.0"},
                              {"salesTax", "1375.0"},
                              {"amountFinanced", "25875.0"},
                              {"shown:monthlyPayment", "499.03"},
                              {"totalPayments", "29942.09"},
                              {"financeCharge", "4067.09"},
                              {"totalSalePrice", "32942.09"}}},
                    // Tax on 30,000: 1,875.00, financed 26,375.00: 508.68, payments 30,520.61.
                    LoanCase{"tax_on_the_price",
                             kPurchase,
                             {{"salesTax", "1875.0"},
                              {"amountFinanced", "26375.0"},
                              {"shown:monthlyPayment", "508.68"},
                              {"totalPayments", "30520.61"},
                              {"financeCharge", "4145.61"}}},
                    // 2,375.00 paid at signing, 24,000.00 financed.
                    LoanCase{"fees_and_tax_paid",
                             kPurchase + " --fees-paid --tax-paid",
                             {{"paidAtSigning", "2375.0"}, {"amountFinanced", "24000.0"}}},
                    // 11,000 owed on 8,000: the 3,000 shortfall financed, 32,375.00.
                    LoanCase{
                        "negative_equity",
                        "loan payment --price 30000 --down 3000 --trade-in-value 8000 "
                        "--trade-in-owed 11000 --fees 500 --tax-rate 6.25 --years 5 --rate 5.9",
                        {{"tradeInEquity", "-3000.0"}, {"amountFinanced", "32375.0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanDeal, UsageErrorsAndRefusals)
{
    const std::string loan = "loan payment --price 30000 --years 5 --rate 5.9";
    // Flags with nothing to act on change no figure and no row.
    ExpectNoEffect(loan + " --fees-paid", loan);
    ExpectNoEffect(loan + " --tax-paid", loan);
    ExpectNoEffect(loan + " --tax-rate 6 --tax-trade-in-credit", loan + " --tax-rate 6");
    ExpectError(loan + " --lump 1000", 2,
                "Enter the lump sum and the month it is paid in together.", "--at-month");
    ExpectError(loan + " --fees 1.2.3", 2, "'1.2.3' is not a valid floating point value.",
                "--fees");
    ExpectError(loan + " --down 40000 --fees 500", 1,
                "The cash down and trade-in credit (40000.00) are more than the amount to "
                "finance (30500.00).");
}

// ---- loan implied ----

// Quoted 400.00 on 20,000 over 60 months: 7.4201 %; at a 5 % buy rate 377.42 a month, so
// 2.4201 points, costing 60 × 22.58 = 1,354.80.
TEST(LoanImplied, DealerQuoteAsText)
{
    const CliResult run =
        RunCliProcess(Words("loan implied --price 20000 --years 5 --payment 400 --buy-rate 5"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Amount Financed            20,000.00\n"
                       "Quoted Payment                400.00\n"
                       "APR (%)                       7.4201\n"
                       "Buy Rate (%)                  5.0000\n"
                       "Payment at the Buy Rate       377.42\n"
                       "Markup (points)               2.4201\n"
                       "Markup Cost over the Loan   1,354.80\n");
}

// A loan's buy rate is in percent: 5 is no money factor typed as a rate, so no warning.
TEST(LoanImplied, BuyRateInPercentWarnsOfNothing)
{
    const CliResult run =
        RunCliProcess(Words("loan implied --price 20000 --years 5 --payment 400 --buy-rate 5"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
}

TEST(LoanImplied, JsonAndCsv)
{
    const Json json = RunJson("loan implied --price 20000 --months 60 --payment 400 --buy-rate 5");
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"schema", "price", "downPayment", "months",
                                                    "amountFinanced", "monthlyPayment", "apr",
                                                    "buyRate", "buyRatePayment", "markupRate",
                                                    "markupCost", "shown", "notices", "warnings"}));
    EXPECT_EQ(json["apr"], 7.4201);
    EXPECT_EQ(json["markupRate"], 2.4201);
    EXPECT_EQ(json["markupCost"], 1354.8);
    const CliResult csv =
        RunCliProcess(Words("loan implied --price 24000 --years 5 --payment 400 --format csv"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out, "price,downPayment,months,amountFinanced,monthlyPayment,apr\n"
                       "24000,0,60,24000.00,400.00,0.0000\n");
}

// The payment loan payment gives for a financed loan gives back its rate within the payment's
// rounding, on the amount financed with tax and trade-in.
TEST(LoanImplied, RoundTripThroughLoanPayment)
{
    const std::string deal = "--price 30000 --down 3000 --trade-in-value 8000 "
                             "--trade-in-owed 5000 --fees 500 --tax-rate 6.25 "
                             "--tax-trade-in-credit --years 5";
    const Json payment = RunJson("loan payment " + deal + " --rate 5.9");
    const Json implied =
        RunJson("loan implied " + deal + " --payment " + payment["monthlyPayment"].dump());
    EXPECT_EQ(implied["amountFinanced"], payment["amountFinanced"]);
    EXPECT_NEAR(implied["apr"].get<double>(), 5.9, 0.01);
    const Json back = RunJson("loan payment " + deal + " --rate " + implied["apr"].dump());
    EXPECT_EQ(back["shown"]["monthlyPayment"], payment["shown"]["monthlyPayment"]);
}

TEST(LoanImplied, RefusalsAndUsageErrors)
{
    // 20,000 over 60 months needs 333.34 a month even at 0 %.
    ExpectError("loan implied --price 20000 --years 5 --payment 333.33", 1,
                "The quoted payment (333.33 a month) does not repay the amount financed even at "
                "0 %: over 60 months it needs at least 333.34 a month.");
    ExpectError("loan implied --price 20000 --years 5", 1,
                "You must enter the quoted monthly payment");
    ExpectError("loan implied --years 5 --payment 400", 1, "You must enter the Price of vehicle.");
    ExpectError("loan implied --price 20000 --down 20000 --years 5 --payment 400", 1,
                "The amount financed must be above zero.");
    ExpectError("loan implied --price 20000 --years 5 --payment 400 --buy-rate=-1", 1,
                "The buy rate cannot be negative.");
    ExpectError(
        "loan implied --price 20000 --years 5 --months 60 --payment 400", 2,
        "--years and --months cannot both be given: they are two ways of giving the same figure" +
            kHelp);
    const CliResult german =
        RunCliProcess(Words("loan implied --price 20000 --years 5 --payment 333.33"),
                      CliLocale{"de_DE.UTF-8", "", ""});
    EXPECT_NE(german.err.find("(333,33 a month)"), std::string::npos) << german.err;
}

// ---- loan schedule with extra payments ----

// 1,000 over 12 months at 12 % (88.85 a month) with 100 more each month: paid off in month
// 6 with a last payment of 88.57; interest 32.82 against 66.19, 33.37 saved.
TEST(LoanScheduleExtra, EachMonthAsText)
{
    const CliResult run =
        RunCliProcess(Words("loan schedule --price 1000 --years 1 --rate 12 --extra 100"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Month   Payment   Extra  Interest  Principal  Balance\n"
                       "    1    188.85  100.00     10.00     178.85   821.15\n"
                       "    2    188.85  100.00      8.21     180.64   640.51\n"
                       "    3    188.85  100.00      6.41     182.44   458.07\n"
                       "    4    188.85  100.00      4.58     184.27   273.80\n"
                       "    5    188.85  100.00      2.74     186.11    87.69\n"
                       "    6     88.57    0.00      0.88      87.69     0.00\n"
                       "Total  1,032.82  500.00     32.82   1,000.00\n"
                       "\n"
                       "Paid Off in Month      6\n"
                       "Months Saved           6\n"
                       "Interest Saved     33.37\n");
}

// 500 more in month 3: 588.85 then, 261.08 owed; the last payment 88.62 in month 6; interest
// 32.87, 33.32 saved.
TEST(LoanScheduleExtra, LumpSumAsJsonAndCsv)
{
    const std::string args = "loan schedule --price 1000 --years 1 --rate 12 --lump 500 "
                             "--at-month 3";
    const Json json = RunJson(args);
    EXPECT_EQ(json["payoffMonth"], 6);
    EXPECT_EQ(json["monthsSaved"], 6);
    EXPECT_EQ(json["interestSaved"], 33.32);
    EXPECT_EQ(json["totalInterest"], 32.87);
    EXPECT_EQ(json["lumpSum"], 500.0);
    EXPECT_EQ(json["lumpMonth"], 3);
    ASSERT_EQ(json["schedule"].size(), 6u);
    EXPECT_EQ(json["schedule"][2], Json({{"month", 3},
                                         {"payment", 588.85},
                                         {"extra", 500.0},
                                         {"interest", 8.42},
                                         {"principal", 580.43},
                                         {"balance", 261.08}}));

    const CliResult csv = RunCliProcess(Words(args + " --format csv"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const auto rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 7u) << csv.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"month", "payment", "extra", "interest",
                                                 "principal", "balance"}));
    EXPECT_EQ(rows[6], (std::vector<std::string>{"6", "88.62", "0.00", "0.88", "87.74", "0.00"}));
}

// The interest saved is the difference of the two schedules' interest, to the cent.
TEST(LoanScheduleExtra, InterestSavedIsTheSchedulesDifference)
{
    const std::string loan = "loan schedule --price 25,000 --down 5000 --years 5 --rate 6.5";
    const CliResult plain = RunCliProcess(Words(loan + " --format csv"));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    std::int64_t interest = 0;
    for (const auto& row : CsvRows(plain.out)) {
        if (!row.empty() && !row[0].empty() && std::isdigit(row[0][0]) != 0) {
            interest += std::llround(std::stod(row[2]) * 100);
        }
    }
    const Json extra = RunJson(loan + " --extra 150 --lump 2,000 --at-month 12");
    std::int64_t extraInterest = 0;
    for (const Json& row : extra["schedule"]) {
        extraInterest += Cents(row["interest"]);
    }
    EXPECT_EQ(Cents(extra["totalInterest"]), extraInterest);
    EXPECT_EQ(Cents(extra["interestSaved"]), interest - extraInterest);
    EXPECT_EQ(extra["monthsSaved"], 60 - extra["payoffMonth"].get<int>());
    EXPECT_EQ(extra["schedule"].back()["balance"], 0.0);
}

TEST(LoanScheduleExtra, UsageErrorsAndRefusals)
{
    const std::string loan = "loan schedule --price 1000 --years 1 --rate 12";
    ExpectError(loan + " --lump 500", 2, "--lump needs --at-month as well" + kHelp);
    ExpectError(loan + " --at-month 3", 2, "--at-month needs --lump as well" + kHelp);
    ExpectError(loan + " --lump 500 --at-month 13", 1,
                "The lump sum's month must be between 1 and 12.");
    ExpectError(loan + " --extra=-1", 1, "An extra payment cannot be negative.");
}

// ---- compare ----

// The lease: 27,000, 2,000 down, residual 17,100, 0.0025, 36 months: 324.69 a month, 13,688.84
// in all. Bought at 27,000 with the same 2,000 down at 0 % over 60 months: 416.67 a month;
// after 36 payments (15,000.12) 9,999.88 owed, the vehicle worth the residual: buying costs
// 2,000 + 15,000.12 − (17,100 − 9,999.88) = 9,900.00, 3,788.84 less. Break-even:
// 9,900.00 + 17,100 − 13,688.84 = 13,311.16.
const std::string kCompare = "compare --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                             "--residual 17100 --money-factor 0.0025 --loan-rate 0 "
                             "--loan-months 60";

TEST(Compare, OverTheLeaseTermAsText)
{
    const CliResult run = RunCliProcess(Words(kCompare));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Horizon (Months)                      36\n"
                       "Resale Value at the Horizon    17,100.00\n"
                       "Lease Payment                     324.69\n"
                       "Lease Due at Signing            2,324.69\n"
                       "Leasing Cost                   13,688.84\n"
                       "Loan Amount Financed           25,000.00\n"
                       "Loan Monthly Payment              416.67\n"
                       "Loan Paid at Signing                0.00\n"
                       "Loan Payments to the Horizon   15,000.12\n"
                       "Loan Balance at the Horizon     9,999.88\n"
                       "Buying Cost                     9,900.00\n"
                       "Buying Cost less Leasing Cost  -3,788.84\n"
                       "Cheaper                           Buying\n"
                       "Break-even Resale Value        13,311.16\n");
}

// The series run from signing to the end and end at the costs.
TEST(Compare, SeriesInJsonAndCsv)
{
    const Json json = RunJson(kCompare);
    EXPECT_EQ(json["leasingCost"], 13688.84);
    EXPECT_EQ(json["buyingCost"], 9900.0);
    EXPECT_EQ(json["difference"], -3788.84);
    EXPECT_EQ(json["cheaper"], "buying");
    EXPECT_EQ(json["breakEvenResaleValue"], 13311.16);
    const Json& series = json["series"];
    ASSERT_EQ(series.size(), 37u);
    EXPECT_EQ(series[0],
              Json({{"month", 0}, {"leasingCumulative", 2324.69}, {"buyingCumulative", 2000.0}}));
    EXPECT_EQ(series[1]["buyingCumulative"], 2416.67);
    EXPECT_EQ(series[36]["leasingCumulative"], json["leasingCost"]);
    EXPECT_EQ(series[36]["buyingCumulative"], json["buyingCost"]);

    const CliResult csv = RunCliProcess(Words(kCompare + " --format csv"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const auto rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 38u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"month", "leasingCumulative", "buyingCumulative"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"0", "2324.69", "2000.00"}));
    EXPECT_EQ(rows[37], (std::vector<std::string>{"36", "13688.84", "9900.00"}));
}

// Sold after 24 months for 20,000: 2,000 + 24 × 416.67 − (20,000 − 14,999.92) = 7,000.00. The
// buying series stops at the horizon: its cells are empty after it.
TEST(Compare, ShorterHorizon)
{
    const std::string args = kCompare + " --horizon-months 24 --resale-value 20,000";
    const Json json = RunJson(args);
    EXPECT_EQ(json["horizonMonths"], 24);
    EXPECT_EQ(json["balanceAtHorizon"], 14999.92);
    EXPECT_EQ(json["buyingCost"], 7000.0);
    EXPECT_EQ(json["series"][24]["buyingCumulative"], 7000.0);
    EXPECT_TRUE(json["series"][25]["buyingCumulative"].is_null());
    const CliResult csv = RunCliProcess(Words(args + " --format csv"));
    const auto rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 38u);
    EXPECT_EQ(rows[26], (std::vector<std::string>{"25", "10441.94", ""}));
}

// At the break-even value both cost the same to the cent, with fees, tax, deposits and a
// 5.9 % loan; a cent more makes buying a cent cheaper.
TEST(Compare, BreakEvenMakesBothCostTheSame)
{
    const std::string args = "compare --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                             "--residual 17100 --money-factor 0.0025 --acquisition-fee 695 "
                             "--doc-fee 85 --disposition-fee 395 --tax-rate 7.25 --deposits 5 "
                             "--deposit-reduction 0.00008 --loan-rate 5.9 --loan-years 5 "
                             "--loan-down 4000 --horizon-months 30";
    const Json first = RunJson(args + " --resale-value 18000");
    const std::string even = first["breakEvenResaleValue"].dump();
    const Json same = RunJson(args + " --resale-value " + even);
    EXPECT_EQ(same["difference"], 0.0);
    EXPECT_EQ(same["cheaper"], "neither");
    EXPECT_EQ(same["buyingCost"], same["leasingCost"]);
    const Json cent = RunJson(args + " --resale-value " +
                              std::to_string(Cents(first["breakEvenResaleValue"]) / 100) + "." +
                              std::to_string(Cents(first["breakEvenResaleValue"]) % 100 + 1));
    EXPECT_EQ(Cents(cent["difference"]), -1);
}

TEST(Compare, UsageErrorsAndRefusals)
{
    const std::string lease = "compare --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                              "--residual 17100 --money-factor 0.0025";
    ExpectError(lease + " --loan-months 60", 2,
                "compare needs --loan-rate: the loan's annual interest rate in percent" + kHelp);
    ExpectError(lease + " --loan-rate 5", 2,
                "the loan's length is required: --loan-months or --loan-years");
    ExpectError(lease + " --loan-rate 5 --loan-months 60 --loan-years 5", 2,
                "--loan-months and --loan-years cannot both be given: they are two ways of giving "
                "the same figure" +
                    kHelp);
    ExpectError(kCompare + " --horizon-months 24", 1,
                "A horizon other than the lease term needs the vehicle's resale value at the "
                "horizon.");
    ExpectError(kCompare + " --horizon-months 48 --resale-value 1", 1,
                "The horizon must be between 1 and 36 months, the lease term.");
    ExpectError(kCompare + " --miles-per-year 15000", 2,
                "--miles-per-year needs --allowed-miles-per-year as well" + kHelp);
    // The lease's own refusals, as lease gives them.
    ExpectError("compare --msrp 30000 --cap-cost 27000 --down 2000 --residual 17100 "
                "--money-factor 0.0025 --loan-rate 5 --loan-months 60",
                1, "You must enter the length of your lease (in months)");
}

// ---- lease or buy: the cost of cash and the loan rate where the verdict turns ----

// A lease of depreciation and rent alone against a 0 % loan, over 36 months: 30,000 agreed,
// residual 18,000, money factor 0.0005, no down: 357.33 a month, 12,863.88 in all; the loan
// 833.33 a month (833.45 in month 36) and the vehicle sold at 18,000 with nothing owed:
// 12,000.00. At 5 % a year each amount forgoes amount × 5 % × (36 − month) ÷ 12:
//   lease: 357.33 × (36 + 35 + ... + 1 = 666) × 5 ÷ 1,200 = 991.59; 13,855.47 in all
//   loan:  833.33 × (35 + ... + 1 = 630) × 5 ÷ 1,200 = 2,187.49 (the last payment and the
//          sale fall at the end); 14,187.49 in all
// Leasing is then cheaper by 332.02, and the break-even resale 18,000 + 332.02 = 18,332.02.
// Even a 0 % loan costs more, so no loan rate turns the verdict.
const std::string kRentOnly = "--msrp 30000 --cap-cost 30000 --term 36 --residual 18000 "
                              "--money-factor 0.0005 --loan-rate 0 --loan-months 36";

TEST(CostOfCash, CountedAsTheHandCalculationInLeaseAndCompare)
{
    for (const char* command : {"lease ", "compare "}) {
        SCOPED_TRACE(command);
        const Json json = RunJson(command + kRentOnly + " --cash-rate 5");
        EXPECT_EQ(json["cashRate"], 5.0);
        EXPECT_EQ(json["leasingCashCost"], 991.59);
        EXPECT_EQ(json["buyingCashCost"], 2187.49);
        EXPECT_EQ(json["leasingCost"], 13855.47);
        EXPECT_EQ(json["buyingCost"], 14187.49);
        EXPECT_EQ(json["difference"], 332.02);
        EXPECT_EQ(json["cheaper"], "leasing");
        EXPECT_EQ(json["breakEvenResaleValue"], 18332.02);
        EXPECT_EQ(json["verdictTurns"], "buying-dearer-at-zero");
        EXPECT_FALSE(json.contains("turningLoanRate"));
        EXPECT_FALSE(json["shown"].contains("turningLoanRate"));
    }
}

// Sold for 19,000 instead, buying is 667.98 cheaper at 0 %: a loan rate turns the verdict.
TEST(CostOfCash, RowsInTextAndCsv)
{
    const std::string args = "lease " + kRentOnly + " --cash-rate 5 --resale-value 19000";
    const CliResult text = RunCliProcess(Words(args));
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::string rows = "Compared over (Months)                           36\n"
                             "Resale Value then                         19,000.00\n"
                             "Leasing Cost                              13,855.47\n"
                             "Loan Monthly Payment                         833.33\n"
                             "Buying Cost                               13,187.49\n"
                             "Cash Would Earn (% a Year)                        5\n"
                             "Leasing Cost of Cash                         991.59\n"
                             "Buying Cost of Cash                        2,187.49\n"
                             "Buying Cost less Leasing Cost               -667.98\n"
                             "Cheaper                                      Buying\n"
                             "Break-even Resale Value                   18,332.02\n"
                             "Loan Rate where the Verdict Turns (%)          1.33\n";
    EXPECT_TRUE(text.out.ends_with(rows)) << text.out;

    const CliResult csv = RunCliProcess(Words(args + " --format csv"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    std::map<std::string, std::string> cells = CsvCells(csv.out);
    EXPECT_EQ(cells["cashRate"], "5");
    EXPECT_EQ(cells["leasingCashCost"], "991.59");
    EXPECT_EQ(cells["buyingCashCost"], "2187.49");
    EXPECT_EQ(cells["verdictTurns"], "\"at-rate\"");
    EXPECT_EQ(cells["turningLoanRate"], "1.33");
}

// No cash rate, or 0, is no cost of cash: the output is what it always was, in every format.
TEST(CostOfCash, NoneOrZeroLeavesTheOutputAsItWas)
{
    for (const char* command : {"lease ", "compare "}) {
        const std::string args = command + kRentOnly + " --resale-value 19000";
        for (const char* format : {"text", "json", "csv"}) {
            const std::string as = std::string(" --format ") + format;
            std::string zeroArgs = args;
            zeroArgs += " --cash-rate 0";
            zeroArgs += as;
            const CliResult plain = RunCliProcess(Words(args + as));
            const CliResult zero = RunCliProcess(Words(zeroArgs));
            EXPECT_EQ(zero.exitCode, 0) << args << zero.err;
            EXPECT_EQ(zero.out, plain.out) << args << as;
        }
        const Json json = RunJson(args);
        for (const char* key :
             {"cashRate", "leasingCashCost", "buyingCashCost", "verdictTurns", "turningLoanRate"}) {
            EXPECT_FALSE(json.contains(key)) << command << key;
        }
    }
}

// At the turning rate buying costs no more than leasing; a hundredth of a percent above it,
// more. Beyond the rates searched it says so.
TEST(TurningLoanRate, BuyingCostsNoMoreAtItAndMoreJustAbove)
{
    struct Case
    {
        const char* command;
        const char* more;
    } cases[] = {{"lease ", " --cash-rate 5 --resale-value 19000"},
                 {"compare ", " --cash-rate 5 --resale-value 19000"},
                 {"lease ", " --cash-rate 2.5 --horizon-months 24 --resale-value 21000"},
                 {"compare ", " --cash-rate 0.5 --resale-value 18500 --loan-down 3000"}};
    for (const Case& c : cases) {
        const std::string args = c.command + kRentOnly + c.more;
        SCOPED_TRACE(args);
        const Json json = RunJson(args);
        ASSERT_EQ(json["verdictTurns"], "at-rate");
        const std::int64_t turning = Cents(json["turningLoanRate"]);
        EXPECT_GT(turning, 0);
        const auto differenceAt = [&](std::int64_t hundredths) {
            // The later --loan-rate is the one that counts.
            std::string atRate = args;
            atRate += " --loan-rate ";
            atRate += std::to_string(hundredths / 100);
            atRate += '.';
            atRate += std::to_string(hundredths % 100 / 10);
            atRate += std::to_string(hundredths % 10);
            return Cents(RunJson(atRate)["difference"]);
        };
        EXPECT_LE(differenceAt(turning), 0);
        EXPECT_GT(differenceAt(turning + 1), 0);
    }
    const CliResult beyond =
        RunCliProcess(Words("lease " + kRentOnly + " --cash-rate 5 --resale-value 200000"));
    ASSERT_EQ(beyond.exitCode, 0) << beyond.err;
    EXPECT_TRUE(beyond.out.ends_with("\nLoan Rate where the Verdict Turns (%)     Above 100\n"))
        << beyond.out;
    EXPECT_EQ(
        RunJson("lease " + kRentOnly + " --cash-rate 5 --resale-value 200000")["verdictTurns"],
        "beyond-highest");
    const CliResult dearer = RunCliProcess(Words("lease " + kRentOnly + " --cash-rate 5"));
    EXPECT_TRUE(dearer.out.ends_with(
        "\nLoan Rate where the Verdict Turns (%)  None: buying dearer at 0 %\n"))
        << dearer.out;
}

TEST(CostOfCash, ANegativeRateIsRefused)
{
    const std::string lease = "lease --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                              "--residual 17100 --money-factor 0.0025 --loan-rate 0 "
                              "--loan-months 60";
    for (const std::string& args : {lease, kCompare}) {
        ExpectError(args + " --cash-rate=-1", 1,
                    "The rate that cash would earn cannot be negative.");
    }
}

// ---- lease implied: a quote of a payment and an amount due at signing ----

// 30,000 MSRP, 28,500 agreed, residual 58 %, 36 months, 429 a month before tax and an 895
// acquisition fee: with 2,000 down, 429 + 2,000 + 895 = 3,324.00 is due at signing; quoted
// with 3,324 due, the cash down is 2,000 and nothing is left over.
const std::string kDueQuote = "lease implied --msrp 30000 --cap-cost 28500 --residual-pct 58 "
                              "--term 36 --payment 429 --acquisition-fee 895";

TEST(DueAtSigningQuote, GivesBackTheCashDownThatMadeIt)
{
    const Json byDue = RunJson(kDueQuote + " --due-at-signing 3324");
    EXPECT_EQ(byDue["quotedDueAtSigning"], 3324.0);
    EXPECT_EQ(byDue["cashDownFromDue"], 2000.0);
    EXPECT_EQ(byDue["dueLeftOver"], 0.0);
    EXPECT_FALSE(byDue["shown"].contains("dueLeftOver"));
    const Json byDown = RunJson(kDueQuote + " --down 2000");
    for (const char* key :
         {"cashDown", "dueAtSigning", "dealPayment", "totalLeaseCost", "effectiveMonthlyCost"}) {
        ASSERT_TRUE(byDown.contains(key)) << key;
        EXPECT_EQ(byDue[key], byDown[key]) << key;
    }

    const CliResult text = RunCliProcess(Words(kDueQuote + " --due-at-signing 3324"));
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_TRUE(text.out.ends_with("Effective Monthly Cost               509.42\n"
                                   "Quoted Due at Signing before Tax   3,324.00\n"
                                   "Cash Down that Makes It Agree      2,000.00\n"))
        << text.out;
    const CliResult csv = RunCliProcess(Words(kDueQuote + " --due-at-signing 3324 --format csv"));
    const auto table = CsvRows(csv.out);
    ASSERT_EQ(table.size(), 2u);
    ASSERT_GE(table[0].size(), 3u);
    EXPECT_EQ(std::vector<std::string>(table[0].end() - 3, table[0].end()),
              (std::vector<std::string>{"quotedDueAtSigning", "cashDownFromDue", "dueLeftOver"}));
    EXPECT_EQ(std::vector<std::string>(table[1].end() - 3, table[1].end()),
              (std::vector<std::string>{"3324.00", "2000.00", "0"}));
}

// With the reduction taxed at 7 %, a cent of cash down is 1.07 cents due: 3,000.20 with its
// tax falls between two downs. The larger down below the quote is taken, and the cent that
// is left over is shown and warned of.
TEST(DueAtSigningQuote, ACentNoCashDownMeetsIsShownAndWarned)
{
    const std::string args = "lease implied --msrp 30000 --cap-cost 28500 --residual-pct 58 "
                             "--term 36 --payment 429 --tax-rate 7 --tax-reduction "
                             "--due-at-signing 3000.20 --due-at-signing-includes-tax";
    const Json json = RunJson(args);
    EXPECT_EQ(json["quotedDueAtSigning"], 3000.2);
    EXPECT_EQ(json["dueLeftOver"], 0.01);
    EXPECT_EQ(Cents(json["dueAtSigning"]) + 1, 300020);
    EXPECT_EQ(json["cashDownFromDue"], json["cashDown"]);
    const std::string warning = "No cash down gives the quoted amount due at signing to the "
                                "cent: with 2,374.92 down, 0.01 of it is left over.";
    EXPECT_EQ(json["cashDown"], 2374.92);
    EXPECT_EQ(json["warnings"], Json::array({Json({{"id", "due-left-over"}, {"text", warning}})}));
    const CliResult text = RunCliProcess(Words(args));
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.err, "warning: " + warning + "\n");
    EXPECT_TRUE(text.out.ends_with("Quoted Due at Signing with Tax      3,000.20\n"
                                   "Cash Down that Makes It Agree       2,374.92\n"
                                   "Of the Quote, Met by No Cash Down       0.01\n"))
        << text.out;
}

// The cash down is what the quote gives: both are refused, naming the quote, as the window
// marks its field.
TEST(DueAtSigningQuote, NotWithACashDown)
{
    ExpectError(kDueQuote + " --down 1000 --due-at-signing 3000", 2,
                "Give the cash down or the amount due at signing, not both: the cash down is "
                "worked out from the amount due.",
                "--due-at-signing");
}

TEST(Help, ListsTheDealCommands)
{
    const CliResult run = RunCliProcess({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* command : {"loan implied", "compare"}) {
        EXPECT_NE(run.out.find(std::string("\n  ") + command + "  "), std::string::npos)
            << command << "\n"
            << run.out;
    }
    const CliResult lease = RunCliProcess({"lease", "--help"});
    for (const char* option : {"--acquisition-fee", "--deposits", "--miles-per-year",
                               "--trade-in-value", "--no-first-payment-at-signing"}) {
        EXPECT_NE(lease.out.find(option), std::string::npos) << option;
    }
}

} // namespace
