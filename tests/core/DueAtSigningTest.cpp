// A lease quoted as dealers quote it, "$529 a month, $3,999 due at signing": the cash down
// that makes the payment and the amount due agree.

#include "core/DealRefused.h"
#include "core/DealResult.h"

#include <gtest/gtest.h>

#include <exception>
#include <random>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

DealResult Calc(const Values& values)
{
    DealRequest request;
    request.kind = DealKind::LeaseImplied;
    for (const auto& [key, text] : values) {
        EXPECT_TRUE(request.set(key, text)) << key;
    }
    const DealReading reading = ReadDeal(request, {NumSeparators{}});
    EXPECT_TRUE(reading.read()) << (reading.refusals.empty() ? "" : reading.refusals[0].message);
    DealResult result = CalcDeal(reading);
    // The core keeps a refusal with the result; here it is raised, to be told apart.
    if (result.fault) {
        std::rethrow_exception(result.fault);
    }
    return result;
}

std::string Money(std::int64_t cents)
{
    return std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
           std::to_string(cents % 10);
}

// What the dealer quotes as due at signing: every line, or all but the sales tax.
std::int64_t DueAsQuoted(const DueAtSigning& due, bool withTax)
{
    return withTax ? due.total : due.total - due.firstPaymentTax - due.feeTax - due.upfrontTax;
}

// 30,000 MSRP, 28,500 agreed, residual 58 %, 36 months, quoted 429 a month before tax with
// 2,000 down: the payment and fees are as any lease's. Due at signing 429 + 2,000 + 895
// acquisition fee = 3,324.00; quoted back with 3,324 due and no down, the down is 2,000.
TEST(DueAtSigning, GivesTheCashDownThatProducedIt)
{
    const Values lease{{"msrp", "30000"}, {"cap-cost", "28500"}, {"residual-pct", "58"},
                       {"term", "36"},    {"payment", "429"},    {"acquisition-fee", "895"}};
    Values withDown = lease;
    withDown.emplace_back("down", "2000");
    const DealResult quoted = Calc(withDown);
    ASSERT_TRUE(quoted.lease);
    EXPECT_EQ(quoted.lease->whole.dueAtSigning.total, 332400);
    Values byDue = lease;
    byDue.emplace_back("due-at-signing", "3324");
    const DealResult solved = Calc(byDue);
    ASSERT_TRUE(solved.lease);
    ASSERT_TRUE(solved.lease->cashDownFromDue);
    EXPECT_EQ(solved.lease->cashDownFromDue->cashDown, 200000);
    EXPECT_EQ(solved.lease->cashDownFromDue->leftOver, 0);
    // The same whole deal as the lease quoted with its down.
    EXPECT_EQ(solved.lease->whole.totalCost.total, quoted.lease->whole.totalCost.total);
    EXPECT_EQ(solved.lease->whole.monthlyPayment, quoted.lease->whole.monthlyPayment);
    EXPECT_EQ(solved.lease->whole.dueAtSigning.cashDown, 200000);
}

