// The deal commands as one request: every vocabulary key is an option of its commands, in the
// manual page's key list and in the completions; a batch line keeps nothing of the line before;
// a batch of deals in any order gives each deal's own document; slips are refused or warned of
// alike as options and as batch lines; a book's deals run through batch as they stand.

#include "CliJson.h"
#include "CliProcess.h"

#include "core/DealVocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using quorvex::DealCommand;
using quorvex::DealKey;
using quorvex::DealKeys;
using quorvex::DealKind;
using quorvex::test::CliResult;
using quorvex::test::Json;
using quorvex::test::ParseJson;
using quorvex::test::ReadWhole;
using quorvex::test::RunCliProcess;
using quorvex::test::TempFile;
using quorvex::test::Words;

namespace {

constexpr DealKind kKinds[] = {DealKind::Lease, DealKind::LeaseImplied, DealKind::Loan};

std::vector<Json> BatchResults(const std::string& lines)
{
    const TempFile file;
    std::ofstream(file.path(), std::ios::binary) << lines;
    const CliResult run = RunCliProcess({"batch", file.path()});
    std::vector<Json> results;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) {
        results.push_back(ParseJson(line));
    }
    return results;
}

// The document of a command run on its own, as a batch line's result.
Json AloneAsLine(const std::string& args, int line)
{
    const Json alone = ParseJson(RunCliProcess(Words(args + " --format json")).out);
    Json json = {{"schema", alone["schema"]}, {"line", line}};
    for (auto it = alone.begin(); it != alone.end(); ++it) {
        if (it.key() != "schema") {
            json[it.key()] = it.value();
        }
    }
    return json;
}

// A request's options as arguments and as a batch line.
struct Deal
{
    DealKind kind;
    std::vector<std::pair<std::string, std::string>> inputs; // "true": a flag

    std::string args() const
    {
        std::string text(DealCommand(kind));
        for (const auto& [key, value] : inputs) {
            text += " --" + key + (value == "true" ? "" : " " + value);
        }
        return text;
    }
    std::string line() const
    {
        Json json = {{"command", std::string(DealCommand(kind))}};
        for (const auto& [key, value] : inputs) {
            if (value == "true") {
                json[key] = true;
            } else {
                json[key] = value;
            }
        }
        return json.dump() + "\n";
    }
};

// The keys of the manual page's list under a deal command's heading, as "key: commands".
std::map<std::string, std::set<std::string>> ManualKeys()
{
    const std::string manual = ReadWhole(QUORVEX_CLI_MANUAL);
    const std::size_t start = manual.find(".SH DEAL KEYS");
    const std::size_t end = manual.find("\n.SH ", start + 1);
    std::istringstream section(manual.substr(start, end - start));
    std::map<std::string, std::set<std::string>> keys;
    std::string key;
    for (std::string line; std::getline(section, line);) {
        std::string plain;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line.compare(i, 2, "\\-") == 0) {
                ++i;
            }
            plain += line[i];
        }
        if (plain.starts_with(".B ")) {
            key = plain.substr(3);
        } else if (!key.empty() && plain.starts_with("(")) {
            // "(lease, lease implied) The lessor's bank fee"
            std::istringstream commands(plain.substr(1, plain.find(')') - 1));
            for (std::string command; std::getline(commands, command, ',');) {
                keys[key].insert(command.substr(command.find_first_not_of(' ')));
            }
            key.clear();
        }
    }
    return keys;
}

