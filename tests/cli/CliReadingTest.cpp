// Never a silent misreading: a comma that does not group digits in threes is refused under
// every locale, a text a decimal-comma locale reads otherwise is warned of, inputs that are
// most likely slips are warned of on standard error and in json, and the output's separators
// are never one character for both.

#include "CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using quorvex::test::CliLocale;
using quorvex::test::CliResult;
using quorvex::test::RunCliProcess;
using quorvex::test::Words;

namespace {

using Json = nlohmann::ordered_json;

struct NamedLocale
{
    const char* name;
    CliLocale locale;
    bool decimalComma;
};

const NamedLocale kLocales[] = {
    {"C", {"C.UTF-8", "", ""}, false},
    {"de_DE", {"de_DE.UTF-8", "", ""}, true},
    {"fr_FR", {"fr_FR.UTF-8", "", ""}, true},
    {"fr_FR.ISO-8859-1", {"fr_FR.ISO-8859-1", "", ""}, true},
};

const std::string kLease = "lease --msrp 30000 --cap-cost 27000 --down 2000 --term 36 "
                           "--residual 17100";
const std::string kLoan = "loan payment --price 25000 --down 5000 --years 5";

// A misreading refused: exit 2, the option and how to write the number.
struct RefusedCase
{
    const char* name;
    std::string args;
    std::string error;
};

class CommaRefused : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(CommaRefused, UnderEveryLocale)
{
    const RefusedCase& c = GetParam();
    for (const NamedLocale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const CliResult run = RunCliProcess(Words(c.args), locale.locale);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "error: " + c.error + "\n");
        const CliResult json = RunCliProcess(Words(c.args + " --format json"), locale.locale);
        EXPECT_EQ(json.exitCode, 2);
        EXPECT_EQ(Json::parse(json.out, nullptr, false)["schema"], 1) << json.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Misreadings, CommaRefused,
    testing::Values(
        RefusedCase{"rate_with_a_decimal_comma", kLoan + " --rate 6,5",
                    "--rate: '6,5': use '.' for the decimal point: 6.5"},
        RefusedCase{"money_factor_with_a_decimal_comma", kLease + " --money-factor 0,00185",
                    "--money-factor: '0,00185': use '.' for the decimal point: 0.00185"},
        RefusedCase{"german_price", "loan payment --price 38.500,00 --years 5 --rate 6",
                    "--price: '38.500,00': use '.' for the decimal point: 38500.00"},
        // The tool's own German text output, read back.
        RefusedCase{"german_output_read_back", "loan payment --price 28.479,38 --years 5 --rate 6",
                    "--price: '28.479,38': use '.' for the decimal point: 28479.38"},
        RefusedCase{"grouping_not_in_threes", "loan payment --price 1,00,000 --years 5 --rate 6",
                    "--price: '1,00,000': use '.' for the decimal point and ',' only between "
                    "groups of three digits: 100000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs that can be computed with but are most likely slips: the exit status is unchanged,
// the warning on standard error and in json's warnings.
struct WarnedCase
{
    const char* name;
    std::string args;
    std::string id;
    std::string text;
};

class Warned : public testing::TestWithParam<WarnedCase>
{
};

TEST_P(Warned, OnStandardErrorAndInJson)
{
    const WarnedCase& c = GetParam();
    for (const NamedLocale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const CliResult text = RunCliProcess(Words(c.args), locale.locale);
        EXPECT_EQ(text.exitCode, 0) << text.err;
        EXPECT_NE(text.err.find("warning: " + c.text + "\n"), std::string::npos) << text.err;
        const CliResult json = RunCliProcess(Words(c.args + " --format json"), locale.locale);
        EXPECT_EQ(json.exitCode, 0);
        const Json warnings = Json::parse(json.out, nullptr, false)["warnings"];
        EXPECT_NE(
            std::find(warnings.begin(), warnings.end(), Json({{"id", c.id}, {"text", c.text}})),
            warnings.end())
            << warnings.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slips, Warned,
    testing::Values(
        WarnedCase{"money_factor_typed_as_a_rate", kLease + " --money-factor 4.44",
                   "money-factor-looks-like-rate",
                   "--money-factor 4.44 looks like a rate; did you mean --rate 4.44?"},
        WarnedCase{"rate_typed_as_a_money_factor", kLease + " --rate 0.00185",
                   "rate-looks-like-money-factor",
                   "--rate 0.00185 is below 0.1 % and looks like a money factor; did you mean "
                   "--money-factor 0.00185?"},
        WarnedCase{"loan_rate_below_a_tenth_percent", kLoan + " --rate 0.05",
                   "rate-below-a-tenth-percent",
                   "--rate 0.05 is below 0.1 %; rates are in percent (6.5 for 6.5 %)"},
        WarnedCase{"buy_rate_typed_as_a_rate",
                   "lease implied --msrp 30000 --cap-cost 27000 --down 3500 --term 36 "
                   "--residual 17100 --payment 399 --buy-rate 3.6",
                   "buy-rate-looks-like-rate",
                   "--buy-rate 3.6 looks like a rate; the buy rate is a money factor (did you mean "
                   "--buy-rate 0.0015?)"},
        WarnedCase{"fractional_years", "loan payment --price 25000 --years 5.5 --rate 6",
                   "fractional-count",
                   "--years 5.5 is not a whole number; its fraction is dropped: 5"},
        WarnedCase{"fractional_term", kLease + " --term 36.5 --rate 6", "fractional-count",
                   "--term 36.5 is not a whole number; its fraction is dropped: 36"},
        WarnedCase{"negative_years", "loan afford --monthly 400 --years -1 --rate 7", "negative",
                   "--years -1 is negative"},
        WarnedCase{"negative_amount", kLease + " --rate 6 --rebates -500", "negative",
                   "--rebates -500 is negative"},
        WarnedCase{"down_payment_at_the_price",
                   "loan payment --price 1000 --down 1000 --years 1 --rate 12",
                   "down-at-or-above-price",
                   "--down 1000 is at or above --price 1000: nothing is left to finance"},
        WarnedCase{"residual_above_the_msrp", kLease + " --rate 6 --residual 45000",
                   "residual-above-msrp",
                   "--residual 45000 puts the residual value above --msrp 30000"},
        WarnedCase{"residual_percentage_above_100",
                   "lease --msrp 30000 --cap-cost 27000 --down 1 --term 36 --residual-pct 150 "
                   "--rate 6",
                   "residual-above-msrp",
                   "--residual-pct 150 puts the residual value above --msrp 30000"}),
    [](const auto& info) { return std::string(info.param.name); });

// "32.000" is thirty-two to us and thirty-two thousand to a reader of a decimal comma.
TEST(DecimalCommaLocale, AThousandsLookingPointIsWarnedOf)
{
    const std::string warning = "warning: --price 32.000 is read as 32: '.' is the decimal point "
                                "and ',' groups digits, whatever the locale\n";
    for (const NamedLocale& locale : kLocales) {
        SCOPED_TRACE(locale.name);
        const CliResult run =
            RunCliProcess(Words("loan payment --price 32.000 --years 5 --rate 6"), locale.locale);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err.find(warning) != std::string::npos, locale.decimalComma) << run.err;
    }
    // Written unambiguously, no warning.
    const CliResult plain = RunCliProcess(Words("loan payment --price 32000.00 --years 5 --rate 6"),
                                          kLocales[1].locale);
    EXPECT_EQ(plain.err, "");
}

// The output never uses one character for the decimal and the grouping separator.
TEST(OutputSeparators, NeverOneCharacterForBoth)
{
    const struct
    {
        const char* name;
        CliLocale locale;
        std::string totalCost;
    } cases[] = {
        {"C", {"C.UTF-8", "", ""}, "28,479.38"},
        {"de_DE", {"de_DE.UTF-8", "", ""}, "28.479,38"},
        {"fr_FR: its narrow no-break space", {"fr_FR.UTF-8", "", ""}, "28\u202F479,38"},
        // Its grouping has no byte in Latin-1, and its decimal comma cannot group too.
        {"fr_FR.ISO-8859-1: a space", {"fr_FR.ISO-8859-1", "", ""}, "28 479,38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult run = RunCliProcess(Words(kLoan + " --rate 6.5"), c.locale);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Total Cost         " + c.totalCost + "\n"), std::string::npos)
            << run.out;
    }
}

} // namespace
