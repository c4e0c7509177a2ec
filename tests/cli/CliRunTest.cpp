// quorvex-cli run as a user runs it: the worked deals and loans, every notice, refusal and
// fault with its exit status and message, the json figures against the core's to the bit,
// text under two locales, and usage errors.

#include "CaseName.h"
#include "CliJson.h"
#include "CliProcess.h"

#include "core/IntConv.h"
#include "core/Lease.h"
#include "core/Loan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using quorvex::test::CliLocale;
using quorvex::test::CliResult;
using quorvex::test::PrintTo;
using quorvex::test::RunCliProcess;
using quorvex::test::Words;

namespace {

const std::string kMessage1 = "You must enter a value for MSRP";
const std::string kMessage2 = "You must enter the lease price (Cap Cost) for your vehicle.\n"
                              "If you don't have it yet, you can use True Market value (TMV)\n"
                              "from Edmunds' website";
const std::string kMessage3 = "Since you have not entered any Capitalized Cost Reductions,\n"
                              "the Net Capitalized Cost will be same as Base Capitalized Cost";
const std::string kMessage4 = "You must enter the length of your lease (in months)";
const std::string kMessage5 = "Since You have not entered a Residual Value or Persentage of MSRP,\n"
                              "the Residual Value will be estimated based on the lease term";
const std::string kMessage6 = "Either Money Factor or Interest Rate must be entered.\n"
                              "You can find out the current Car-loan interest rate\n"
                              "from www.bankrate.com website";

const std::string kDivByZero = "Floating point division by zero.";
const std::string kInvalidOp = "Invalid floating point operation.";
const std::string kOverflow = "Floating point overflow.";

// The deal of the worked example, as arguments.
const std::string kDeal = "lease --msrp 30000 --cap-cost 27000 --down 2000 --trade-in 1000 "
                          "--rebates 500 --term 36 --rate 6";

std::string Warning(const std::string& message)
{
    return "warning: " + message + "\n";
}

std::string Error(const std::string& message)
{
    return "error: " + message + "\n";
}

// Ordered, so that the order of the keys can be checked.
using quorvex::test::Json;
using quorvex::test::Keys;
using quorvex::test::ParseJson;

// A notice as json gives it.
Json NoticeJson(int code, const std::string& id, const std::string& text)
{
    return Json({{"code", code}, {"id", id}, {"text", text}});
}

// An error object as json gives it.
Json ErrorJson(const std::string& message)
{
    return Json({{"schema", 1}, {"error", message}});
}

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

} // namespace

// The rows of the results panel for whole deals: every step's rule, and the payment.
struct LeaseRowsCase
{
    const char* name;
    std::string args;
    std::vector<std::string> rows; // the ten row texts, C conventions
    std::string warnings;
};

class LeaseRows : public testing::TestWithParam<LeaseRowsCase>
{
};