TEST(DealVocabulary, EveryKeyIsAnOptionInTheManualAndTheCompletions)
{
    const std::map<std::string, std::set<std::string>> manual = ManualKeys();
    const std::string bash = ReadWhole(std::string(QUORVEX_CLI_COMPLETIONS) + "/quorvex-cli");
    std::map<std::string, std::set<std::string>> vocabulary;
    for (const DealKind kind : kKinds) {
        const std::string command(DealCommand(kind));
        const std::string help = RunCliProcess(Words(command + " --help")).out;
        // The command's case in the bash completion, and the options it offers.
        const std::size_t block = bash.find("'" + command + "')");
        ASSERT_NE(block, std::string::npos) << command;
        const std::size_t words = bash.find("options='", block);
        ASSERT_NE(words, std::string::npos) << command;
        std::string completed = bash.substr(words, bash.find('\n', words) - words) + " ";
        std::replace(completed.begin(), completed.end(), '\'', ' ');
        for (const DealKey& key : DealKeys()) {
            if (!Takes(key, kind)) {
                continue;
            }
            const std::string option = "--" + std::string(key.name);
            const std::size_t named = help.find("  " + option);
            ASSERT_NE(named, std::string::npos) << command << option;
            EXPECT_TRUE(std::string(" \n").find(help[named + 2 + option.size()]) !=
                        std::string::npos)
                << command << option;
            EXPECT_NE(help.find(std::string(key.meaning).substr(0, 20)), std::string::npos)
                << command << option;
            EXPECT_NE(completed.find(" " + option + " "), std::string::npos) << command << option;
            vocabulary[std::string(key.name)].insert(command);
        }
    }
    EXPECT_EQ(manual, vocabulary);
}

