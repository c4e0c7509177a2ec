// Properties of the deal calculations over many random deals, from a fixed seed so that a
// failure repeats: every figure is finite, every refusal or fault says so in the core's own
// words, every breakdown adds up to its total, and the cumulative series end at the costs.

#include "FaultText.h"
#include "core/DealRefused.h"
#include "core/LeaseOrBuy.h"
#include "core/LoanImplied.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace quorvex {
namespace {

class RandomDeals
{
public:
    explicit RandomDeals(std::uint64_t seed) : m_random(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool OneIn(int n) { return Int(1, n) == 1; }

    // Mostly ordinary amounts up to 10^digits with a few decimals; now and then zero, a
    // negative one, or one near the edge of the range of cents.
    Decimal Amount(int digits)
    {
        if (OneIn(40)) {
            return Decimal();
        }
        if (OneIn(200)) {
            return Decimal::Parse("92233720368547758");
        }
        std::string text = OneIn(60) ? "-" : "";
        text += std::to_string(Int(0, 9));
        for (int i = 1; i < Int(1, digits); ++i) {
            text += std::to_string(Int(0, 9));
        }
        const int decimals = Int(0, 3);
        if (decimals > 0) {
            text += '.';
            for (int i = 0; i < decimals; ++i) {
                text += std::to_string(Int(0, 9));
            }
        }
        return Decimal::Parse(text);
    }

    LeaseDealTerms Lease()
    {
        LeaseDealTerms t;
        t.capCost = Amount(6);
        t.cashDown = Amount(4);
        t.rebates = OneIn(3) ? Amount(4) : Decimal();
        if (OneIn(3)) {
            t.tradeInValue = Amount(5);
            t.tradeInOwed = Amount(5);
        }
        t.residualValue = Amount(5);
        t.moneyFactor = Decimal::FromInt(Int(0, 400)).Div(Decimal::FromInt(100000), 5);
        t.termMonths = OneIn(50) ? Int(-2, 0) : Int(1, 72);
        t.fees.acquisition = Amount(3);
        t.fees.doc = Amount(3);
        t.fees.disposition = Amount(3);
        t.fees.capitalize = OneIn(2);
        t.fees.taxed = OneIn(2);
        t.firstPaymentAtSigning = !OneIn(4);
        t.taxMethod = static_cast<TaxMethod>(Int(0, 2));
        t.taxRate = OneIn(4) ? Decimal() : Amount(1);
        t.taxReduction = OneIn(3);
        if (OneIn(3)) {
            t.deposits.count = Int(0, 10);
            t.deposits.reductionEach =
                Decimal::FromInt(Int(0, 10)).Div(Decimal::FromInt(100000), 5);
        }
        if (OneIn(3)) {
            t.mileage = MileageTerms{Amount(5), Amount(5),
                                     Decimal::FromInt(Int(0, 30)).Div(Decimal::FromInt(100), 2)};
        }
        return t;
    }

private:
    std::mt19937_64 m_random;
};

// Runs one calculation: a refusal must say something, a fault must be one of the core's
// three texts, anything else fails the test.
template <typename F> bool Runs(F&& run, const std::string& what)
{
    try {
        run();
        return true;
    } catch (const EDealRefused& e) {
        EXPECT_FALSE(std::string(e.what()).empty()) << what;
    } catch (const EPaymentBelowPrincipal& e) {
        EXPECT_FALSE(std::string(e.what()).empty()) << what;
    } catch (const EScheduleRefused& e) {
        EXPECT_FALSE(std::string(e.what()).empty()) << what;
    } catch (const EMathError& e) {
        const std::string text = e.what();
        EXPECT_TRUE(text == test::kInvalid || text == test::kZeroDivide || text == test::kOverflow)
            << what << ": " << text;
    }
    return false;
}

void ExpectLeaseAddsUp(const LeaseDealFigures& d, std::int32_t termMonths, int i)
{
    EXPECT_TRUE(std::isfinite(d.payment.leasePayment)) << i;
    EXPECT_TRUE(std::isfinite(d.payment.depreciationFee)) << i;
    EXPECT_TRUE(std::isfinite(d.payment.financeFee)) << i;
    std::int64_t due = 0;
    for (const MoneyLine& line : DueAtSigningLines(d.dueAtSigning)) {
        due += line.cents;
    }
    EXPECT_EQ(due, d.dueAtSigning.total) << i;
    std::int64_t cost = 0;
    for (const MoneyLine& line : TotalCostLines(d.totalCost)) {
        cost += line.cents;
    }
    EXPECT_EQ(cost, d.totalCost.total) << i;
    EXPECT_EQ(d.netCapCost, d.grossCapCost - d.capCostReduction) << i;
    EXPECT_EQ(d.monthlyPayment, d.basePayment + d.monthlyTax) << i;
    // The effective monthly cost is the total over the term to within half a cent a month.
    const std::int64_t spread = d.effectiveMonthlyCost * termMonths - d.totalCost.total;
    EXPECT_LE(std::llabs(spread) * 2, termMonths) << i;
    if (d.deposits) {
        EXPECT_EQ(d.deposits->total, d.deposits->each * d.deposits->count) << i;
        EXPECT_EQ(d.dueAtSigning.deposits, d.deposits->total) << i;
    }
}

TEST(DealProperties, LeasesAddUp)
{
    RandomDeals random(20261219);
    int worked = 0;
    for (int i = 0; i < 4000; ++i) {
        const LeaseDealTerms t = random.Lease();
        LeaseDealFigures d;
        if (Runs([&] { d = CalcLeaseDeal(t); }, "lease " + std::to_string(i))) {
            ++worked;
            ExpectLeaseAddsUp(d, t.termMonths, i);
        }
    }
    // Most random deals are ordinary ones; the properties must have been checked on them.
    EXPECT_GT(worked, 2000);
}

TEST(DealProperties, LeaseOrBuySeriesEndAtTheCosts)
{
    RandomDeals random(7);
    int worked = 0;
    for (int i = 0; i < 1500; ++i) {
        const LeaseDealTerms lease = random.Lease();
        const Decimal rate = Decimal::FromInt(random.Int(0, 1500)).Div(Decimal::FromInt(100), 2);
        const LoanDealTerms loan =
            PurchaseOfLease(lease, rate, random.Int(12, 84),
                            random.OneIn(2) ? std::optional(random.Amount(4)) : std::nullopt);
        const std::optional<std::int32_t> horizon =
            random.OneIn(2) ? std::optional(random.Int(1, 72)) : std::nullopt;
        const std::optional<Decimal> resale =
            random.OneIn(3) ? std::nullopt : std::optional(random.Amount(5));
        LeaseOrBuy r;
        if (!Runs([&] { r = CompareLeaseOrBuy(lease, loan, horizon, resale); },
                  "compare " + std::to_string(i))) {
            continue;
        }
        ++worked;
        ASSERT_EQ(r.leasingCumulative.size(), static_cast<std::size_t>(lease.termMonths) + 1);
        ASSERT_EQ(r.buyingCumulative.size(), static_cast<std::size_t>(r.horizonMonths) + 1);
        EXPECT_EQ(r.leasingCumulative.back(), r.leasingCost) << i;
        EXPECT_EQ(r.buyingCumulative.back(), r.buyingCost) << i;
        EXPECT_EQ(r.leasingCumulative.front(), r.lease.dueAtSigning.total) << i;
        EXPECT_EQ(r.difference, r.buyingCost - r.leasingCost) << i;
        LeaseOrBuy even;
        if (r.breakEvenResale >= 0 &&
            Runs(
                [&] {
                    even = CompareLeaseOrBuy(lease, loan, horizon,
                                             Decimal::FromCents(r.breakEvenResale));
                },
                "break-even " + std::to_string(i))) {
            EXPECT_EQ(even.buyingCost, even.leasingCost) << i;
        }
    }
    EXPECT_GT(worked, 300);
}

TEST(DealProperties, ImpliedRatesRoundTrip)
{
    RandomDeals random(42);
    for (int i = 0; i < 3000; ++i) {
        const std::int32_t months = random.Int(1, 96);
        const std::int64_t amount = random.Int(1, 10000000);
        const Decimal rate = Decimal::FromInt(random.Int(0, 3000)).Div(Decimal::FromInt(100), 2);
        std::int64_t payment = 0;
        ASSERT_TRUE(Runs([&] { payment = LevelPaymentCents(months, amount, rate); }, "payment"));
        LoanImplied r;
        // A payment rounded down below amount ÷ months is the only refusal expected here.
        if (!Runs([&] { r = CalcLoanImplied(months, amount, payment, rate); },
                  "implied " + std::to_string(i))) {
            EXPECT_LT(payment * months, amount) << i;
            continue;
        }
        EXPECT_FALSE(r.apr.IsNegative()) << i;
        // Small amounts: a cent a month is a large step of rate, so only the payment is
        // compared.
        EXPECT_EQ(LevelPaymentCents(months, amount, r.apr), payment)
            << i << ": " << amount << " over " << months << " at " << rate.Text();
        EXPECT_EQ(r.markup->cost, (payment - r.markup->buyRatePayment) * months) << i;
    }
}

} // namespace
} // namespace quorvex
