#include "core/LeaseTax.h"
#include "FaultText.h"
#include "Separators.h"
#include "core/Cents.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvex {
namespace {

using test::FaultText;
using test::kEnglish;

// The worked deal: cap cost 27,000, reduction 3,500, residual 17,100, money factor 0.0025,
// 36 months: a payment of 177.777... + 101.50 = 279.2777... before tax.
LeaseTax WorkedDeal(TaxMethod method, double rate, bool taxReduction = false)
{
    return CalcLeaseTax(method, rate, taxReduction, 27000, 3500, 17100, 0.0025, 36);
}

std::string Money(std::optional<double> value)
{
    return value ? FormatNumText(",##0.00", *value, kEnglish) : "(none)";
}

class LeaseTaxByMethod : public testing::Test
{
};

// 6 % of 279.2777... is 16.75666... (16.76); with the payment 296.03444... (296.03). The
// shown figures do not add up (279.28 + 16.76 = 296.04): each is rounded from the unrounded
// ones.
TEST_F(LeaseTaxByMethod, MonthlyTaxesEachPayment)
{
    const LeaseTax t = WorkedDeal(TaxMethod::Monthly, 6);
    EXPECT_EQ(Money(t.lease.leasePayment), "279.28");
    EXPECT_EQ(Money(t.monthlyTax), "16.76");
    EXPECT_EQ(Money(t.paymentWithTax), "296.03");
    EXPECT_FALSE(t.taxDueAtSigning);
    EXPECT_FALSE(t.taxCapitalized);
    EXPECT_FALSE(t.capitalized);
}

// The reduction's tax is due at signing: 6 % of 3,500 = 210.00.
TEST_F(LeaseTaxByMethod, MonthlyWithTheReductionTaxedAtSigning)
{
    const LeaseTax t = WorkedDeal(TaxMethod::Monthly, 6, true);
    EXPECT_EQ(Money(t.monthlyTax), "16.76");
    EXPECT_EQ(Money(t.taxDueAtSigning), "210.00");
}

// All payments: 279.2777... × 36 = 10,054.00 exactly (6,400 + 3,654); 6 % is 603.24, and with
// the reduction 6 % of 13,554 = 813.24. The payment itself is unchanged.
TEST_F(LeaseTaxByMethod, UpfrontTaxesAllPaymentsAtSigning)
{
    const LeaseTax plain = WorkedDeal(TaxMethod::Upfront, 6);
    EXPECT_EQ(Money(plain.taxDueAtSigning), "603.24");
    EXPECT_EQ(Money(plain.lease.leasePayment), "279.28");
    EXPECT_FALSE(plain.monthlyTax);
    EXPECT_EQ(Money(WorkedDeal(TaxMethod::Upfront, 6, true).taxDueAtSigning), "813.24");
}

// From the unrounded payment: 7 % of 10,054.00 is 703.78; from the shown 279.28 it would be
// 7 % of 10,054.08 = 703.7856, shown as 703.79.
TEST_F(LeaseTaxByMethod, UpfrontTaxIsFromTheUnroundedPayment)
{
    EXPECT_EQ(Money(WorkedDeal(TaxMethod::Upfront, 7).taxDueAtSigning), "703.78");
}

// The 603.24 goes on the cap cost: net 24,103.24; depreciation 7,003.24 ÷ 36 = 194.53444...,
// finance 41,203.24 × 0.0025 = 103.0081, payment 297.5425444... (297.54). With the reduction
// taxed: 813.24, net 24,313.24, 200.367777... + 103.5331 = 303.9008777... (303.90).
TEST_F(LeaseTaxByMethod, CapitalizedAddsTheTaxToTheCapCost)
{
    const LeaseTax t = WorkedDeal(TaxMethod::Capitalized, 6);
    EXPECT_EQ(Money(t.taxCapitalized), "603.24");
    ASSERT_TRUE(t.capitalized);
    EXPECT_EQ(Money(t.capitalized->netCapCost), "24,103.24");
    EXPECT_EQ(Money(t.capitalized->depreciationFee), "194.53");
    EXPECT_EQ(Money(t.capitalized->financeFee), "103.01");
    EXPECT_EQ(Money(t.capitalized->leasePayment), "297.54");
    EXPECT_EQ(Money(t.lease.leasePayment), "279.28");
    EXPECT_FALSE(t.taxDueAtSigning);

    const LeaseTax withReduction = WorkedDeal(TaxMethod::Capitalized, 6, true);
    EXPECT_EQ(Money(withReduction.taxCapitalized), "813.24");
    EXPECT_EQ(Money(withReduction.capitalized->netCapCost), "24,313.24");
    EXPECT_EQ(Money(withReduction.capitalized->leasePayment), "303.90");
}

// The tax goes on unrounded: the capitalized payment is the lease payment of cap cost
// 27,000 + the exact tax, not of 27,000 + 603.24 rounded from some other figure.
TEST_F(LeaseTaxByMethod, CapitalizedTaxIsAddedUnrounded)
{
    const LeaseTax t =
        CalcLeaseTax(TaxMethod::Capitalized, 6.35, false, 27000, 3500, 17100, 0.0025, 36);
    const LeasePayment again = CalcLeasePayment(27000 + *t.taxCapitalized, 3500, 17100, 0.0025, 36);
    // 6.35 % of 10,054.00 is 638.429: not a whole number of cents.
    EXPECT_NE(*t.taxCapitalized, FromCents(ToCents(*t.taxCapitalized)));
    EXPECT_EQ(t.capitalized->leasePayment, again.leasePayment);
    EXPECT_EQ(t.capitalized->netCapCost, again.netCapCost);
}

TEST_F(LeaseTaxByMethod, FaultsAsTheLeasePaymentDoes)
{
    EXPECT_EQ(FaultText([] {
                  CalcLeaseTax(TaxMethod::Upfront, 6, false, 27000, 3500, 17100, 0.0025, 0);
              }),
              test::kZeroDivide);
    EXPECT_EQ(FaultText([] { WorkedDeal(TaxMethod::Monthly, 1e308); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { WorkedDeal(TaxMethod::Capitalized, 1e307); }), test::kOverflow);
}

TEST(TaxMethodName, ReadsBackItsOwnNames)
{
    for (const TaxMethod m : {TaxMethod::Monthly, TaxMethod::Upfront, TaxMethod::Capitalized}) {
        EXPECT_EQ(TaxMethodFromName(TaxMethodName(m)), m);
    }
    EXPECT_EQ(TaxMethodName(TaxMethod::Capitalized), "capitalized");
    EXPECT_EQ(TaxMethodFromName("Monthly"), std::nullopt);
    EXPECT_EQ(TaxMethodFromName(""), std::nullopt);
    EXPECT_EQ(TaxMethodFromName("up-front"), std::nullopt);
}

} // namespace
} // namespace quorvex