// A flag of one line is not a flag of the next: each line's document is the one its
// command gives on its own, through the request or through the option parser.
TEST(BatchLines, NothingCarriesOverToTheNextLine)
{
    const std::string lease = "\"msrp\": 30000, \"cap-cost\": 27000, \"down\": 2000, "
                              "\"residual\": 17100, \"term\": 36, \"money-factor\": 0.0025, "
                              "\"acquisition-fee\": 895, \"tax-rate\": 6";
    const std::string leaseArgs = "--msrp 30000 --cap-cost 27000 --down 2000 --residual 17100 "
                                  "--term 36 --money-factor 0.0025 --acquisition-fee 895 "
                                  "--tax-rate 6";
    const std::string loan = "\"price\": 30000, \"years\": 5, \"fees\": 500, \"tax-rate\": 6";
    const std::string loanArgs = "--price 30000 --years 5 --fees 500 --tax-rate 6";
    const struct
    {
        const char* name;
        std::string first;
        std::string second;
        std::string secondAlone;
    } cases[] = {
        {"lease fees capitalized and taxed",
         "{\"command\": \"lease\", " + lease + ", \"capitalize-fees\": true, \"tax-fees\": true}",
         "{\"command\": \"lease\", " + lease + "}", "lease " + leaseArgs},
        {"lease starting later",
         "{\"command\": \"lease\", " + lease + ", \"no-first-payment-at-signing\": true}",
         "{\"command\": \"lease\", " + lease + "}", "lease " + leaseArgs},
        {"loan fees and tax paid",
         "{\"command\": \"loan payment\", " + loan +
             ", \"rate\": 5.9, \"fees-paid\": true, \"tax-paid\": true}",
         "{\"command\": \"loan payment\", " + loan + ", \"rate\": 5.9}",
         "loan payment " + loanArgs + " --rate 5.9"},
        {"loan implied, through the parser",
         "{\"command\": \"loan implied\", " + loan + ", \"payment\": 650, \"fees-paid\": true}",
         "{\"command\": \"loan implied\", " + loan + ", \"payment\": 650}",
         "loan implied " + loanArgs + " --payment 650"},
        {"compare, through the parser",
         "{\"command\": \"compare\", " + lease +
             ", \"capitalize-fees\": true, \"tax-fees\": true, \"loan-rate\": 5, "
             "\"loan-months\": 60}",
         "{\"command\": \"compare\", " + lease + ", \"loan-rate\": 5, \"loan-months\": 60}",
         "compare " + leaseArgs + " --loan-rate 5 --loan-months 60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Json> results = BatchResults(c.first + "\n" + c.second + "\n");
        ASSERT_EQ(results.size(), 2u);
        EXPECT_FALSE(results[0].contains("error")) << results[0];
        EXPECT_NE(results[0], results[1]);
        EXPECT_EQ(results[1], AloneAsLine(c.secondAlone, 2));
    }
}

// Deals of every kind, each using several inputs of the whole deal, drawn from a seed.
std::vector<Deal> SeededDeals(unsigned seed, int count)
{
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    const auto chance = [&] { return std::uniform_int_distribution<int>(0, 1)(random) == 1; };
    std::vector<Deal> deals;
    for (int i = 0; i < count; ++i) {
        Deal deal{kKinds[i % 3], {}};
        auto& in = deal.inputs;
        if (deal.kind == DealKind::Loan) {
            in = {{"price", pick(15000, 45000)},
                  {"down", pick(0, 5000)},
                  {"months", pick(24, 84)},
                  {"rate", pick(1, 9) + "." + pick(0, 9)}};
            if (chance()) {
                in.insert(in.end(), {{"fees", pick(100, 900)}, {"tax-rate", "6.25"}});
            }
            if (chance()) {
                in.insert(in.end(),
                          {{"trade-in-value", pick(4000, 9000)}, {"trade-in-owed", pick(0, 6000)}});
            }
            if (chance()) {
                in.insert(in.end(), {{"extra", pick(10, 90)}, {"lump", "500"}, {"at-month", "6"}});
            }
        } else {
            const int msrp = std::stoi(pick(25000, 50000));
            in = {{"msrp", std::to_string(msrp)},
                  {"cap-cost", std::to_string(msrp - std::stoi(pick(500, 3000)))},
                  {"down", pick(0, 3000)},
                  {"term", chance() ? "36" : "39"},
                  {"residual-pct", pick(50, 62)}};
            if (deal.kind == DealKind::Lease) {
                in.emplace_back("money-factor", "0.00" + pick(150, 290));
            } else {
                in.emplace_back("payment", pick(420, 700));
            }
            if (chance()) {
                in.insert(in.end(), {{"acquisition-fee", "695"}, {"doc-fee", pick(50, 300)}});
                if (chance()) {
                    in.emplace_back("capitalize-fees", "true");
                }
            }
            if (chance()) {
                in.insert(in.end(),
                          {{"tax-rate", "7.25"}, {"tax-method", chance() ? "monthly" : "upfront"}});
            }
            if (chance()) {
                in.insert(in.end(), {{"miles-per-year", "15000"},
                                     {"allowed-miles-per-year", "12000"},
                                     {"excess-rate", "0.25"}});
            }
        }
        deals.push_back(std::move(deal));
    }
    return deals;
}

TEST(BatchLines, SeededDealsInAnyOrderAreEachDealsOwn)
{
    std::vector<Deal> deals = SeededDeals(25, 30);
    std::shuffle(deals.begin(), deals.end(), std::mt19937(7));
    std::string lines;
    for (const Deal& deal : deals) {
        lines += deal.line();
    }
    const std::vector<Json> results = BatchResults(lines);
    ASSERT_EQ(results.size(), deals.size());
    for (std::size_t i = 0; i < deals.size(); ++i) {
        EXPECT_EQ(results[i], AloneAsLine(deals[i].args(), static_cast<int>(i) + 1))
            << deals[i].args();
    }
}

// A slip typed into an option or a batch line's text: the same refusal (exit 2, the option
// named) or the same warning.
struct Slip
{
    const char* name;
    Deal deal;
    std::string key;
    std::string text;
    std::string refusal; // empty: a warning
    std::string warning = {};
};

const Deal kLeaseDeal{DealKind::Lease,
                      {{"msrp", "30000"},
                       {"cap-cost", "27000"},
                       {"down", "2000"},
                       {"term", "36"},
                       {"residual", "17100"}}};
const Deal kLoanDeal{DealKind::Loan, {{"price", "25000"}, {"down", "5000"}, {"rate", "6.5"}}};

Deal With(Deal deal, std::vector<std::pair<std::string, std::string>> more)
{
    deal.inputs.insert(deal.inputs.end(), more.begin(), more.end());
    return deal;
}

TEST(DealSlips, RefusedOrWarnedAlikeAsOptionsAndBatchLines)
{
    const Deal lease = With(kLeaseDeal, {{"money-factor", "0.0025"}});
    const Slip slips[] = {
        {"decimal comma", With(lease, {}), "tax-rate", "6,5",
         "'6,5': use '.' for the decimal point: 6.5"},
        {"decimal comma in a money factor", kLeaseDeal, "money-factor", "0,00215",
         "'0,00215': use '.' for the decimal point: 0.00215"},
        {"rate as a money factor", kLeaseDeal, "money-factor", "2.15", "",
         "money-factor-looks-like-rate"},
        {"fraction of a year", kLoanDeal, "years", "5.5", "", "fractional-count"},
        {"fraction of a count", With(lease, {{"deposit-reduction", "0.0001"}}), "deposits", "2.5",
         "'2.5' is not a whole number: give a count, such as 2"},
        {"negative amount", lease, "rebates", "-3", "", "negative"},
        {"an exponent", lease, "rebates", "1e9", "'1e9' is not a valid floating point value."},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.name);
        const Deal deal = With(slip.deal, {{slip.key, slip.text}});
        const CliResult option = RunCliProcess(Words(deal.args() + " --format json"));
        const std::vector<Json> line = BatchResults(deal.line());
        ASSERT_EQ(line.size(), 1u);
        const Json alone = ParseJson(option.out);
        if (!slip.refusal.empty()) {
            EXPECT_EQ(option.exitCode, 2) << option.err;
            EXPECT_EQ(alone["error"], slip.refusal);
            EXPECT_EQ(line[0]["error"], "--" + slip.key + ": " + slip.refusal);
            EXPECT_EQ(line[0]["exit"], 2);
            continue;
        }
        EXPECT_EQ(option.exitCode, 0) << option.err;
        ASSERT_FALSE(alone["warnings"].empty()) << option.out;
        EXPECT_EQ(alone["warnings"][0]["id"], slip.warning);
        EXPECT_EQ(line[0]["warnings"], alone["warnings"]);
    }
    // A required field left empty is one not given: the window's refusal, exit 1.
    const CliResult option = RunCliProcess({"lease", "--msrp", "", "--cap-cost", "27000", "--term",
                                            "36", "--money-factor", "0.0025", "--format", "json"});
    EXPECT_EQ(option.exitCode, 1);
    EXPECT_EQ(ParseJson(option.out)["error"], "You must enter a value for MSRP");
    const std::vector<Json> line =
        BatchResults("{\"command\": \"lease\", \"msrp\": \"\", \"cap-cost\": 27000, \"term\": 36, "
                     "\"money-factor\": 0.0025}\n");
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0]["error"], "You must enter a value for MSRP");
    EXPECT_EQ(line[0]["exit"], 1);
}

