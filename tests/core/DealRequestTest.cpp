#include "CaseName.h"

#include "core/Cents.h"
#include "core/DealReading.h"
#include "core/DealRequest.h"
#include "core/DealResult.h"
#include "core/FlatDealRequest.h"
#include "core/Plausibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {
namespace {

const NumSeparators kC{};
const NumSeparators kGerman{U',', U'.'};

DealRequest Request(DealKind kind, const std::vector<std::pair<std::string, std::string>>& values)
{
    DealRequest request;
    request.kind = kind;
    for (const auto& [key, text] : values) {
        EXPECT_TRUE(request.set(key, text)) << key;
    }
    return request;
}

std::vector<std::string> Ids(const DealReading& reading)
{
    std::vector<std::string> ids;
    for (const PlausibilityWarning& warning : reading.warnings) {
        ids.emplace_back(PlausibilityId(warning.rule));
    }
    return ids;
}

TEST(DealVocabulary, EachKeyOnceForEachKindWithItsWords)
{
    for (const DealKind kind : {DealKind::Lease, DealKind::LeaseImplied, DealKind::Loan}) {
        std::set<std::string_view> names;
        for (const DealKey& key : DealKeys()) {
            if (Takes(key, kind)) {
                EXPECT_TRUE(names.insert(key.name).second) << key.name;
            }
        }
    }
    for (const DealKey& key : DealKeys()) {
        EXPECT_FALSE(key.caption.empty()) << key.name;
        EXPECT_FALSE(key.meaning.empty()) << key.name;
        EXPECT_NE(key.kinds, 0) << key.name;
        EXPECT_EQ(key.kind == ValueKind::Choice, !key.choices.empty()) << key.name;
        for (const DealKind kind : {DealKind::Lease, DealKind::LeaseImplied, DealKind::Loan}) {
            if (Takes(key, kind)) {
                EXPECT_EQ(FindDealKey(key.name, kind), &key) << key.name;
            }
        }
    }
    // A lease's buy rate is a money factor, a loan's an APR.
    EXPECT_EQ(FindDealKey("buy-rate", DealKind::LeaseImplied)->kind, ValueKind::MoneyFactor);
    EXPECT_EQ(FindDealKey("buy-rate", DealKind::Loan)->kind, ValueKind::Percent);
    EXPECT_EQ(FindDealKey("money-factor", DealKind::Loan), nullptr);
}

TEST(DealRequestJson, ReadsWhatABookWritesWithTheCommandAnywhere)
{
    // Keys sorted, as Qt writes an object: the command is not first.
    const DealRequestReading read = ReadDealRequestJson(
        R"({"acquisition-fee": 895, "cap-cost": "27,000", "capitalize-fees": true,
            "command": "lease", "money-factor": 0.00215, "tax-fees": false,
            "tax-method": "upfront", "term": 36})");
    ASSERT_EQ(read.error, "");
    const DealRequest& r = read.request;
    EXPECT_EQ(r.kind, DealKind::Lease);
    EXPECT_EQ(*r.text("acquisition-fee"), "895");
    EXPECT_EQ(*r.text("cap-cost"), "27,000");
    EXPECT_EQ(*r.text("money-factor"), "0.00215");
    EXPECT_TRUE(r.flag("capitalize-fees"));
    EXPECT_FALSE(r.given("tax-fees")); // false is a flag not given
    EXPECT_EQ(*r.text("tax-method"), "upfront");
    EXPECT_TRUE(r.unknownKeys.empty());
}

TEST(DealRequestJson, WriteThenReadGivesTheSameRequestUnknownMembersKept)
{
    const DealRequestReading first = ReadDealRequestJson(
        R"({"command": "loan payment", "price": 20101.50, "months": 60, "rate": "6.5",
            "fees-paid": true, "later": {"nested": [1, {"a": null}]}, "note": "x"})");
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(first.request.unknownKeys, (std::vector<std::string>{"later", "note"}));
    const std::string written = WriteDealRequestJson(first.request);
    EXPECT_EQ(written, R"({"command":"loan payment","price":20101.50,"months":60,"rate":6.5,)"
                       R"("fees-paid":true,"later":{"nested":[1,{"a":null}]},"note":"x"})");
    const DealRequestReading second = ReadDealRequestJson(written);
    ASSERT_EQ(second.error, "");
    EXPECT_EQ(second.request.values, first.request.values);
    EXPECT_EQ(second.request.unknownJson, first.request.unknownJson);
}

