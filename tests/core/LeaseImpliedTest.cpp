#include "core/LeaseImplied.h"
#include "CaseName.h"
#include "FaultText.h"
#include "Separators.h"
#include "core/Cents.h"
#include "core/Lease.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;

using test::CaseName;
using test::FaultText;
using test::kEnglish;

struct Deal
{
    std::string name;
    double capCost;
    double reduction;
    double residual;
    std::int32_t term;
    double moneyFactor;
};

class ImpliedMoneyFactorRoundTrip : public testing::TestWithParam<Deal>
{
};

// The payment the lease calculation gives for a money factor gives that money factor back.
TEST_P(ImpliedMoneyFactorRoundTrip, FromTheExactPayment)
{
    const Deal& d = GetParam();
    const LeasePayment p =
        CalcLeasePayment(d.capCost, d.reduction, d.residual, d.moneyFactor, d.term);
    const LeaseImplied implied =
        CalcLeaseImplied(d.capCost, d.reduction, d.residual, d.term, p.leasePayment, {});
    EXPECT_EQ(implied.netCapCost, p.netCapCost);
    EXPECT_EQ(implied.depreciationFee, p.depreciationFee);
    EXPECT_NEAR(implied.moneyFactor, d.moneyFactor, 1e-12 * std::fabs(d.moneyFactor) + 1e-18);
}

// From the payment as quoted, to the cent: within what half a cent a month is worth.
TEST_P(ImpliedMoneyFactorRoundTrip, FromThePaymentRoundedToTheCent)
{
    const Deal& d = GetParam();
    const LeasePayment p =
        CalcLeasePayment(d.capCost, d.reduction, d.residual, d.moneyFactor, d.term);
    const double quoted = FromCents(ToCents(p.leasePayment));
    const LeaseImplied implied =
        CalcLeaseImplied(d.capCost, d.reduction, d.residual, d.term, quoted, {});
    const double financed = p.netCapCost + d.residual;
    EXPECT_LE(std::fabs(implied.moneyFactor - d.moneyFactor), 0.005 / financed * (1 + 1e-9));
}

INSTANTIATE_TEST_SUITE_P(
    Deals, ImpliedMoneyFactorRoundTrip,
    testing::Values(Deal{"WorkedDeal", 27000, 3500, 17100, 36, 0.0025},
                    Deal{"RateOf6Point6", 27000, 3500, 17100, 36, 6.6 / 2400},
                    Deal{"ShortTerm", 41999.99, 0, 27299.99, 24, 0.00189},
                    Deal{"LongTermSmallCar", 18450.5, 4000, 7564.7, 60, 0.00417},
                    Deal{"ResidualAboveNetCost", 20000, 5000, 16000, 36, 0.003},
                    Deal{"ZeroMoneyFactor", 30000, 0, 15000, 48, 0},
                    Deal{"OneMonth", 30000, 1000, 28000, 1, 0.0021}),
    CaseName{});

// The worked deal: net cap cost 27,000 − 3,500 = 23,500, residual 17,100, 36 months.
// Depreciation fee (23,500 − 17,100) ÷ 36 = 177.777...; a quoted 399.00 leaves 221.222...
// for the finance fee, over 23,500 + 17,100 = 40,600: MF 0.00544882..., 13.0772 % a year.
// Against a buy rate of 0.0025 (the 279.28 payment): markup 0.00294882..., 7.0772 % a year,
// costing (399.00 − 279.2777...) × 36 = 4,310.00 over the term.
TEST(CalcLeaseImplied, WorkedExampleWithMarkup)
{
    const LeaseImplied r = CalcLeaseImplied(27000, 3500, 17100, 36, 399, 0.0025);
    EXPECT_EQ(r.netCapCost, 23500);
    EXPECT_EQ(FormatNumText(",##0.00", r.depreciationFee, kEnglish), "177.78");
    EXPECT_NEAR(r.moneyFactor, 0.005448823207443897, 1e-17);
    EXPECT_EQ(FormatNumText("#0.0000", r.rate, kEnglish), "13.0772");
    ASSERT_TRUE(r.markup);
    EXPECT_EQ(r.markup->buyRate, 0.0025);
    EXPECT_NEAR(r.markup->markup, 0.002948823207443897, 1e-17);
    EXPECT_EQ(FormatNumText("#0.0000", r.markup->markupRate, kEnglish), "7.0772");
    EXPECT_NEAR(r.markup->markupCost, 4310, 1e-9);
}

TEST(CalcLeaseImplied, NoMarkupWithoutABuyRate)
{
    EXPECT_FALSE(CalcLeaseImplied(27000, 3500, 17100, 36, 399, {}).markup);
}

// A dealer quoting below the lender's rate: the markup is negative, and so is its cost.
TEST(CalcLeaseImplied, BelowTheBuyRateIsANegativeMarkup)
{
    const LeaseImplied r = CalcLeaseImplied(27000, 3500, 17100, 36, 279.2777777777778, 0.003);
    ASSERT_TRUE(r.markup);
    EXPECT_NEAR(r.markup->markup, -0.0005, 1e-15);
    EXPECT_NEAR(r.markup->markupCost, -0.0005 * 40600 * 36, 1e-9);
}

TEST(CalcLeaseImplied, PaymentThatOnlyCoversDepreciationIsAZeroFactor)
{
    const double depreciation = CalcLeasePayment(27000, 3500, 17100, 0, 36).depreciationFee;
    EXPECT_EQ(CalcLeaseImplied(27000, 3500, 17100, 36, depreciation, {}).moneyFactor, 0);
}

TEST(CalcLeaseImplied, RefusesAPaymentBelowTheDepreciationFee)
{
    try {
        CalcLeaseImplied(27000, 3500, 17100, 36, 150, 0.0025);
        FAIL() << "no refusal";
    } catch (const EPaymentBelowDepreciation& e) {
        EXPECT_STREQ(e.what(), "The quoted payment (150.00 before tax) does not even cover the "
                               "depreciation fee (177.78 a month).");
        EXPECT_EQ(e.Text({U',', U'.'}), "The quoted payment (150,00 before tax) does not even "
                                        "cover the depreciation fee (177,78 a month).");
    }
    // A cent below an exactly representable fee is refused as well.
    EXPECT_THROW(CalcLeaseImplied(10000, 0, 6400, 36, 99.99, {}), EPaymentBelowDepreciation);
}

TEST(CalcLeaseImplied, FaultsAsTheLeasePaymentDoes)
{
    EXPECT_EQ(FaultText([] { CalcLeaseImplied(27000, 3500, 17100, 0, 399, {}); }),
              test::kZeroDivide);
    EXPECT_EQ(FaultText([] { CalcLeaseImplied(27000, 3500, 23500, 0, 399, {}); }), test::kInvalid);
    // Nothing financed: no money factor can be read from the payment.
    EXPECT_EQ(FaultText([] { CalcLeaseImplied(1000, 2000, 1000, 12, 500, {}); }),
              test::kZeroDivide);
    EXPECT_EQ(FaultText([] { CalcLeaseImplied(1e308, -1e308, 0, 12, 1e308, 1e-308); }),
              test::kOverflow);
}

// 399.00 × 1.06 = 422.94: a payment quoted with 6 % tax is 399.00 before it.
TEST(PaymentBeforeTax, DividesOutTheTax)
{
    EXPECT_NEAR(PaymentBeforeTax(422.94, 6), 399, 1e-12);
    EXPECT_EQ(PaymentBeforeTax(399, 0), 399);
    EXPECT_EQ(FaultText([] { PaymentBeforeTax(399, -100); }), test::kZeroDivide);
}

} // namespace
} // namespace quorvex