// The deals of a book the window saved, each offer's "deal", run as they stand.
TEST(BatchLines, ABooksDealsRunAsTheyStand)
{
    const Json book = ParseJson(ReadWhole(QUORVEX_WHOLE_DEAL_BOOK));
    ASSERT_TRUE(book.contains("offers"));
    std::string lines;
    for (const Json& offer : book["offers"]) {
        lines += offer["deal"].dump() + "\n";
    }
    const std::vector<Json> results = BatchResults(lines);
    ASSERT_EQ(results.size(), book["offers"].size());
    for (const Json& result : results) {
        EXPECT_FALSE(result.contains("error")) << result;
    }
}

// Every key of each kind set at once (the two ways of giving a trade-in and a loan's length
// on lines of their own): read without an error line.
TEST(BatchLines, EveryKeySetIsRead)
{
    const std::map<std::string, std::string> values = {{"msrp", "36000"},
                                                       {"cap-cost", "32000"},
                                                       {"price", "32000"},
                                                       {"down", "1500"},
                                                       {"trade-in", "1000"},
                                                       {"rebates", "500"},
                                                       {"term", "36"},
                                                       {"years", "5"},
                                                       {"months", "60"},
                                                       {"residual", "19800"},
                                                       {"residual-pct", "55"},
                                                       {"money-factor", "0.00215"},
                                                       {"rate", "5.9"},
                                                       {"payment", "640"},
                                                       {"fees", "450"},
                                                       {"tax-rate", "7.25"},
                                                       {"tax-method", "upfront"},
                                                       {"acquisition-fee", "695"},
                                                       {"doc-fee", "85"},
                                                       {"disposition-fee", "395"},
                                                       {"trade-in-value", "9000"},
                                                       {"trade-in-owed", "4000"},
                                                       {"deposits", "3"},
                                                       {"deposit-reduction", "0.00007"},
                                                       {"deposit-rounding", "25"},
                                                       {"miles-per-year", "15000"},
                                                       {"allowed-miles-per-year", "12000"},
                                                       {"excess-rate", "0.25"},
                                                       {"extra", "50"},
                                                       {"lump", "1000"},
                                                       {"at-month", "6"},
                                                       {"horizon-months", "36"},
                                                       {"resale-value", "20500"},
                                                       {"loan-rate", "4.9"},
                                                       {"loan-months", "60"},
                                                       {"loan-down", "2000"},
                                                       {"due-at-signing", "3999"},
                                                       {"cash-rate", "2"}};
    // Buy rates differ by kind: a money factor for a lease, an APR for a loan.
    const std::map<DealKind, std::string> buyRates = {{DealKind::LeaseImplied, "0.0018"},
                                                      {DealKind::Loan, "4.9"}};
    // The cash down is given, or worked out from the amount due at signing.
    const std::set<std::string> leftOut[] = {
        {"trade-in-value", "trade-in-owed", "months", "due-at-signing"},
        {"trade-in", "years", "down"}};
    std::string lines;
    for (const DealKind kind : kKinds) {
        for (const std::set<std::string>& out : leftOut) {
            Json json = {{"command", std::string(DealCommand(kind))}};
            for (const DealKey& key : DealKeys()) {
                const std::string name(key.name);
                if (!Takes(key, kind) || out.contains(name)) {
                    continue;
                }
                if (key.kind == quorvex::ValueKind::Flag) {
                    json[name] = true;
                } else if (name == "buy-rate") {
                    json[name] = buyRates.at(kind);
                } else {
                    ASSERT_TRUE(values.contains(name)) << name;
                    json[name] = values.at(name);
                }
            }
            lines += json.dump() + "\n";
        }
    }
    const std::vector<Json> results = BatchResults(lines);
    ASSERT_EQ(results.size(), 6u);
    for (const Json& result : results) {
        EXPECT_FALSE(result.contains("error")) << result;
    }
}