struct JsonCase
{
    const char* name;
    const char* json;
    const char* error; // a part of it; empty: read
};

class DealRequestJsonErrors : public testing::TestWithParam<JsonCase>
{
};

TEST_P(DealRequestJsonErrors, NamesWhatIsWrong)
{
    const DealRequestReading read = ReadDealRequestJson(GetParam().json);
    if (*GetParam().error == '\0') {
        EXPECT_EQ(read.error, "");
    } else {
        EXPECT_NE(read.error.find(GetParam().error), std::string::npos) << read.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DealRequestJsonErrors,
    testing::Values(JsonCase{"notJson", "{", "cannot be parsed"},
                    JsonCase{"array", "[1]", "not a JSON object"},
                    JsonCase{"noCommand", R"({"msrp": 1})", "\"command\""},
                    JsonCase{"otherCommand", R"({"command": "loan schedule"})", "none of"},
                    JsonCase{"spacedCommand", R"({"command": " lease   implied "})", ""},
                    JsonCase{"flagAsText", R"({"command": "lease", "tax-fees": "yes"})",
                             "'tax-fees' must be true or false"},
                    JsonCase{"numberAsFlag", R"({"command": "lease", "msrp": true})",
                             "'msrp' must be a number or a text"},
                    JsonCase{"nestedKnown", R"({"command": "lease", "msrp": [1]})",
                             "'msrp' must be a number or a text"},
                    JsonCase{"nullKnown", R"({"command": "lease", "term": null})", "'term'"},
                    JsonCase{"choiceAsNumber", R"({"command": "lease", "tax-method": 1})",
                             "'tax-method' must be a text"}),
    test::CaseName{});

TEST(DealRequestJson, NumbersWithAnExponentAsPlainDecimals)
{
    const DealRequestReading read =
        ReadDealRequestJson(R"({"command": "lease", "msrp": 3e4, "deposit-reduction": 1e-05})");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(*read.request.text("msrp"), "30000");
    EXPECT_EQ(*read.request.text("deposit-reduction"), "0.00001");
}

// A batch line read in one pass is the request the full reader gives; whatever that pass
// cannot be sure of (nesting, escapes, exponents, "-0", unknown keys, errors) it leaves.
TEST(DealRequestJson, FlatLinesReadAsTheFullReaderReadsThem)
{
    const struct
    {
        const char* json;
        bool flat;
    } cases[] = {
        {R"({"command": "lease", "msrp": 30000, "money-factor": 0.0025, "term": "36"})", true},
        {"\t{\"msrp\":1,\r\n\"command\":\"lease   implied\",\"payment\":-12.50}  ", true},
        {R"({"command": "lease", "capitalize-fees": true, "tax-fees": false, "tax-method": "upfront"})",
         true},
        {R"({"command": "loan payment", "price": 1, "price": 2, "years": 5})", true},
        {R"({"command": "lease", "msrp": 3e4})", false},
        {R"({"command": "lease", "msrp": -0})", false},
        {R"({"command": "lease", "msrp": 007})", false},
        {R"({"command": "lease", "dealer": "Bob's"})", false},
        {R"({"command": "lease", "msrp": "30\u0030"})", false},
        {R"({"command": "lease", "msrp": "30 000 €"})", false},
        {R"({"command": "lease", "msrp": null})", false},
        {R"({"command": "lease", "msrp": true})", false},
        {R"({"command": "lease", "capitalize-fees": 1})", false},
        {R"({"command": "lease", "extra": {"a": [1]}})", false},
        {R"({"command": "lease", "command": "loan payment"})", false},
        {R"({"command": "lease", "msrp": 1,})", false},
        {R"({"command": "lease", "msrp": 1} x)", false},
        {R"({"command": "loan"})", false},
        {R"({"msrp": 1})", false},
        {"{}", false},
        {"[]", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        DealRequest flat;
        ASSERT_EQ(ReadFlatDealRequestJson(c.json, flat), c.flat);
        const DealRequestReading full = ReadDealRequestJsonFully(c.json);
        const DealRequestReading read = ReadDealRequestJson(c.json);
        EXPECT_EQ(read.error, full.error);
        EXPECT_EQ(read.request.values, full.request.values);
        EXPECT_EQ(read.request.unknownJson, full.request.unknownJson);
        if (c.flat) {
            EXPECT_EQ(full.error, "");
            EXPECT_EQ(flat.kind, full.request.kind);
            EXPECT_EQ(flat.values, full.request.values);
            EXPECT_EQ(flat.unknownJson, full.request.unknownJson);
            EXPECT_EQ(flat.unknownKeys, full.request.unknownKeys);
        }
    }
}

// The same slip refused or warned of whichever separators the front end reads with.
struct SlipCase
{
    const char* name;
    DealKind kind;
    const char* key;
    const char* text;
    NumSeparators seps;
    const char* refusal; // a part of it, or empty
    const char* warning; // an id, or empty
};

class DealSlips : public testing::TestWithParam<SlipCase>
{
};

TEST_P(DealSlips, RefusedOrWarnedOf)
{
    const SlipCase& c = GetParam();
    const DealRequest request = Request(c.kind, {{c.key, c.text}});
    const DealReading reading = ReadDeal(request, {c.seps});
    if (*c.refusal != '\0') {
        ASSERT_EQ(reading.refusals.size(), 1U);
        EXPECT_EQ(reading.refusals[0].key, c.key);
        EXPECT_NE(reading.refusals[0].message.find(c.refusal), std::string::npos)
            << reading.refusals[0].message;
    } else {
        EXPECT_TRUE(reading.read()) << reading.refusals[0].message;
    }
    const std::vector<std::string> ids = Ids(reading);
    if (*c.warning != '\0') {
        EXPECT_NE(std::find(ids.begin(), ids.end(), c.warning), ids.end());
    } else {
        EXPECT_TRUE(ids.empty()) << ids[0];
    }
}

constexpr DealKind kLease = DealKind::Lease;
constexpr DealKind kLoan = DealKind::Loan;

INSTANTIATE_TEST_SUITE_P(
    Cases, DealSlips,
    testing::Values(
        SlipCase{"decimalComma", kLease, "tax-rate", "6,5", kC,
                 "'6,5': use '.' for the decimal point: 6.5", ""},
        SlipCase{"decimalCommaFactor", kLease, "money-factor", "0,00215", kC,
                 "use '.' for the decimal point: 0.00215", ""},
        SlipCase{"decimalPointUnderGerman", kLease, "tax-rate", "6.5", kGerman,
                 "'6.5': use ',' for the decimal point: 6,5", ""},
        SlipCase{"groupedUnderGerman", kLease, "msrp", "30.000,50", kGerman, "", ""},
        SlipCase{"badGrouping", kLease, "msrp", "3,00,000", kC,
                 "and ',' only between groups of three digits: 300000", ""},
        SlipCase{"rateAsMoneyFactor", kLease, "money-factor", "2.15", kC, "",
                 "money-factor-looks-like-rate"},
        SlipCase{"fractionOfYears", kLoan, "years", "5.5", kC, "", "fractional-count"},
        SlipCase{"fractionOfDeposits", kLease, "deposits", "2.5", kC, "'2.5' is not a whole number",
                 ""},
        SlipCase{"negative", kLease, "down", "-3", kC, "", "negative"},
        SlipCase{"exponent", kLease, "msrp", "1e9", kC, "'1e9' is not a valid", ""},
        SlipCase{"longLease", kLease, "term", "72", kC, "", "lease-over-60-months"},
        SlipCase{"yearsAsMonths", kLoan, "years", "60", kC, "", "loan-over-96-months"},
        SlipCase{"monthsLong", kLoan, "months", "720", kC, "", "loan-over-96-months"},
        SlipCase{"yearsTypedAsMonths", kLoan, "months", "5", kC, "", "loan-under-12-months"},
        SlipCase{"shortLease", kLease, "term", "3", kC, "", "lease-under-12-months"},
        SlipCase{"taxAsFraction", kLoan, "tax-rate", "0.065", kC, "", "tax-rate-below-1-percent"},
        SlipCase{"taxWithoutPoint", kLease, "tax-rate", "65", kC, "", "tax-rate-above-30-percent"},
        SlipCase{"unknownTaxMethod", kLease, "tax-method", "weekly", kC,
                 "'weekly' is none of monthly, upfront and capitalized", ""}),
    test::CaseName{});

struct TogetherCase
{
    const char* name;
    DealKind kind;
    std::vector<std::pair<std::string, std::string>> values;
    const char* refusal; // a part of it
    const char* key;     // the one it is said of, the field a window marks
};

class DealTogether : public testing::TestWithParam<TogetherCase>
{
};

TEST_P(DealTogether, RefusedUntilAllAreGiven)
{
    const DealReading reading = ReadDeal(Request(GetParam().kind, GetParam().values), {kC});
    ASSERT_EQ(reading.refusals.size(), 1U);
    EXPECT_NE(reading.refusals[0].message.find(GetParam().refusal), std::string::npos)
        << reading.refusals[0].message;
    EXPECT_EQ(reading.refusals[0].key, GetParam().key);
    EXPECT_TRUE(reading.refusals[0].together);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DealTogether,
    testing::Values(
        TogetherCase{
            "mileage", kLease, {{"miles-per-year", "15000"}}, "together", "miles-per-year"},
        TogetherCase{
            "deposits", kLease, {{"deposits", "7"}}, "reduction per deposit", "deposit-reduction"},
        TogetherCase{"tradeInBoth",
                     kLease,
                     {{"trade-in", "1"}, {"trade-in-value", "2"}},
                     "not both",
                     "trade-in"},
        TogetherCase{
            "owedAlone", kLoan, {{"trade-in-owed", "2"}}, "trade-in's value", "trade-in-value"},
        TogetherCase{"lumpAlone", kLoan, {{"lump", "2000"}}, "together", "at-month"},
        TogetherCase{
            "yearsAndMonths", kLoan, {{"years", "5"}, {"months", "60"}}, "not both", "years"},
        TogetherCase{"includedTaxRate",
                     DealKind::LeaseImplied,
                     {{"payment-includes-tax", "true"}},
                     "sales tax rate",
                     "tax-rate"},
        TogetherCase{"downAndDueAtSigning",
                     DealKind::LeaseImplied,
                     {{"down", "1000"}, {"due-at-signing", "3000"}},
                     "Give the cash down or the amount due at signing, not both: the cash down "
                     "is worked out from the amount due.",
                     "due-at-signing"}),
    [](const testing::TestParamInfo<TogetherCase>& info) { return info.param.name; });

TEST(CalcDeal, LeaseAsTheWizardWorksItOut)
{
    // 30,000 MSRP, 27,000 agreed, 3,500 of reductions, 36 months at 57 %, 6 % as a rate.
    const DealReading reading = ReadDeal(Request(kLease, {{"msrp", "30000"},
                                                          {"cap-cost", "27000"},
                                                          {"down", "2000"},
                                                          {"trade-in", "1000"},
                                                          {"rebates", "500"},
                                                          {"term", "36"},
                                                          {"residual-pct", "57"},
                                                          {"rate", "6"}}),
                                         {kC});
    ASSERT_TRUE(reading.read());
    const DealResult result = CalcDeal(reading);
    ASSERT_TRUE(result.lease);
    EXPECT_EQ(FormatNumText(",##0.00", result.lease->steps.leasePayment, kC), "279.28");
    EXPECT_EQ(result.lease->whole.basePayment, 27928);
    EXPECT_EQ(result.lease->whole.capCostReduction, 350000);
}

TEST(CalcDeal, LoanByTheCalculatorsRuleAndBySchedule)
{
    const DealReading reading = ReadDeal(
        Request(kLoan, {{"price", "25000"}, {"down", "5000"}, {"years", "5"}, {"rate", "6.5"}}),
        {kC});
    const DealResult result = CalcDeal(reading);
    ASSERT_TRUE(result.loan);
    EXPECT_EQ(FormatNumText(",##0.00", result.loan->calculatorTotalCost, kC), "28,479.38");
    EXPECT_EQ(result.loan->deal.payment, 39132);
    // The schedule's last payment clears the balance: its sum is the total of payments.
    EXPECT_EQ(result.loan->deal.totalPayments, 2347943);
}

TEST(CalcDeal, StepsThatStayAndAMissingLengthAreTheRefusal)
{
    EXPECT_EQ(CalcDeal(ReadDeal(Request(kLease, {{"cap-cost", "1"}}), {kC})).leaseRefusal,
              LeaseNotice::MsrpMissing);
    EXPECT_EQ(
        CalcDeal(ReadDeal(Request(kLoan, {{"price", "20000"}, {"rate", "6"}}), {kC})).loanRefusal,
        LoanNotice::YearsMissing);
    EXPECT_TRUE(CalcDeal(ReadDeal(Request(DealKind::LeaseImplied, {{"msrp", "30000"},
                                                                   {"cap-cost", "27000"},
                                                                   {"term", "36"},
                                                                   {"residual", "18000"}}),
                                  {kC}))
                    .paymentMissing);
}

} // namespace
} // namespace quorvex