// Leases of many kinds, quoted with a random down: their payment and due at signing, given
// back, give that down to the cent.
TEST(DueAtSigning, RoundTripOverSeededLeases)
{
    std::mt19937_64 random(20260103);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::vector<std::string> methods{"monthly", "upfront", "capitalized"};
    int solvedCount = 0;
    for (int i = 0; i < 300; ++i) {
        const int msrp = pick(18000, 80000);
        const int capCost = msrp - pick(0, msrp / 10);
        const int term = pick(2, 5) * 12;
        Values lease{{"msrp", std::to_string(msrp)},
                     {"cap-cost", std::to_string(capCost)},
                     {"residual-pct", std::to_string(pick(40, 65))},
                     {"term", std::to_string(term)}};
        // A payment that covers the depreciation with some rent.
        const int payment = (capCost - msrp * 40 / 100) / term + pick(80, 400);
        lease.emplace_back("payment", std::to_string(payment) + "." + std::to_string(pick(10, 99)));
        if (pick(0, 1) == 1) {
            lease.emplace_back("tax-rate", std::to_string(pick(1, 10)) + ".25");
            lease.emplace_back("tax-method", methods[static_cast<std::size_t>(pick(0, 2))]);
            if (pick(0, 2) == 0) {
                lease.emplace_back("tax-reduction", "true");
            }
            if (pick(0, 2) == 0) {
                lease.emplace_back("payment-includes-tax", "true");
            }
        }
        if (pick(0, 1) == 1) {
            lease.emplace_back("acquisition-fee", std::to_string(pick(0, 1095)));
            lease.emplace_back("doc-fee", std::to_string(pick(0, 499)) + ".50");
            if (pick(0, 2) == 0) {
                lease.emplace_back("capitalize-fees", "true");
            }
            if (pick(0, 2) == 0) {
                lease.emplace_back("tax-fees", "true");
            }
        }
        if (pick(0, 3) == 0) {
            lease.emplace_back("deposits", std::to_string(pick(1, 7)));
            lease.emplace_back("deposit-reduction", "0.00007");
        }
        if (pick(0, 3) == 0) {
            lease.emplace_back("no-first-payment-at-signing", "true");
        }
        if (pick(0, 3) == 0) {
            lease.emplace_back("rebates", std::to_string(pick(0, 1500)));
        }
        const bool withTax = pick(0, 1) == 1;
        const std::int64_t down = pick(0, 1) == 1 ? pick(0, 600000) : 0;
        Values withDown = lease;
        withDown.emplace_back("down", Money(down));
        DealResult quoted;
        try {
            quoted = Calc(withDown);
        } catch (const EPaymentBelowDepreciation&) {
            continue; // a payment no lease of these terms has
        }
        if (!quoted.lease) {
            continue;
        }
        const std::int64_t due = DueAsQuoted(quoted.lease->whole.dueAtSigning, withTax);
        Values byDue = lease;
        byDue.emplace_back("due-at-signing", Money(due));
        if (withTax) {
            byDue.emplace_back("due-at-signing-includes-tax", "true");
        }
        SCOPED_TRACE("lease " + std::to_string(i) + ", down " + Money(down));
        const DealResult solved = Calc(byDue);
        ASSERT_TRUE(solved.lease);
        ASSERT_TRUE(solved.lease->cashDownFromDue);
        EXPECT_EQ(solved.lease->cashDownFromDue->cashDown, down);
        EXPECT_EQ(solved.lease->cashDownFromDue->leftOver, 0);
        EXPECT_EQ(solved.lease->whole.totalCost.total, quoted.lease->whole.totalCost.total);
        ++solvedCount;
    }
    // Most of the table are leases that exist: the round trip was not skipped wholesale.
    EXPECT_GT(solvedCount, 200);
}

struct Refusal
{
    const char* name;
    Values values;
    const char* message;
};

class DueAtSigningRefusal : public testing::TestWithParam<Refusal>
{
};

TEST_P(DueAtSigningRefusal, SaysWhy)
{
    Values values{{"msrp", "30000"},
                  {"cap-cost", "28500"},
                  {"residual-pct", "58"},
                  {"term", "36"},
                  {"payment", "429"}};
    values.insert(values.end(), GetParam().values.begin(), GetParam().values.end());
    try {
        Calc(values);
        ADD_FAILURE() << "not refused";
    } catch (const EDealRefused& refused) {
        EXPECT_STREQ(refused.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, DueAtSigningRefusal,
    testing::Values(
        Refusal{"less than the first payment",
                {{"due-at-signing", "400"}},
                "The amount due at signing, 400.00, is less than what is due with no cash down: "
                "429.00."},
        Refusal{"negative",
                {{"due-at-signing", "-1"}},
                "The amount due at signing cannot be negative."}),
    [](const testing::TestParamInfo<Refusal>& info) {
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A quote no down meets to the cent: with the reduction taxed at 7 %, a cent of down is
// 1.07 cents due with its tax, so some amounts fall between two downs; the larger down below the
// quote is taken and the cent left over said.
TEST(DueAtSigning, ACentNoDownMeetsIsLeftOver)
{
    const Values values{{"msrp", "30000"},         {"cap-cost", "28500"},
                        {"residual-pct", "58"},    {"term", "36"},
                        {"payment", "429"},        {"tax-rate", "7"},
                        {"tax-reduction", "true"}, {"due-at-signing-includes-tax", "true"}};
    std::int64_t leftOver = 0;
    for (int cents = 0; cents < 30 && leftOver == 0; ++cents) {
        Values byDue = values;
        byDue.emplace_back("due-at-signing", "3000." + std::to_string(10 + cents));
        const DealResult solved = Calc(byDue);
        ASSERT_TRUE(solved.lease && solved.lease->cashDownFromDue);
        const CashDownFromDue& c = *solved.lease->cashDownFromDue;
        leftOver = c.leftOver;
        EXPECT_GE(c.leftOver, 0);
        EXPECT_EQ(solved.lease->whole.dueAtSigning.total + c.leftOver, c.quoted);
    }
    EXPECT_EQ(leftOver, 1);
}

} // namespace
} // namespace quorvex