Json RunJson(const std::string& args)
{
    const CliResult run = RunCliProcess(Words(args + " --format json"));
    EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
    return ParseJson(run.out);
}

// A deal command given the inputs of another command's figures gives the same figures: each
// takes the whole deal of its kind.
TEST(DealCommands, EachTakesTheWholeDealOfItsKind)
{
    const std::string lease = "--msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                              "--residual 17100";
    const struct
    {
        const char* name;
        std::string deal;
        std::string other;
        // Keys of the deal command's json and the other command's that hold the same figure.
        std::vector<std::pair<std::string, std::string>> same;
    } cases[] = {
        {"a quoted loan payment's APR and markup",
         "loan payment --price 20000 --down 1000 --years 5 --payment 400 --buy-rate 5",
         "loan implied --price 20000 --down 1000 --years 5 --payment 400 --buy-rate 5",
         {{"apr", "apr"},
          {"buyRate", "buyRate"},
          {"buyRatePayment", "buyRatePayment"},
          {"markupRate", "markupRate"},
          {"markupCost", "markupCost"},
          {"annualRate", "apr"}}},
        {"a loan's payoff with extra payments",
         "loan payment --price 12000 --years 3 --rate 7 --extra 25 --lump 1500 --at-month 10",
         "loan schedule --price 12000 --years 3 --rate 7 --extra 25 --lump 1500 --at-month 10",
         {{"payoffMonth", "payoffMonth"},
          {"monthsSaved", "monthsSaved"},
          {"interestSaved", "interestSaved"},
          {"lumpSum", "lumpSum"},
          {"extraMonthly", "extraMonthly"}}},
        {"lease or buy with the leased vehicle's loan",
         "lease " + lease +
             " --money-factor 0.0025 --loan-rate 5 --loan-months 60 --loan-down 3000 "
             "--horizon-months 24 --resale-value 21000",
         "compare " + lease +
             " --money-factor 0.0025 --loan-rate 5 --loan-months 60 --loan-down 3000 "
             "--horizon-months 24 --resale-value 21000",
         {{"horizonMonths", "horizonMonths"},
          {"resaleValue", "resaleValue"},
          {"leasingCost", "leasingCost"},
          {"loanMonthlyPayment", "monthlyPayment"},
          {"buyingCost", "buyingCost"},
          {"difference", "difference"},
          {"cheaper", "cheaper"},
          {"breakEvenResaleValue", "breakEvenResaleValue"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json deal = RunJson(c.deal);
        const Json other = RunJson(c.other);
        for (const auto& [dealKey, otherKey] : c.same) {
            ASSERT_TRUE(deal.contains(dealKey)) << dealKey;
            EXPECT_EQ(deal[dealKey], other[otherKey]) << dealKey;
        }
    }
}

// lease implied's whole deal is lease's at the money factor the quote implies.
TEST(DealCommands, LeaseImpliedWholeDealIsTheLeasesAtItsMoneyFactor)
{
    const std::string deal = "--msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                             "--residual 17100 --acquisition-fee 695 --doc-fee 85 "
                             "--disposition-fee 395 --tax-rate 6 --tax-method upfront "
                             "--trade-in-value 8000 --trade-in-owed 5000 --miles-per-year 15000 "
                             "--allowed-miles-per-year 12000 --excess-rate 0.25";
    const Json implied = RunJson("lease implied " + deal + " --payment 420");
    const Json lease =
        RunJson("lease " + deal + " --money-factor " + implied["impliedMoneyFactor"].dump());
    EXPECT_EQ(implied["dealPayment"], lease["leasePayment"]);
    for (const char* key : {"dueAtSigning", "taxDueAtSigning", "tradeInEquity", "mileageCharge",
                            "totalLeaseCost", "effectiveMonthlyCost"}) {
        ASSERT_TRUE(implied.contains(key)) << key;
        EXPECT_EQ(implied[key], lease[key]) << key;
    }
    // Without any of its inputs the quote's report is as it always was.
    const Json bare = RunJson("lease implied --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                              "--residual 17100 --payment 420");
    EXPECT_FALSE(bare.contains("dealPayment"));
}

// lease implied sets its lease against buying the vehicle as lease does the same lease: at
// the money factor the quote implies.
TEST(DealCommands, LeaseImpliedLeaseOrBuyIsTheLeasesAtItsMoneyFactor)
{
    const std::string deal = "--msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                             "--residual 17100 --acquisition-fee 695";
    const std::string purchase = " --loan-rate 5 --loan-months 60 --cash-rate 3";
    const Json implied = RunJson("lease implied " + deal + " --payment 420" + purchase);
    const Json lease = RunJson("lease " + deal + " --money-factor " +
                               implied["impliedMoneyFactor"].dump() + purchase);
    for (const char* key :
         {"horizonMonths", "leasingCost", "loanMonthlyPayment", "buyingCost", "leasingCashCost",
          "buyingCashCost", "difference", "cheaper", "breakEvenResaleValue", "turningLoanRate"}) {
        ASSERT_TRUE(implied.contains(key)) << key;
        EXPECT_EQ(implied[key], lease[key]) << key;
    }
}

// A loan's deal option given as 0 changes no figure and no row.
TEST(DealCommands, ALoanOptionGivenAsZeroChangesNothing)
{
    const std::string loan = "loan payment --price 20000 --down 2000 --years 5 --rate 6.5";
    for (const char* zero : {" --fees 0", " --tax-rate 0", " --trade-in-value 0",
                             " --trade-in-value 0 --trade-in-owed 0", " --extra 0",
                             " --fees 0 --fees-paid --tax-rate 0 --tax-paid"}) {
        for (const char* format : {"text", "json", "csv"}) {
            const std::string plain = loan + " --format " + format;
            std::string given = loan;
            given += zero;
            given += std::string(" --format ") + format;
            EXPECT_EQ(RunCliProcess(Words(given)).out, RunCliProcess(Words(plain)).out) << given;
        }
    }
}

TEST(DealCommands, LeaseOrBuyNeedsTheLoansRateAndLength)
{
    const std::string lease = "lease --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                              "--residual 17100 --money-factor 0.0025";
    for (const char* half : {" --loan-rate 5", " --loan-months 60"}) {
        const CliResult run = RunCliProcess(Words(lease + half));
        EXPECT_EQ(run.exitCode, 1) << half;
        EXPECT_EQ(run.err,
                  "error: Enter the loan's annual rate and length to buy the leased vehicle.\n");
    }
    // The months compared and the resale value alone belong to a comparison with another
    // offer: the lease is shown as it is.
    EXPECT_EQ(RunJson(lease + " --horizon-months 24 --resale-value 21000"), RunJson(lease));
}

} // namespace