TEST_P(LeaseRows, JsonShowsTheWindowsTexts)
{
    const LeaseRowsCase& c = GetParam();
    const CliResult run = RunCliProcess(Words(c.args + " --format json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, c.warnings);
    const Json json = ParseJson(run.out);
    ASSERT_TRUE(json.is_object()) << run.out;
    const std::vector<std::string> keys = {
        "msrp",        "capCost",  "capCostReduction", "termMonths", "residualValue",
        "moneyFactor", "salesTax", "depreciationFee",  "financeFee", "leasePayment"};
    ASSERT_EQ(Keys(json["shown"]), keys);
    std::vector<std::string> rows;
    for (const std::string& key : keys) {
        rows.push_back(json["shown"][key].get<std::string>());
    }
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, LeaseRows,
    testing::Values(
        LeaseRowsCase{"worked_example",
                      kDeal,
                      {"30,000.00", "27,000.00", "3,500.00", "36", "17,100.00", "0.002500",
                       "Not included", "177.78", "101.50", "279.28"},
                      Warning(kMessage5)},
        LeaseRowsCase{"grouped_input_and_percent_of_msrp",
                      "lease --msrp 25,000 --cap-cost 24,000.00 --down 1000 --term 36 "
                      "--residual-pct 55 --money-factor 0.00275",
                      {"25,000.00", "24,000.00", "1,000.00", "36", "13,750.00", "0.002750",
                       "Not included", "256.94", "101.06", "358.01"},
                      ""},
        LeaseRowsCase{"no_reductions_and_a_residual_amount",
                      "lease --msrp 30000 --cap-cost 27000 --term 48 --residual 15000.5 "
                      "--rate 6.6",
                      {"30,000.00", "27,000.00", "0.00", "48", "15,000.50", "0.002750",
                       "Not included", "249.99", "115.50", "365.49"},
                      Warning(kMessage3)},
        LeaseRowsCase{"reductions_that_cancel",
                      "lease --msrp 30000 --cap-cost 27000 --down 500 --trade-in -500 --term 24 "
                      "--rate 6",
                      {"30,000.00", "27,000.00", "0.00", "24", "19,500.00", "0.002500",
                       "Not included", "312.50", "116.25", "428.75"},
                      Warning("--trade-in -500 is negative") + Warning(kMessage5)},
        LeaseRowsCase{"both_residual_inputs_and_both_rates",
                      "lease --msrp 30000 --cap-cost 27000 --down 3500 --term 36.9 "
                      "--residual 15000 --residual-pct 55 --money-factor 0.003 --rate 6.6",
                      {"30,000.00", "27,000.00", "3,500.00", "36", "15,000.00", "0.003000",
                       "Not included", "236.11", "115.50", "351.61"},
                      Warning("--term 36.9 is not a whole number; its fraction is dropped: 36")},
        LeaseRowsCase{"long_term_estimate_and_negative_msrp",
                      "lease --msrp -30000 --cap-cost 27000 --down 1 --term 84 --rate 6",
                      {"-30,000.00", "27,000.00", "1.00", "84", "-7,500.00", "0.002500",
                       "Not included", "410.70", "48.75", "459.45"},
                      Warning("--msrp -30000 is negative") +
                          Warning("--term 84 makes a lease longer than 60 months; the term is in "
                                  "months") +
                          Warning(kMessage5)},
        LeaseRowsCase{"long_term_estimate",
                      "lease --msrp 30000 --cap-cost 27000 --down 1 --term 84 --rate 6",
                      {"30,000.00", "27,000.00", "1.00", "84", "7,500.00", "0.002500",
                       "Not included", "232.13", "86.25", "318.38"},
                      Warning("--term 84 makes a lease longer than 60 months; the term is in "
                              "months") +
                          Warning(kMessage5)},
        LeaseRowsCase{"residual_above_net_cap_cost",
                      "lease --msrp 30000 --cap-cost 20000 --down 1 --term 36 --residual 25000 "
                      "--rate 6",
                      {"30,000.00", "20,000.00", "1.00", "36", "25,000.00", "0.002500",
                       "Not included", "-138.92", "112.50", "-26.42"},
                      ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The estimate's bands, and a term below one month that faults only at the payment.
TEST(LeaseResidualEstimate, BandsOfTheTerm)
{
    const struct
    {
        const char* term;
        const char* residual;
    } bands[] = {{"24", "19,500.00"}, {"25", "17,100.00"}, {"36", "17,100.00"},
                 {"37", "14,700.00"}, {"48", "14,700.00"}, {"49", "12,300.00"},
                 {"60", "12,300.00"}, {"61", "9,900.00"},  {"-12", "19,500.00"},
                 {"121", "0.00"}};
    for (const auto& band : bands) {
        const CliResult run = RunCliProcess(
            Words(std::string("lease --msrp 30000 --cap-cost 27000 --down 1 --rate 6 --format json "
                              "--term=") +
                  band.term));
        ASSERT_EQ(run.exitCode, 0) << band.term << run.err;
        const std::string negative =
            band.term[0] == '-' ? Warning(std::string("--term ") + band.term + " is negative") : "";
        const std::string tooLong =
            std::stoi(band.term) > 60
                ? Warning(std::string("--term ") + band.term +
                          " makes a lease longer than 60 months; the term is in months")
                : "";
        EXPECT_EQ(run.err, negative + tooLong + Warning(kMessage5));
        const Json json = ParseJson(run.out);
        EXPECT_EQ(json["shown"]["residualValue"], band.residual) << band.term;
        EXPECT_EQ(json["notices"], Json::array({NoticeJson(5, "residual-estimated", kMessage5)}))
            << band.term;
    }
}

// Refusals stop at the first missing input, in the wizard's order; notices raised before
// it are still shown; faults give the error box's text.
struct LeaseErrorCase
{
    const char* name;
    std::string args;
    std::string message;
    std::string warnings;
};

class LeaseErrors : public testing::TestWithParam<LeaseErrorCase>
{
};

TEST_P(LeaseErrors, ExitOneWithTheWindowsMessage)
{
    const LeaseErrorCase& c = GetParam();
    const CliResult text = RunCliProcess(Words(c.args));
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, c.warnings + Error(c.message));

    const CliResult json = RunCliProcess(Words(c.args + " --format json"));
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(ParseJson(json.out), ErrorJson(c.message));
    EXPECT_EQ(json.err, text.err);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, LeaseErrors,
    testing::Values(
        LeaseErrorCase{"nothing", "lease", kMessage1, ""},
        LeaseErrorCase{"no_cap_cost", "lease --msrp 30000 --term 36 --rate 6", kMessage2, ""},
        LeaseErrorCase{"no_term", "lease --msrp 30000 --cap-cost 27000 --rate 6", kMessage4,
                       Warning(kMessage3)},
        LeaseErrorCase{"no_money_factor", "lease --msrp 30000 --cap-cost 27000 --down 1 --term 36",
                       kMessage6, Warning(kMessage5)},
        LeaseErrorCase{"zero_given_is_empty",
                       "lease --msrp 0.00 --cap-cost 27000 --term 36 --rate 6", kMessage1, ""},
        LeaseErrorCase{"term_below_one_month",
                       "lease --msrp 30000 --cap-cost 27000 --down 1 --term 0.5 --rate 6",
                       kDivByZero,
                       Warning("--term 0.5 is not a whole number; its fraction is dropped: 0") +
                           Warning("--term 0.5 makes a lease shorter than a year; the term is in "
                                   "months") +
                           Warning(kMessage5)},
        LeaseErrorCase{
            "term_below_one_month_no_depreciation",
            "lease --msrp 30000 --cap-cost 19500 --term -0.5 --rate 6", kInvalidOp,
            Warning("--term -0.5 is negative") +
                Warning("--term -0.5 is not a whole number; its fraction is dropped: 0") +
                Warning(kMessage3) + Warning(kMessage5)}),
    [](const auto& info) { return std::string(info.param.name); });

// Every json figure is the core's double, bit for bit, and the keys come in their order.
TEST(LeaseJson, FiguresAreTheCoresToTheBit)
{
    const CliResult run = RunCliProcess(
        Words("lease --msrp 31,234.56 --cap-cost 28,765.43 --down 1234.5 --trade-in 987.65 "
              "--rebates 333.33 --term 39 --residual-pct 53.3 --rate 5.85 --format json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = ParseJson(run.out);

    const double reduction = *quorvex::LeaseStep3Reduction(1234.5, 987.65, 333.33).value;
    const double residual = *quorvex::LeaseStep5Residual(0, 53.3, 31234.56, 39).value;
    const double factor = *quorvex::LeaseStep6MoneyFactor(0, 5.85).value;
    const quorvex::LeasePayment p =
        quorvex::CalcLeasePayment(28765.43, reduction, residual, factor, 39);

    EXPECT_EQ(Keys(json), (std::vector<std::string>{
                              "schema", "msrp", "capCost", "capCostReduction", "netCapCost",
                              "termMonths", "residualValue", "moneyFactor", "depreciationFee",
                              "financeFee", "leasePayment", "shown", "notices", "warnings"}));
    EXPECT_EQ(json["schema"], 1);
    const struct
    {
        const char* key;
        double expected;
    } figures[] = {{"msrp", 31234.56},
                   {"capCost", 28765.43},
                   {"capCostReduction", reduction},
                   {"netCapCost", p.netCapCost},
                   {"residualValue", residual},
                   {"moneyFactor", factor},
                   {"depreciationFee", p.depreciationFee},
                   {"financeFee", p.financeFee},
                   {"leasePayment", p.leasePayment}};
    for (const auto& figure : figures) {
        EXPECT_EQ(Bits(json[figure.key].get<double>()), Bits(figure.expected)) << figure.key;
    }
    EXPECT_TRUE(json["termMonths"].is_number_integer());
    EXPECT_EQ(json["termMonths"], 39);
    EXPECT_EQ(json["notices"], Json::array());
    EXPECT_EQ(json["warnings"], Json::array());
}

TEST(LeaseCsv, HeaderAndOneRowOfTheJsonFigures)
{
    const CliResult csv = RunCliProcess(Words(kDeal + " --format csv"));
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out, "msrp,capCost,capCostReduction,netCapCost,termMonths,residualValue,"
                       "moneyFactor,depreciationFee,financeFee,leasePayment\n"
                       "30000.00,27000.00,3500.00,23500,36,17100.00,0.002500,177.78,101.50,"
                       "279.28\n");
    EXPECT_EQ(csv.err, Warning(kMessage5));
}

// The Buying page's two calculators: results, checks and faults.
struct LoanCase
{
    const char* name;
    std::string args;
    int exitCode;
    std::string out; // text output, or the message of a refusal or fault
    std::string warnings = {};
};

class Loans : public testing::TestWithParam<LoanCase>
{
};

TEST_P(Loans, TextAndExitStatus)
{
    const LoanCase& c = GetParam();
    const CliResult run = RunCliProcess(Words(c.args));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.exitCode == 0) {
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.warnings);
    } else {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.warnings + Error(c.out));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, Loans,
    testing::Values(
        LoanCase{"payment", "loan payment --price 25,000.00 --down 5,000.00 --years 5 --rate 6.5",
                 0,
                 // The calculator's total cost beside the total of the schedule's payments.
                 "Monthly Payment       391.32\nTotal Cost         28,479.38\nTotal Interest      "
                 "3,479.38\nTotal of Payments  23,479.43\nFinance Charge      3,479.43\nTotal Sale "
                 "Price   28,479.43\n"},
        LoanCase{"payment_fraction_of_a_year_dropped",
                 "loan payment --price 20000 --years 4.9 --rate 6.5", 0,
                 "Monthly Payment       474.30\nTotal Cost         22,766.35\nTotal Interest      "
                 "2,766.35\nTotal of Payments  22,766.36\nFinance Charge      2,766.36\nTotal Sale "
                 "Price   22,766.36\n",
                 Warning("--years 4.9 is not a whole number; its fraction is dropped: 4")},
        LoanCase{"payment_36_months", "loan payment --price 15000 --years 3 --rate 7.25", 0,
                 "Monthly Payment       464.87\nTotal Cost         16,735.43\nTotal Interest      "
                 "1,735.43\nTotal of Payments  16,735.45\nFinance Charge      1,735.45\nTotal Sale "
                 "Price   16,735.45\n"},
        // The calculator's figures alone where its inputs can have no schedule.
        LoanCase{"payment_negative_years", "loan payment --price 1000 --years -1 --rate 12", 0,
                 "Monthly Payment  -78.85\nTotal Cost       946.19\nTotal Interest   -53.81\n",
                 Warning("--years -1 is negative")},
        LoanCase{"payment_down_above_price",
                 "loan payment --price 1000 --down 2000 --years 1 --rate 12", 0,
                 "Monthly Payment  -88.85\nTotal Cost       933.81\nTotal Interest   -66.19\n",
                 Warning("--down 2000 is at or above --price 1000: nothing is left to finance")},
        LoanCase{"afford", "loan afford --monthly 400 --years 4 --rate 7 --down 2000", 0,
                 "The Price of the vehicle you can afford is  18,704.08\n"},
        LoanCase{"afford_60_months", "loan afford --monthly 350 --years 5 --rate 5.9", 0,
                 "The Price of the vehicle you can afford is  18,147.56\n"},
        LoanCase{"afford_under_a_year_is_the_down_payment",
                 "loan afford --monthly 400 --years 0.5 --rate 7 --down 2000", 0,
                 "The Price of the vehicle you can afford is  2,000.00\n",
                 Warning("--years 0.5 is not a whole number; its fraction is dropped: 0")},
        LoanCase{"payment_nothing", "loan payment", 1, "You must enter the Price of vehicle."},
        // A years field left empty is one given as 0, as is a length left out (below).
        LoanCase{"payment_no_years", "loan payment --price 20000 --years 0 --rate 6.5", 1,
                 "You must enter the Length of Loan in years"},
        LoanCase{"payment_no_rate", "loan payment --price 20000 --years 5", 1,
                 "You must enter the Annual Interest Rate in percent"},
        LoanCase{"afford_nothing", "loan afford --down 2000", 1,
                 "You must enter the amount of your Monthly Payment"},
        LoanCase{"afford_no_years", "loan afford --monthly 400 --years 0 --rate 7", 1,
                 "You must enter the Length of Loan (in years)"},
        LoanCase{"afford_no_rate", "loan afford --monthly 400 --years 4", 1,
                 "You must enter the Annual Interest Rate (in percent)"},
        LoanCase{"payment_under_a_year", "loan payment --price 20000 --years 0.5 --rate 6.5", 1,
                 kDivByZero,
                 Warning("--years 0.5 is not a whole number; its fraction is dropped: 0")},
        LoanCase{"payment_under_a_year_nothing_financed",
                 "loan payment --price 20000 --down 20000 --years 0.5 --rate 6.5", 1, kInvalidOp,
                 Warning("--years 0.5 is not a whole number; its fraction is dropped: 0") +
                     Warning("--down 20000 is at or above --price 20000: nothing is left to "
                             "finance")},
        LoanCase{"payment_rate_minus_1200", "loan payment --price 20000 --years 5 --rate -1200", 1,
                 kDivByZero},
        LoanCase{"afford_rate_below_minus_1200", "loan afford --monthly 400 --years 5 --rate -1300",
                 1, kInvalidOp},
        LoanCase{"payment_overflow", "loan payment --price 20000 --years -10000 --rate 12", 1,
                 kOverflow, Warning("--years -10000 is negative")},
        // Loans as dealers write them: in months, and at 0 % when the rate is given so.
        LoanCase{"payment_in_months",
                 "loan payment --price 25,000.00 --down 5,000.00 --months 60 --rate 6.5", 0,
                 "Monthly Payment       391.32\nTotal Cost         28,479.38\nTotal Interest      "
                 "3,479.38\nTotal of Payments  23,479.43\nFinance Charge      3,479.43\nTotal Sale "
                 "Price   28,479.43\n"},
        // 27,000 × 0.0049166... ÷ (1 − 1.0049166...^−72) = 446.19...
        LoanCase{"payment_72_months",
                 "loan payment --price 30000 --down 3000 --months 72 --rate 5.9", 0,
                 "Monthly Payment       446.19\nTotal Cost         35,126.01\nTotal Interest      "
                 "5,126.01\nTotal of Payments  32,126.09\nFinance Charge      5,126.09\nTotal Sale "
                 "Price   35,126.09\n"},
        // 24,000 ÷ 60 = 400.00; 10,000 ÷ 36 = 277.77..., whose 36 payments are 10,000.00.
        LoanCase{"payment_zero_percent", "loan payment --price 24000 --months 60 --rate 0", 0,
                 "Monthly Payment       400.00\nTotal Cost         24,000.00\nTotal Interest       "
                 "   0.00\nTotal of Payments  24,000.00\nFinance Charge          0.00\nTotal Sale "
                 "Price   24,000.00\n"},
        LoanCase{"payment_zero_percent_uneven", "loan payment --price 10000 --years 3 --rate 0.00",
                 0,
                 "Monthly Payment       277.78\nTotal Cost         10,000.00\nTotal Interest       "
                 "   0.00\nTotal of Payments  10,000.00\nFinance Charge          0.00\nTotal Sale "
                 "Price   10,000.00\n"},
        LoanCase{"payment_no_months", "loan payment --price 20000 --months 0 --rate 0", 1,
                 "You must enter the Length of Loan in years"},
        // 400 × 60 + 2,000.
        LoanCase{"afford_zero_percent",
                 "loan afford --monthly 400 --months 60 --rate 0 --down 2000", 0,
                 "The Price of the vehicle you can afford is  26,000.00\n"},
        LoanCase{"afford_in_months", "loan afford --monthly 400 --months 48 --rate 7 --down 2000",
                 0, "The Price of the vehicle you can afford is  18,704.08\n"},
        LoanCase{"payment_no_length", "loan payment --price 20000 --rate 6.5", 1,
                 "You must enter the Length of Loan in years"},
        // The page's order: the length before the rate.
        LoanCase{"payment_no_length_nor_rate", "loan payment --price 20000", 1,
                 "You must enter the Length of Loan in years"},
        LoanCase{"payment_years_and_months",
                 "loan payment --price 20000 --years 5 --months 60 --rate 6.5", 2,
                 "--years: Give the length of the loan in years or in months, not both."},
        LoanCase{"afford_no_length", "loan afford --monthly 400 --rate 7", 1,
                 "You must enter the Length of Loan (in years)"},
        LoanCase{"afford_no_length_nor_rate", "loan afford --monthly 400", 1,
                 "You must enter the Length of Loan (in years)"},
        LoanCase{"afford_years_and_months",
                 "loan afford --monthly 400 --years 4 --months 48 --rate 7", 2,
                 "--years, --months: give the length of the loan once, in years or in months"},
        // The page's order: the price is asked for before the length.
        LoanCase{"payment_nothing_but_the_rate", "loan payment --rate 6", 1,
                 "You must enter the Price of vehicle."},
        LoanCase{"payment_years_beyond_32_bits",
                 "loan payment --price 20000 --years 999999999999 --rate 6.5", 0,
                 "Monthly Payment              108.33\nTotal Cost       232,644,061,758.33\n"
                 "Total Interest   232,644,041,758.33\n",
                 Warning("--years 999999999999 makes a loan longer than 96 months (11999999999988 "
                         "months); is the length in the right unit?")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanJson, FiguresAreTheCoresToTheBit)
{
    const CliResult payment = RunCliProcess(
        Words("loan payment --price 25,000 --down 5000 --years 5 --rate 6.5 --format json"));
    ASSERT_EQ(payment.exitCode, 0) << payment.err;
    const Json p = ParseJson(payment.out);
    // One shape whatever options are given: the financed deal's keys are there at 0.
    EXPECT_EQ(Keys(p), (std::vector<std::string>{
                           "schema",         "price",         "downPayment",    "months",
                           "annualRate",     "tradeInValue",  "tradeInOwed",    "tradeInEquity",
                           "fees",           "taxRate",       "taxableAmount",  "salesTax",
                           "amountFinanced", "paidAtSigning", "monthlyPayment", "totalCost",
                           "totalInterest",  "totalPayments", "financeCharge",  "totalSalePrice",
                           "shown",          "notices",       "warnings"}));
    const double monthly = quorvex::CalcPayment(60, 12, 20000, 6.5);
    const double total = static_cast<double>(60.0L * monthly + 5000);
    EXPECT_EQ(Bits(p["monthlyPayment"].get<double>()), Bits(monthly));
    EXPECT_EQ(Bits(p["totalCost"].get<double>()), Bits(total));
    EXPECT_EQ(Bits(p["totalInterest"].get<double>()),
              Bits(static_cast<double>(60.0L * monthly - 20000)));
    EXPECT_EQ(Bits(p["amountFinanced"].get<double>()), Bits(20000.0));
    EXPECT_EQ(p["months"], 60);
    EXPECT_EQ(p["shown"], Json({{"amountFinanced", "20,000.00"},
                                {"monthlyPayment", "391.32"},
                                {"totalCost", "28,479.38"},
                                {"totalInterest", "3,479.38"},
                                {"totalPayments", "23,479.43"},
                                {"financeCharge", "3,479.43"},
                                {"totalSalePrice", "28,479.43"}}));

    const CliResult afford = RunCliProcess(
        Words("loan afford --monthly 400 --years 4 --rate 7 --down 2000 --format json"));
    ASSERT_EQ(afford.exitCode, 0) << afford.err;
    const Json a = ParseJson(afford.out);
    EXPECT_EQ(Keys(a), (std::vector<std::string>{"schema", "monthlyPayment", "months", "annualRate",
                                                 "downPayment", "vehiclePrice", "shown", "notices",
                                                 "warnings"}));
    const double price = static_cast<double>(
        static_cast<long double>(quorvex::CalcPrincipal(48, 12, 400, 7)) + 2000);
    EXPECT_EQ(Bits(a["vehiclePrice"].get<double>()), Bits(price));
    EXPECT_EQ(a["shown"], Json({{"vehiclePrice", "18,704.08"}}));
    EXPECT_EQ(a["notices"], Json::array());
}

// Text output takes the separators of the user's locale; the arguments do not.
struct LocaleCase
{
    const char* name;
    CliLocale locale;
    std::string lease;
    std::string payment;
};

class TextLocales : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(TextLocales, SeparatorsOfTheLocale)
{
    const LocaleCase& c = GetParam();
    const CliResult lease = RunCliProcess(Words(kDeal), c.locale);
    ASSERT_EQ(lease.exitCode, 0) << lease.err;
    EXPECT_EQ(lease.out, c.lease);
    const CliResult payment = RunCliProcess(
        Words("loan payment --price 25,000.00 --down 5000 --years 5 --rate 6.5"), c.locale);
    ASSERT_EQ(payment.exitCode, 0) << payment.err;
    EXPECT_EQ(payment.out, c.payment);
    // json keeps C conventions whatever the locale.
    const CliResult json = RunCliProcess(Words(kDeal + " --format json"), c.locale);
    EXPECT_EQ(ParseJson(json.out)["shown"]["msrp"], "30,000.00");
}

const std::string kEnglishLease = "MSRP                      30,000.00\n"
                                  "Capitalized Cost          27,000.00\n"
                                  "Cap Cost Reduction         3,500.00\n"
                                  "Lease Term (Months)              36\n"
                                  "Residual Value            17,100.00\n"
                                  "Money Factor               0.002500\n"
                                  "Sales Taxes            Not included\n"
                                  "Depreciation Fee             177.78\n"
                                  "Finance (Lease) Fee          101.50\n"
                                  "Monthly Lease Payment        279.28\n";
const std::string kGermanLease = "MSRP                      30.000,00\n"
                                 "Capitalized Cost          27.000,00\n"
                                 "Cap Cost Reduction         3.500,00\n"
                                 "Lease Term (Months)              36\n"
                                 "Residual Value            17.100,00\n"
                                 "Money Factor               0,002500\n"
                                 "Sales Taxes            Not included\n"
                                 "Depreciation Fee             177,78\n"
                                 "Finance (Lease) Fee          101,50\n"
                                 "Monthly Lease Payment        279,28\n";
const std::string kEnglishPayment = "Monthly Payment       391.32\n"
                                    "Total Cost         28,479.38\n"
                                    "Total Interest      3,479.38\n"
                                    "Total of Payments  23,479.43\n"
                                    "Finance Charge      3,479.43\n"
                                    "Total Sale Price   28,479.43\n";
const std::string kGermanPayment = "Monthly Payment       391,32\n"
                                   "Total Cost         28.479,38\n"
                                   "Total Interest      3.479,38\n"
                                   "Total of Payments  23.479,43\n"
                                   "Finance Charge      3.479,43\n"
                                   "Total Sale Price   28.479,43\n";

INSTANTIATE_TEST_SUITE_P(
    Locales, TextLocales,
    testing::Values(
        LocaleCase{"c_utf8", {"C.UTF-8", "", ""}, kEnglishLease, kEnglishPayment},
        LocaleCase{"posix", {"POSIX", "", ""}, kEnglishLease, kEnglishPayment},
        LocaleCase{"german", {"de_DE.UTF-8", "", ""}, kGermanLease, kGermanPayment},
        LocaleCase{
            "german_numbers_only", {"", "de_DE.UTF-8", "C.UTF-8"}, kGermanLease, kGermanPayment},
        LocaleCase{"german_from_lang", {"", "", "de_DE.UTF-8"}, kGermanLease, kGermanPayment},
        LocaleCase{"lc_all_first",
                   {"C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"},
                   kEnglishLease,
                   kEnglishPayment},
        LocaleCase{"unknown_locale", {"xx_YY.UTF-8", "", ""}, kEnglishLease, kEnglishPayment}),
    [](const auto& info) { return std::string(info.param.name); });

// Usage errors: exit 2, a message on standard error, and the error object for json.
struct UsageCase
{
    const char* name;
    std::vector<std::string> args;
    std::string message; // the start of the message on standard error
};

class Usage : public testing::TestWithParam<UsageCase>
{
};

TEST_P(Usage, ExitTwo)
{
    const UsageCase& c = GetParam();
    const CliResult run = RunCliProcess(c.args);
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_EQ(run.err.rfind("error: " + c.message, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, Usage,
    testing::Values(UsageCase{"unreadable_number",
                              {"lease", "--msrp", "1.2.3"},
                              "--msrp: '1.2.3' is not a valid floating point value."},
                    UsageCase{"exponent_letter",
                              {"lease", "--money-factor", "2.5e-3"},
                              "--money-factor: '2.5e-3' is not a valid floating point value."},
                    UsageCase{"currency_sign",
                              {"loan", "payment", "--price", "$25,000"},
                              "--price: '$25,000' is not a valid floating point value."},
                    UsageCase{"sign_after_the_digits",
                              {"loan", "afford", "--down", "12-"},
                              "--down: '12-' is not a valid floating point value."},
                    UsageCase{"blank",
                              {"lease", "--term", "36 "},
                              "--term: '36 ' is not a valid floating point value."},
                    UsageCase{"lone_minus",
                              {"loan", "payment", "--price", "-", "--years", "5", "--rate", "6"},
                              "--price: '-' is not a valid floating point value."},
                    UsageCase{"unreadable_before_any_notice",
                              {"lease", "--msrp", "30000", "--cap-cost", "27000", "--term", "36",
                               "--rate", "6..5"},
                              "--rate: '6..5' is not a valid floating point value."},
                    UsageCase{"number_beyond_a_double",
                              {"loan", "afford", "--monthly", std::string(400, '9')},
                              "--monthly: '999"},
                    UsageCase{"unknown_option",
                              {"lease", "--colour", "red"},
                              "unknown option '--colour' for lease\n"},
                    UsageCase{"missing_value", {"loan", "afford", "--monthly"}, "--monthly"},
                    UsageCase{"unknown_format", {"lease", "--format", "xml"}, "--format"},
                    UsageCase{"unknown_command", {"buy"}, "'buy' is not a quorvex-cli command\n"},
                    UsageCase{"no_command", {}, "a command is needed: lease, loan, compare, batch"},
                    UsageCase{"loan_without_calculator",
                              {"loan"},
                              "loan needs a command: payment, afford, schedule, implied\n"},
                    // Read by lease, not by lease implied, which would run without them.
                    UsageCase{"options_before_the_command_word",
                              {"lease", "--msrp", "30000", "implied", "--cap-cost", "27000",
                               "--term", "36", "--payment", "399"},
                              "The options of lease implied come after its name: --msrp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A json caller gets the error object even when the arguments could not be parsed.
TEST(UsageJson, ErrorObjectHoldsTheMessage)
{
    const CliResult unreadable = RunCliProcess({"lease", "--msrp", "1.2.3", "--format=json"});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_EQ(ParseJson(unreadable.out), ErrorJson("'1.2.3' is not a valid floating point value."));

    const CliResult unknown = RunCliProcess({"lease", "--format", "json", "--colour", "red"});
    EXPECT_EQ(unknown.exitCode, 2);
    const Json error = ParseJson(unknown.out);
    ASSERT_TRUE(error.is_object()) << unknown.out;
    EXPECT_EQ(Keys(error), (std::vector<std::string>{"schema", "error"}));
    EXPECT_EQ("error: " + error["error"].get<std::string>() + "\n", unknown.err);

    // Given before the command word, --format still asks for json.
    const CliResult early = RunCliProcess({"lease", "--format", "json", "contract", "/dev/null"});
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_TRUE(ParseJson(early.out).contains("error")) << early.out;
}

TEST(HelpAndVersion, ExitZeroOnStandardOutput)
{
    const CliResult version = RunCliProcess({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "quorvex-cli 1.1.0\n");

    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"},
                                                                  {"lease", "--help"},
                                                                  {"loan", "--help"},
                                                                  {"loan", "payment", "--help"},
                                                                  {"loan", "afford", "-h"}}) {
        const CliResult help = RunCliProcess(args);
        EXPECT_EQ(help.exitCode, 0) << args.front();
        EXPECT_NE(help.out.find("Usage: quorvex-cli"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");
    }
    EXPECT_NE(RunCliProcess({"lease", "--help"}).out.find("--residual-pct"), std::string::npos);
    EXPECT_NE(RunCliProcess({"loan", "--help"}).out.find("afford"), std::string::npos);
}

// Output that cannot be written is a failure, never a run that passes for done.
TEST(OutputNotWritten, ExitOne)
{
    for (const std::string& args :
         {std::string("--version"), kDeal,
          std::string("loan schedule --price 25000 --years 5 --rate 6.5 --format csv")}) {
        const CliResult run = RunCliProcess(Words(args), CliLocale(), "/dev/null", "/dev/full");
        EXPECT_EQ(run.exitCode, 1) << args;
        // With the system's reason.
        EXPECT_TRUE(
            run.err.ends_with("error: the output could not be written: No space left on device\n"))
            << args << "\n"
            << run.err;
    }
}
