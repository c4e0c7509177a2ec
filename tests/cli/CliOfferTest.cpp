// quorvex-cli checking a dealer's offer, run as a user runs it: sales tax by method on
// lease, lease implied, lease contract FILE and loan schedule, in text, json and csv, with
// their exit codes and errors. The figures are the core's, which its own tests work out by
// hand; here they are checked to the bit or as shown.

#include "CaseName.h"
#include "CliJson.h"
#include "CliProcess.h"

#include "core/Cents.h"
#include "core/LeaseImplied.h"
#include "core/LeaseTax.h"
#include "core/LoanSchedule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using quorvex::test::CliLocale;
using quorvex::test::CliResult;
using quorvex::test::RunCliProcess;
using quorvex::test::Words;

namespace {

using quorvex::test::PrintTo;

using quorvex::test::Json;
using quorvex::test::Keys;
using quorvex::test::ParseJson;

// The worked deal: net cap cost 23,500, residual 17,100, 36 months, money factor 0.0025; a
// payment of 279.2777... before tax.
const std::string kDealInputs = "--msrp 30000 --cap-cost 27000 --down 2000 --trade-in 1000 "
                                "--rebates 500 --term 36 --residual 17100";
const std::string kLease = "lease " + kDealInputs + " --rate 6";
const std::string kImplied = "lease implied " + kDealInputs;

std::string Error(const std::string& message)
{
    return "error: " + message + "\n";
}

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// A file of the given text for the length of a test.
class TextFile
{
public:
    explicit TextFile(const std::string& text)
    {
        std::ofstream(m_file.path(), std::ios::binary) << text;
    }
    const std::string& path() const { return m_file.path(); }

private:
    quorvex::test::TempFile m_file;
};

// An error of any kind: exit status and standard error (where names the option or file the
// message is about), and the json error object with the message.
void ExpectError(const std::string& args, int exitCode, const std::string& message,
                 const std::string& where = {}, const std::string& stdinPath = "/dev/null")
{
    const CliResult text = RunCliProcess(Words(args), CliLocale(), stdinPath);
    EXPECT_EQ(text.exitCode, exitCode) << args;
    EXPECT_EQ(text.out, "") << args;
    // The warnings about the options given that come first are another test's.
    std::string err = text.err;
    while (err.starts_with("warning: --")) {
        err.erase(0, err.find('\n') + 1);
    }
    EXPECT_EQ(err, Error(where.empty() ? message : where + ": " + message)) << args;
    const CliResult json = RunCliProcess(Words(args + " --format json"), CliLocale(), stdinPath);
    EXPECT_EQ(json.exitCode, exitCode) << args;
    EXPECT_EQ(ParseJson(json.out), Json({{"schema", 1}, {"error", message}})) << args;
}

// ---- Sales tax on lease ----

struct TaxCase
{
    const char* name;
    std::string options;
    quorvex::TaxMethod method;
    bool taxReduction;
    std::string salesTax;                                      // the Sales Taxes row
    std::vector<std::pair<std::string, std::string>> taxShown; // the rows the tax adds
    std::string leasePayment;                                  // the Monthly Lease Payment row
};

class LeaseSalesTax : public testing::TestWithParam<TaxCase>
{
};

TEST_P(LeaseSalesTax, RowsAndFiguresOfEachMethod)
{
    const TaxCase& c = GetParam();
    const CliResult run = RunCliProcess(Words(kLease + " " + c.options + " --format json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json["shown"]["salesTax"], c.salesTax);
    EXPECT_EQ(json["shown"]["leasePayment"], c.leasePayment);
    std::vector<std::pair<std::string, std::string>> taxShown;
    const std::vector<std::string> shownKeys = Keys(json["shown"]);
    for (std::size_t i = 10; i < shownKeys.size(); ++i) {
        taxShown.emplace_back(shownKeys[i], json["shown"][shownKeys[i]].get<std::string>());
    }
    EXPECT_EQ(taxShown, c.taxShown);

    // The figures are the core's to the bit, the tax keys after the lease's.
    const quorvex::LeaseTax tax =
        quorvex::CalcLeaseTax(c.method, 6, c.taxReduction, 27000, 3500, 17100, 0.0025, 36);
    EXPECT_EQ(json["taxMethod"], std::string(quorvex::TaxMethodName(c.method)));
    EXPECT_EQ(json["taxRate"], 6.0);
    std::vector<std::string> keys = {
        "schema",       "msrp",          "capCost",     "capCostReduction", "netCapCost",
        "termMonths",   "residualValue", "moneyFactor", "depreciationFee",  "financeFee",
        "leasePayment", "taxMethod",     "taxRate"};
    const auto expect = [&](const char* key, const std::optional<double>& value) {
        if (value) {
            keys.push_back(key);
            EXPECT_EQ(Bits(json[key].get<double>()), Bits(*value)) << key;
        }
    };
    expect("monthlyTax", tax.monthlyTax);
    expect("paymentWithTax", tax.paymentWithTax);
    expect("taxCapitalized", tax.taxCapitalized);
    expect("taxDueAtSigning", tax.taxDueAtSigning);
    keys.insert(keys.end(), {"shown", "notices", "warnings"});
    EXPECT_EQ(Keys(json), keys);
    const quorvex::LeasePayment deal = tax.capitalized ? *tax.capitalized : tax.lease;
    EXPECT_EQ(Bits(json["netCapCost"].get<double>()), Bits(deal.netCapCost));
    EXPECT_EQ(Bits(json["depreciationFee"].get<double>()), Bits(deal.depreciationFee));
    EXPECT_EQ(Bits(json["financeFee"].get<double>()), Bits(deal.financeFee));
    EXPECT_EQ(Bits(json["leasePayment"].get<double>()), Bits(deal.leasePayment));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, LeaseSalesTax,
    testing::Values(TaxCase{"rate_alone_is_monthly",
                            "--tax-rate 6",
                            quorvex::TaxMethod::Monthly,
                            false,
                            "6% monthly",
                            {{"monthlyTax", "16.76"}, {"paymentWithTax", "296.03"}},
                            "279.28"},
                    TaxCase{"monthly_with_the_reduction_taxed",
                            "--tax-rate 6 --tax-method monthly --tax-reduction",
                            quorvex::TaxMethod::Monthly,
                            true,
                            "6% monthly",
                            {{"monthlyTax", "16.76"},
                             {"paymentWithTax", "296.03"},
                             {"taxDueAtSigning", "210.00"}},
                            "279.28"},
                    TaxCase{"upfront",
                            "--tax-rate 6 --tax-method upfront",
                            quorvex::TaxMethod::Upfront,
                            false,
                            "6% upfront",
                            {{"taxDueAtSigning", "603.24"}},
                            "279.28"},
                    TaxCase{"upfront_with_the_reduction_taxed",
                            "--tax-rate=6 --tax-method=upfront --tax-reduction",
                            quorvex::TaxMethod::Upfront,
                            true,
                            "6% upfront",
                            {{"taxDueAtSigning", "813.24"}},
                            "279.28"},
                    TaxCase{"capitalized",
                            "--tax-rate 6 --tax-method capitalized",
                            quorvex::TaxMethod::Capitalized,
                            false,
                            "6% capitalized",
                            {{"taxCapitalized", "603.24"}, {"netCapCost", "24,103.24"}},
                            "297.54"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeaseSalesTax, TextRowsUnderTwoLocales)
{
    const std::string args = kLease + " --tax-rate 6.25 --tax-method capitalized";
    const CliResult english = RunCliProcess(Words(args));
    ASSERT_EQ(english.exitCode, 0) << english.err;
    EXPECT_EQ(english.out, "MSRP                           30,000.00\n"
                           "Capitalized Cost               27,000.00\n"
                           "Cap Cost Reduction              3,500.00\n"
                           "Lease Term (Months)                   36\n"
                           "Residual Value                 17,100.00\n"
                           "Money Factor                    0.002500\n"
                           "Sales Taxes            6.25% capitalized\n"
                           "Depreciation Fee                  195.23\n"
                           "Finance (Lease) Fee               103.07\n"
                           "Monthly Lease Payment             298.30\n"
                           "Tax Capitalized                   628.38\n"
                           "Net Cap Cost with Tax          24,128.38\n");
    const CliResult german = RunCliProcess(Words(args), CliLocale{"de_DE.UTF-8", "", ""});
    ASSERT_EQ(german.exitCode, 0) << german.err;
    EXPECT_NE(german.out.find("Sales Taxes            6,25% capitalized\n"), std::string::npos)
        << german.out;
    EXPECT_NE(german.out.find("Net Cap Cost with Tax          24.128,38\n"), std::string::npos)
        << german.out;
}

TEST(LeaseSalesTax, CsvCarriesTheMethodAsText)
{
    const CliResult csv =
        RunCliProcess(Words(kLease + " --tax-rate 6 --tax-method upfront --format csv"));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out, "msrp,capCost,capCostReduction,netCapCost,termMonths,residualValue,"
                       "moneyFactor,depreciationFee,financeFee,leasePayment,taxMethod,taxRate,"
                       "taxDueAtSigning\n"
                       "30000.00,27000.00,3500.00,23500,36,17100.00,0.002500,177.78,101.50,"
                       "279.28,\"upfront\",6,603.24\n");
}

TEST(LeaseSalesTax, UsageErrors)
{
    // Without a rate there is no tax to pay one way or another.
    for (const char* choice : {" --tax-method upfront", " --tax-reduction"}) {
        const CliResult alone = RunCliProcess(Words(kLease + choice + " --format json"));
        EXPECT_EQ(alone.exitCode, 0) << choice << alone.err;
        EXPECT_EQ(alone.out, RunCliProcess(Words(kLease + " --format json")).out) << choice;
    }
    ExpectError(kLease + " --tax-rate 6 --tax-method weekly", 2,
                "'weekly' is none of monthly, upfront and capitalized", "--tax-method");
    ExpectError(kLease + " --tax-rate 1.2.3", 2, "'1.2.3' is not a valid floating point value.",
                "--tax-rate");
}

// ---- lease implied ----

// 399.00 quoted on the worked deal: (399 − 177.777...) ÷ 40,600 = 0.005448823...; 13.0772 %
// a year; 0.002948823... over the buy rate of 0.0025, costing 119.7222... × 36 = 4,310.00.
TEST(LeaseImplied, WorkedExampleAsText)
{
    const CliResult run = RunCliProcess(Words(kImplied + " --payment 399 --buy-rate 0.0025"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "MSRP                       30,000.00\n"
                       "Capitalized Cost           27,000.00\n"
                       "Cap Cost Reduction          3,500.00\n"
                       "Lease Term (Months)               36\n"
                       "Residual Value             17,100.00\n"
                       "Quoted Payment before Tax     399.00\n"
                       "Depreciation Fee              177.78\n"
                       "Implied Money Factor        0.005449\n"
                       "Implied Annual Rate (%)      13.0772\n"
                       "Buy Rate                    0.002500\n"
                       "Markup                      0.002949\n"
                       "Markup Rate (%)               7.0772\n"
                       "Markup Cost over the Term   4,310.00\n");
}

TEST(LeaseImplied, JsonFiguresAreTheCoresToTheBit)
{
    const CliResult run =
        RunCliProcess(Words(kImplied + " --payment 399 --buy-rate 0.0025 --format json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = ParseJson(run.out);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{
                              "schema", "msrp", "capCost", "capCostReduction", "netCapCost",
                              "termMonths", "residualValue", "leasePayment", "depreciationFee",
                              "impliedMoneyFactor", "impliedRate", "buyRate", "markup",
                              "markupRate", "markupCost", "shown", "notices", "warnings"}));
    const quorvex::LeaseImplied r = quorvex::CalcLeaseImplied(27000, 3500, 17100, 36, 399, 0.0025);
    const struct
    {
        const char* key;
        double expected;
    } figures[] = {{"netCapCost", r.netCapCost},
                   {"leasePayment", 399},
                   {"depreciationFee", r.depreciationFee},
                   {"impliedMoneyFactor", r.moneyFactor},
                   {"impliedRate", r.rate},
                   {"buyRate", 0.0025},
                   {"markup", r.markup->markup},
                   {"markupRate", r.markup->markupRate},
                   {"markupCost", r.markup->markupCost}};
    for (const auto& figure : figures) {
        EXPECT_EQ(Bits(json[figure.key].get<double>()), Bits(figure.expected)) << figure.key;
    }
}

TEST(LeaseImplied, WithoutABuyRateNoMarkupKeys)
{
    const CliResult run = RunCliProcess(Words(kImplied + " --payment 399 --format json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = ParseJson(run.out);
    for (const char* key : {"buyRate", "markup", "markupRate", "markupCost"}) {
        EXPECT_FALSE(json.contains(key)) << key;
        EXPECT_FALSE(json["shown"].contains(key)) << key;
    }
    EXPECT_EQ(json["shown"]["impliedMoneyFactor"], "0.005449");
}

// 422.94 with 6 % tax is 399.00 before it.
TEST(LeaseImplied, PaymentThatIncludesTax)
{
    const CliResult run = RunCliProcess(
        Words(kImplied + " --payment 422.94 --tax-rate 6 --payment-includes-tax --format json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = ParseJson(run.out);
    EXPECT_EQ(json["paymentWithTax"], 422.94);
    EXPECT_EQ(json["taxRate"], 6.0);
    EXPECT_EQ(Bits(json["leasePayment"].get<double>()), Bits(quorvex::PaymentBeforeTax(422.94, 6)));
    EXPECT_EQ(json["shown"]["leasePayment"], "399.00");
    EXPECT_EQ(json["shown"]["impliedMoneyFactor"], "0.005449");
}

// The payment lease gives, quoted to the bit, gives back the money factor lease used.
TEST(LeaseImplied, RoundTripThroughLease)
{
    const CliResult lease = RunCliProcess(Words(kLease + " --format json"));
    ASSERT_EQ(lease.exitCode, 0) << lease.err;
    const Json deal = ParseJson(lease.out);
    const std::string payment = deal["leasePayment"].dump();
    const CliResult implied =
        RunCliProcess(Words(kImplied + " --payment " + payment + " --format json"));
    ASSERT_EQ(implied.exitCode, 0) << implied.err;
    EXPECT_NEAR(ParseJson(implied.out)["impliedMoneyFactor"].get<double>(),
                deal["moneyFactor"].get<double>(), 1e-17);
}

TEST(LeaseImplied, NoticesAsLeaseGivesThem)
{
    const CliResult run =
        RunCliProcess(Words("lease implied --msrp 30000 --cap-cost 27000 --term 36 --payment 399"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.substr(0, 9), "warning: ");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 4) << run.err; // notices 3, 5
}

TEST(LeaseImplied, RefusalsFaultsAndUsageErrors)
{
    ExpectError(kImplied + " --payment 150", 1,
                "The quoted payment (150.00 before tax) does not even cover the depreciation "
                "fee (177.78 a month).");
    ExpectError(kImplied, 1, "You must enter the quoted monthly payment");
    ExpectError("lease implied --payment 399", 1, "You must enter a value for MSRP");
    ExpectError("lease implied --msrp 30000 --cap-cost 27000 --down 1 --residual 1 --term 0.5 "
                "--payment 399",
                1, "Floating point division by zero.");
    ExpectError(kImplied + " --payment 399 --payment-includes-tax", 2,
                "Enter the sales tax rate that the quoted payment includes.", "--tax-rate");
    ExpectError(kImplied + " --payment 1.2.3", 2, "'1.2.3' is not a valid floating point value.",
                "--payment");
    const CliResult factor = RunCliProcess(Words(kImplied + " --payment 399 --money-factor 0.002"));
    EXPECT_EQ(factor.exitCode, 2);
}

TEST(LeaseImplied, RefusalWithTheUsersSeparators)
{
    const CliResult run =
        RunCliProcess(Words(kImplied + " --payment 150"), CliLocale{"de_DE.UTF-8", "", ""});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, Error("The quoted payment (150,00 before tax) does not even cover the "
                             "depreciation fee (177,78 a month)."));
}

// ---- lease contract ----

// The worked deal as printed: 279.28 a month, 6 % tax of 16.76, 296.04 in all.
const std::string kContract = R"({
  "grossCapCost": 27000.00,
  "capCostReduction": 3500.00,
  "adjustedCapCost": 23500.00,
  "residualValue": 17100.00,
  "depreciation": 6400.00,
  "rentCharge": 3654.00,
  "totalOfBasePayments": 10054.00,
  "term": 36,
  "basePayment": 279.28,
  "taxRate": 6,
  "monthlyTax": 16.76,
  "totalMonthlyPayment": 296.04
}
)";

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LeaseContract, CorrectContractAsText)
{
    const TextFile file(kContract);
    const CliResult run = RunCliProcess({"lease", "contract", file.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Line                        Given   Computed  Check\n"
                       "Gross Cap Cost          27,000.00             input\n"
                       "Cap Cost Reduction       3,500.00             input\n"
                       "Adjusted Cap Cost       23,500.00  23,500.00  ok\n"
                       "Residual Value          17,100.00             input\n"
                       "Depreciation             6,400.00   6,400.00  ok\n"
                       "Rent Charge              3,654.00             input\n"
                       "Total of Base Payments  10,054.00  10,054.00  ok\n"
                       "Lease Term (Months)            36             input\n"
                       "Base Monthly Payment       279.28     279.28  ok\n"
                       "Sales Tax Rate (%)              6             input\n"
                       "Monthly Sales Tax           16.76      16.76  ok\n"
                       "Total Monthly Payment      296.04     296.04  ok\n"
                       "Implied Money Factor                0.002500\n"
                       "Every line agrees to the cent.\n");
}

TEST(LeaseContract, LineThatDiffersExitsOne)
{
    // A total of base payments 10.00 too high: the lines below are worked out from the terms,
    // so they still agree, and so does what the buyer pays.
    const TextFile file(Replaced(kContract, "10054.00", "10064.00"));
    const CliResult text = RunCliProcess({"lease", "contract", file.path()});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_NE(text.out.find("Total of Base Payments  10,064.00  10,054.00  10.00 too high\n"),
              std::string::npos)
        << text.out;
    EXPECT_TRUE(text.out.ends_with("\n1 line differs.\nThe monthly payment agrees: no "
                                   "overcharge.\n"))
        << text.out;

    const CliResult json = RunCliProcess({"lease", "contract", file.path(), "--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    const Json check = ParseJson(json.out);
    EXPECT_EQ(check["ok"], false);
    for (const Json& line : check["lines"]) {
        EXPECT_EQ(line["ok"], line["line"] != "totalOfBasePayments") << line.dump();
    }
    EXPECT_EQ(check["monthlyOvercharge"], 0.0);
}

TEST(LeaseContract, JsonAndCsvShapes)
{
    const TextFile file(kContract);
    const CliResult json = RunCliProcess({"lease", "contract", file.path(), "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const Json check = ParseJson(json.out);
    EXPECT_EQ(Keys(check),
              (std::vector<std::string>{"schema", "ok", "lines", "impliedMoneyFactor",
                                        "monthlyOvercharge", "termOvercharge", "warnings"}));
    EXPECT_EQ(check["schema"], 1);
    EXPECT_EQ(check["ok"], true);
    ASSERT_EQ(check["lines"].size(), 12u);
    EXPECT_EQ(check["lines"][0], Json({{"line", "capCost"}, {"given", 27000.0}, {"ok", true}}));
    EXPECT_EQ(check["lines"][2], Json({{"line", "netCapCost"},
                                       {"given", 23500.0},
                                       {"computed", 23500.0},
                                       {"difference", 0.0},
                                       {"ok", true}}));
    EXPECT_EQ(check["lines"][7], Json({{"line", "termMonths"}, {"given", 36}, {"ok", true}}));
    EXPECT_EQ(check["lines"][8]["computed"], 279.28);
    EXPECT_NEAR(check["impliedMoneyFactor"].get<double>(), 0.0025, 1e-18);

    const CliResult csv = RunCliProcess({"lease", "contract", file.path(), "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out, "line,given,computed,difference,ok\n"
                       "capCost,27000.00,,,true\n"
                       "capCostReduction,3500.00,,,true\n"
                       "netCapCost,23500.00,23500.00,0.00,true\n"
                       "residualValue,17100.00,,,true\n"
                       "depreciation,6400.00,6400.00,0.00,true\n"
                       "rentCharge,3654.00,,,true\n"
                       "totalOfBasePayments,10054.00,10054.00,0.00,true\n"
                       "termMonths,36,,,true\n"
                       "leasePayment,279.28,279.28,0.00,true\n"
                       "taxRate,6,,,true\n"
                       "monthlyTax,16.76,16.76,0.00,true\n"
                       "paymentWithTax,296.04,296.04,0.00,true\n"
                       "impliedMoneyFactor,0.002500,,,\n"
                       "monthlyOvercharge,,,0.00,\n"
                       "termOvercharge,,,0.00,\n");
}

TEST(LeaseContract, FromStandardInput)
{
    const TextFile file(Replaced(kContract, "279.28", "279.29"));
    const CliResult run =
        RunCliProcess({"lease", "contract", "-", "--format", "json"}, CliLocale(), file.path());
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const Json check = ParseJson(run.out);
    EXPECT_EQ(check["lines"][8], Json({{"line", "leasePayment"},
                                       {"given", 279.29},
                                       {"computed", 279.28},
                                       {"difference", 0.01},
                                       {"ok", false}}));
    ExpectError("lease contract -", 2,
                "line 1, column 1: syntax error while parsing value - unexpected end of input; "
                "expected '[', '{', or a literal",
                "standard input");
}

struct MalformedCase
{
    const char* name;
    std::string text;
    std::string message; // after the file's name
};

class MalformedContract : public testing::TestWithParam<MalformedCase>
{
};

TEST_P(MalformedContract, ExitTwoNamingTheLineAndKey)
{
    const TextFile file(GetParam().text);
    ExpectError("lease contract " + file.path(), 2, GetParam().message, file.path());
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedContract,
    testing::Values(
        MalformedCase{"missing_key", Replaced(kContract, "\"rentCharge\"", "\"taxRateX\""),
                      "line 7: unknown key 'taxRateX'"},
        MalformedCase{"missing_line", Replaced(kContract, "  \"term\": 36,\n", ""),
                      "'term' is missing"},
        MalformedCase{
            "text_for_a_number",
            Replaced(kContract, "\"depreciation\": 6400.00", "\"depreciation\": \"6,400\""),
            "line 6: 'depreciation' is not a number"},
        MalformedCase{"null_for_a_number",
                      Replaced(kContract, "\"monthlyTax\": 16.76", "\"monthlyTax\": null"),
                      "line 12: 'monthlyTax' is not a number"},
        MalformedCase{"nested_object",
                      Replaced(kContract, "\"basePayment\": 279.28", "\"basePayment\": {\"a\": 1}"),
                      "line 10: 'basePayment' is not a number"},
        MalformedCase{"repeated_key",
                      Replaced(kContract, "\"term\": 36,", "\"term\": 36,\n  \"term\": 36,"),
                      "line 10: 'term' is given twice"},
        MalformedCase{"fractional_term", Replaced(kContract, "\"term\": 36", "\"term\": 36.5"),
                      "line 9: 'term' must be a whole number of months, 1 or more"},
        MalformedCase{"zero_term", Replaced(kContract, "\"term\": 36", "\"term\": 0"),
                      "line 9: 'term' must be a whole number of months, 1 or more"},
        MalformedCase{"not_an_object", "[27000, 3500]\n",
                      "line 1: the contract must be one JSON object of numbers, one for each line"},
        MalformedCase{"syntax_error", Replaced(kContract, "3500.00,", "3500.00,,"),
                      "line 3, column 31: syntax error while parsing object key - unexpected ','; "
                      "expected string literal"},
        MalformedCase{"number_too_large", Replaced(kContract, "27000.00", "1e400"),
                      "line 2: number overflow parsing '1e400'"},
        MalformedCase{"text_after_the_object", kContract + "{}\n",
                      "line 15, column 1: syntax error while parsing value - unexpected '{'; "
                      "expected end of input"},
        // Read as exact decimals: more decimals or digits than a decimal holds are refused.
        MalformedCase{"too_many_decimals",
                      Replaced(kContract, "3654.00", "3654.0000000000000000000000000000001"),
                      "line 7: 'rentCharge' has more than 30 decimals"},
        MalformedCase{"too_small", Replaced(kContract, "3654.00", "1e-40"),
                      "line 7: 'rentCharge' has more than 30 decimals"},
        MalformedCase{"too_large", Replaced(kContract, "27000.00", "1e300"),
                      "line 2: 'grossCapCost' is too large"},
        // Of two faults the first said: a missing line, then the term's value, then its
        // rule, then the other values in the order of the disclosure.
        MalformedCase{"missing_before_too_large",
                      Replaced(Replaced(kContract, "27000.00", "1e300"), "  \"term\": 36,\n", ""),
                      "'term' is missing"},
        MalformedCase{"term_too_precise_before_too_large",
                      Replaced(Replaced(kContract, "27000.00", "1e300"), "\"term\": 36",
                               "\"term\": 36.0000000000000000000000000000001"),
                      "line 9: 'term' has more than 30 decimals"},
        MalformedCase{
            "term_rule_before_too_large",
            Replaced(Replaced(kContract, "27000.00", "1e300"), "\"term\": 36", "\"term\": 0"),
            "line 9: 'term' must be a whole number of months, 1 or more"},
        MalformedCase{"first_line_too_large_of_two",
                      Replaced(Replaced(kContract, "27000.00", "1e300"), "3654.00", "1e-40"),
                      "line 2: 'grossCapCost' is too large"}),
    [](const auto& info) { return std::string(info.param.name); });

// A contract whose terms give 425.41 a month before tax (the core's tests work it out):
// 33,000 − 2,000 = 31,000; 31,000 − 19,800 = 11,200; + 4,114.80 = 15,314.80; ÷ 36 =
// 425.41; 7 % tax 29.78; 455.19. Printed here with the base payment 3.00 high, the correct
// tax beside it and a total that adds the two.
const std::string kThreeHigh = R"({
  "grossCapCost": 33000.00, "capCostReduction": 2000.00, "adjustedCapCost": 31000.00,
  "residualValue": 19800.00, "depreciation": 11200.00, "rentCharge": 4114.80,
  "totalOfBasePayments": 15314.80, "term": 36, "basePayment": 428.41, "taxRate": 7,
  "monthlyTax": 29.78, "totalMonthlyPayment": 458.19
}
)";

TEST(LeaseContract, BasePaymentThreeDollarsHigh)
{
    const TextFile file(kThreeHigh);
    const CliResult text = RunCliProcess({"lease", "contract", file.path()});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.out, "Line                        Given   Computed  Check\n"
                        "Gross Cap Cost          33,000.00             input\n"
                        "Cap Cost Reduction       2,000.00             input\n"
                        "Adjusted Cap Cost       31,000.00  31,000.00  ok\n"
                        "Residual Value          19,800.00             input\n"
                        "Depreciation            11,200.00  11,200.00  ok\n"
                        "Rent Charge              4,114.80             input\n"
                        "Total of Base Payments  15,314.80  15,314.80  ok\n"
                        "Lease Term (Months)            36             input\n"
                        "Base Monthly Payment       428.41     425.41  3.00 too high\n"
                        "Sales Tax Rate (%)              7             input\n"
                        "Monthly Sales Tax           29.78      29.78  ok\n"
                        "Total Monthly Payment      458.19     455.19  3.00 too high\n"
                        "Implied Money Factor                0.002250\n"
                        "2 lines differ.\n"
                        "Overcharge: 3.00 a month, 108.00 over the 36 months.\n");
    const CliResult german =
        RunCliProcess({"lease", "contract", file.path()}, CliLocale{"de_DE.UTF-8", "", ""});
    EXPECT_TRUE(german.out.ends_with("Overcharge: 3,00 a month, 108,00 over the 36 months.\n"))
        << german.out;

    const CliResult json = RunCliProcess({"lease", "contract", file.path(), "--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    const Json check = ParseJson(json.out);
    EXPECT_EQ(check["monthlyOvercharge"], 3.0);
    EXPECT_EQ(check["termOvercharge"], 108.0);
    EXPECT_EQ(check["lines"][8]["difference"], 3.0);
    EXPECT_EQ(check["lines"][11]["line"], "paymentWithTax");
    EXPECT_EQ(check["lines"][11]["difference"], 3.0);

    const CliResult csv = RunCliProcess({"lease", "contract", file.path(), "--format", "csv"});
    EXPECT_EQ(csv.exitCode, 1);
    EXPECT_NE(csv.out.find("\nleasePayment,428.41,425.41,3.00,false\n"), std::string::npos)
        << csv.out;
    EXPECT_TRUE(csv.out.ends_with("monthlyOvercharge,,,3.00,\ntermOvercharge,,,108.00,\n"))
        << csv.out;
}

// The contract against what the buyer was promised.
struct PromiseCase
{
    const char* name;
    std::string contract;
    std::string options;
    int exitCode;
    std::vector<std::string> textLines; // lines the text output holds
    double monthlyOvercharge;
    double termOvercharge;
};

class ContractPromises : public testing::TestWithParam<PromiseCase>
{
};

TEST_P(ContractPromises, LinesAndOvercharge)
{
    const PromiseCase& c = GetParam();
    const TextFile file(c.contract);
    const std::vector<std::string> args = Words("lease contract " + file.path() + " " + c.options);
    const CliResult text = RunCliProcess(args);
    EXPECT_EQ(text.exitCode, c.exitCode) << text.err;
    for (const std::string& line : c.textLines) {
        EXPECT_NE(text.out.find(line + "\n"), std::string::npos) << line << "\n" << text.out;
    }
    std::vector<std::string> jsonArgs = args;
    jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
    const Json json = ParseJson(RunCliProcess(jsonArgs).out);
    EXPECT_EQ(json["monthlyOvercharge"], c.monthlyOvercharge);
    EXPECT_EQ(json["termOvercharge"], c.termOvercharge);
}

// The 3.00 hidden in the rent charge, every printed line agreeing with it: 428.41 × 36 =
// 15,422.76, a rent charge of 4,222.76, 7 % tax 29.99, 458.40.
const std::string kInflatedRent =
    Replaced(Replaced(Replaced(Replaced(kThreeHigh, "4114.80", "4222.76"), "15314.80", "15422.76"),
                      "29.78", "29.99"),
             "458.19", "458.40");
// The fair contract, 425.41 a month.
const std::string kFair = Replaced(
    Replaced(kThreeHigh, "\"basePayment\": 428.41", "\"basePayment\": 425.41"), "458.19", "455.19");

INSTANTIATE_TEST_SUITE_P(
    Promised, ContractPromises,
    testing::Values(
        PromiseCase{
            "inflated_rent_agrees_with_itself",
            kInflatedRent,
            "",
            0,
            {"Implied Money Factor                0.002309", "Every line agrees to the cent."},
            0,
            0},
        // (31,000 + 19,800) × 0.00225 × 36 = 4,114.80: the rent charge is 107.96 high, and so
        // on down: 425.41 and 29.78, 455.19 against 458.40, 3.21 a month, 115.56 in all.
        PromiseCase{"against_the_money_factor",
                    kInflatedRent,
                    "--money-factor 0.00225",
                    1,
                    {"Rent Charge              4,222.76   4,114.80  107.96 too high",
                     "Total of Base Payments  15,422.76  15,314.80  107.96 too high",
                     "Base Monthly Payment       428.41     425.41  3.00 too high",
                     "Monthly Sales Tax           29.99      29.78  0.21 too high",
                     "Total Monthly Payment      458.40     455.19  3.21 too high",
                     "5 lines differ.", "Overcharge: 3.21 a month, 115.56 over the 36 months."},
                    3.21,
                    115.56},
        // Agreed at 32,800, the gross of 33,000 is 200.00 high: 30,800; 11,000; 15,114.80;
        // 419.86; 29.39; 449.25 against 455.19, 5.94 a month, 213.84 in all.
        PromiseCase{"against_the_agreed_price",
                    kFair,
                    "--cap-cost 32,800",
                    1,
                    {"Gross Cap Cost          33,000.00  32,800.00  200.00 too high",
                     "Base Monthly Payment       425.41     419.86  5.55 too high",
                     "Overcharge: 5.94 a month, 213.84 over the 36 months."},
                    5.94,
                    213.84},
        // A price agreed above the contract's: it charges less than promised.
        PromiseCase{"below_the_agreed_price",
                    kFair,
                    "--cap-cost 33036",
                    1,
                    {"Gross Cap Cost          33,000.00  33,036.00  36.00 too low",
                     "Undercharge: 1.07 a month, 38.52 over the 36 months."},
                    -1.07,
                    -38.52},
        PromiseCase{
            "as_promised",
            kFair,
            "--cap-cost 33000 --money-factor 0.00225",
            0,
            {"Rent Charge              4,114.80   4,114.80  ok", "Every line agrees to the cent."},
            0,
            0}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines whose exact value is half a cent, read as the decimals the file writes: a correct
// contract is never flagged. 10,000.05 ÷ 2 = 5,000.025, printed 5,000.03 (binary 10,000.05
// is 10,000.0499..., which would give 5,000.02); 6 % of 100.25 is 6.015, printed 6.02 (binary
// 6.01499...); a number written with an exponent is the same decimal (1.000005E4 is
// 10,000.05).
TEST(LeaseContract, HalfCentLinesAgree)
{
    const std::string basePayment = R"({"grossCapCost": 10000.05, "capCostReduction": 0,
        "adjustedCapCost": 10000.05, "residualValue": 0, "depreciation": 10000.05,
        "rentCharge": 0, "totalOfBasePayments": 1.000005E4, "term": 2, "basePayment": 5000.03})";
    const std::string tax = R"({"grossCapCost": 401, "capCostReduction": 0,
        "adjustedCapCost": 401, "residualValue": 0, "depreciation": 401, "rentCharge": 0,
        "totalOfBasePayments": 401, "term": 4, "basePayment": 100.25, "taxRate": 6,
        "monthlyTax": 6.02, "totalMonthlyPayment": 106.27})";
    for (const std::string& contract : {basePayment, tax}) {
        const TextFile file(contract);
        const CliResult run = RunCliProcess({"lease", "contract", file.path()});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(run.out.ends_with("Every line agrees to the cent.\n")) << run.out;
    }
}

TEST(LeaseContract, PromiseOptionsAreNumbers)
{
    const TextFile file(kFair);
    ExpectError("lease contract " + file.path() + " --money-factor 1.2.3", 2,
                "'1.2.3' is not a valid floating point value.", "--money-factor");
    ExpectError("lease contract " + file.path() + " --cap-cost 5e3", 2,
                "'5e3' is not a valid floating point value.", "--cap-cost");
}

TEST(LeaseContract, UnreadableFileAndFault)
{
    ExpectError("lease contract /nonexistent/contract.json", 2,
                "cannot be read: No such file or directory", "/nonexistent/contract.json");
    ExpectError("lease contract /tmp", 2, "cannot be read", "/tmp");
    // An endless device is refused, not read for ever.
    ExpectError("lease contract /dev/zero", 2, "is too large for a contract (more than 1 MiB)",
                "/dev/zero");
    // Nothing financed: the implied money factor divides by zero.
    const TextFile file(
        Replaced(Replaced(kContract, "17100.00", "-23500.00"), "6400.00", "47000.00"));
    ExpectError("lease contract " + file.path(), 1, "Floating point division by zero.");
}

// ---- loan schedule ----

// 1,000.00 over a year at 12 %: 88.85 a month, the last 88.84 (worked out in the core's
// tests).
TEST(LoanSchedule, WorkedExampleAsText)
{
    const CliResult run = RunCliProcess(Words("loan schedule --price 1000 --years 1 --rate 12"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "Month   Payment  Interest  Principal  Balance\n"
                       "    1     88.85     10.00      78.85   921.15\n"
                       "    2     88.85      9.21      79.64   841.51\n"
                       "    3     88.85      8.42      80.43   761.08\n"
                       "    4     88.85      7.61      81.24   679.84\n"
                       "    5     88.85      6.80      82.05   597.79\n"
                       "    6     88.85      5.98      82.87   514.92\n"
                       "    7     88.85      5.15      83.70   431.22\n"
                       "    8     88.85      4.31      84.54   346.68\n"
                       "    9     88.85      3.47      85.38   261.30\n"
                       "   10     88.85      2.61      86.24   175.06\n"
                       "   11     88.85      1.75      87.10    87.96\n"
                       "   12     88.84      0.88      87.96     0.00\n"
                       "Total  1,066.19     66.19   1,000.00\n");
    const CliResult german = RunCliProcess(Words("loan schedule --price 1000 --years 1 --rate 12"),
                                           CliLocale{"de_DE.UTF-8", "", ""});
    EXPECT_NE(german.out.find("Total  1.066,19     66,19   1.000,00\n"), std::string::npos)
        << german.out;
}

std::int64_t Cents(const std::string& text)
{
    std::istringstream in(text);
    std::string whole;
    std::getline(in, whole, '.');
    std::string fraction;
    std::getline(in, fraction);
    const std::int64_t units = std::stoll(whole);
    const std::int64_t cents = std::stoll(fraction);
    return whole.starts_with('-') ? units * 100 - cents : units * 100 + cents;
}

// Every row adds up, the balance runs down to exactly 0.00, every row has the five columns
// with the month a number; with --totals a last row holds the sums, and only then.
TEST(LoanSchedule, CsvColumnsAddUp)
{
    for (const bool totals : {false, true}) {
        const CliResult run =
            RunCliProcess(Words("loan schedule --price 25,000 --down 5000 --years 5 --rate 6.5 "
                                "--format csv" +
                                std::string(totals ? " --totals" : "")));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::istringstream lines(run.out);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "month,payment,interest,principal,balance");
        std::int64_t balance = 2000000;
        std::int64_t payments = 0;
        std::int64_t interest = 0;
        std::int64_t principal = 0;
        int month = 0;
        while (month < 60 && std::getline(lines, line)) {
            std::vector<std::string> cells;
            std::istringstream row(line);
            for (std::string cell; std::getline(row, cell, ',');) {
                cells.push_back(cell);
            }
            ASSERT_EQ(cells.size(), 5u) << line;
            EXPECT_EQ(cells[0], std::to_string(++month));
            EXPECT_EQ(Cents(cells[1]), Cents(cells[2]) + Cents(cells[3])) << line;
            balance -= Cents(cells[3]);
            EXPECT_EQ(Cents(cells[4]), balance) << line;
            if (month < 60) {
                EXPECT_EQ(cells[1], "391.32") << line;
            }
            payments += Cents(cells[1]);
            interest += Cents(cells[2]);
            principal += Cents(cells[3]);
        }
        EXPECT_EQ(month, 60);
        EXPECT_EQ(balance, 0);
        EXPECT_EQ(principal, 2000000);
        if (totals) {
            ASSERT_TRUE(std::getline(lines, line));
            EXPECT_EQ(line, "total," + quorvex::CentsText(payments) + "," +
                                quorvex::CentsText(interest) + "," + quorvex::CentsText(principal) +
                                ",");
        }
        EXPECT_FALSE(std::getline(lines, line)) << line;
    }
}

TEST(LoanSchedule, JsonRowsAreTheCores)
{
    const CliResult run = RunCliProcess(
        Words("loan schedule --price 25000 --down 5000 --years 5 --rate 6.5 --format json"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = ParseJson(run.out);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{
                              "schema", "price", "downPayment", "months", "annualRate",
                              "amountFinanced", "monthlyPayment", "schedule", "totalPayments",
                              "totalInterest", "totalPrincipal", "warnings"}));
    EXPECT_EQ(json["schema"], 1);
    EXPECT_EQ(json["months"], 60);
    EXPECT_EQ(json["monthlyPayment"], 391.32);
    const quorvex::LoanSchedule s =
        quorvex::CalcLoanSchedule(60, 2000000, quorvex::Decimal::Parse("6.5"));
    ASSERT_EQ(json["schedule"].size(), s.rows.size());
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const quorvex::LoanScheduleRow& r = s.rows[i];
        EXPECT_EQ(json["schedule"][i], Json({{"month", r.month},
                                             {"payment", quorvex::FromCents(r.payment)},
                                             {"interest", quorvex::FromCents(r.interest)},
                                             {"principal", quorvex::FromCents(r.principal)},
                                             {"balance", quorvex::FromCents(r.balance)}}))
            << i;
    }
    EXPECT_EQ(json["totalPayments"], 23479.43);
    EXPECT_EQ(json["totalInterest"], 3479.43);
    EXPECT_EQ(json["totalPrincipal"], 20000.0);
}

// The schedule is exact decimal arithmetic on the values as typed, to the cent, half away
// from zero:
//   20,101 at 6 %: month 1's interest 20,101 × 0.06 ÷ 12 = 100.505, 100.51 (its binary
//   product is 100.50499...); 388.61 − 100.51 = 288.10 principal, 19,812.90 left.
//   20,101.005 − 0.005 = 20,101.00 to finance, the same loan (each double is off).
//   1,000.05 over 2 months at 0 %: 500.025 is 500.03, then 500.02.
//   9,997.00 at 6 % over 100 years (50.11 a month): 49.985 in month 1, 49.99.
struct ExactRowCase
{
    const char* name;
    std::string args;
    std::string firstRows; // the table's first lines
};

class ScheduleHalfCents : public testing::TestWithParam<ExactRowCase>
{
};

TEST_P(ScheduleHalfCents, RoundAwayFromZero)
{
    const CliResult run = RunCliProcess(Words(GetParam().args + " --format csv"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, GetParam().firstRows.size()), GetParam().firstRows);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, ScheduleHalfCents,
    testing::Values(
        ExactRowCase{"interest", "loan schedule --price 20101 --years 5 --rate 6",
                     "month,payment,interest,principal,balance\n"
                     "1,388.61,100.51,288.10,19812.90\n"},
        ExactRowCase{"typed_decimals",
                     "loan schedule --price 20,101.005 --down 0.005 --months 60 --rate 6.0",
                     "month,payment,interest,principal,balance\n"
                     "1,388.61,100.51,288.10,19812.90\n"},
        ExactRowCase{"zero_percent_payment", "loan schedule --price 1000.05 --months 2 --rate 0",
                     "month,payment,interest,principal,balance\n"
                     "1,500.03,0.00,500.03,500.02\n"
                     "2,500.02,0.00,500.02,0.00\n"},
        ExactRowCase{"interest_of_a_long_loan", "loan schedule --price 9997 --years 100 --rate 6",
                     "month,payment,interest,principal,balance\n"
                     "1,50.11,49.99,0.12,9996.88\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanSchedule, RefusedAsLoanPaymentRefuses)
{
    ExpectError("loan schedule --years 5 --rate 6.5", 1, "You must enter the Price of vehicle.");
    ExpectError("loan schedule --price 1000 --years 5", 1,
                "You must enter the Annual Interest Rate in percent");
    ExpectError("loan schedule --price 1000 --years 0.5 --rate 6", 1,
                "Floating point division by zero.");
    ExpectError("loan schedule --price 1000 --years 1 --rate -1300", 1,
                "Invalid floating point operation.");
    ExpectError("loan schedule --price 1000 --years 101 --rate 6", 1,
                "A schedule covers at most 1200 months (100 years).");
    ExpectError("loan schedule --price 1000 --years -1 --rate 6", 1,
                "A schedule needs a loan of at least one month.");
    ExpectError("loan schedule --price 100,000,000,000,000,000 --years 1 --rate 6", 1,
                "Floating point overflow.");
    ExpectError("loan schedule --price 1.2.3 --years 1 --rate 6", 2,
                "'1.2.3' is not a valid floating point value.", "--price");
}

TEST(Help, ListsEveryCommand)
{
    const CliResult run = RunCliProcess({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* command : {"lease implied", "lease contract", "loan schedule"}) {
        EXPECT_NE(run.out.find(std::string("\n  ") + command + "  "), std::string::npos)
            << command << "\n"
            << run.out;
    }
    // One list of commands, not a second one of the top-level words beside it.
    const std::string lease = "Monthly lease payment, by the lease wizard's steps";
    const std::size_t first = run.out.find(lease);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(lease, first + 1), std::string::npos) << run.out;
}

} // namespace
