#include "core/Lease.h"
#include "CaseName.h"
#include "FaultText.h"
#include "Separators.h"
#include "core/IntConv.h"
#include "core/NumText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace quorvex {
namespace {

using quorvex::test::PrintTo;

using test::CaseName;
using test::FaultText;
using test::kEnglish;

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Step 4 as the wizard runs it: the integer value is the field's, fraction dropped.
StepResult<double> Step4(double termValue)
{
    const StepResult<std::int32_t> r = LeaseStep4Term(termValue, TruncToInt32(termValue));
    return {r.value, r.notice, r.moveOn};
}

struct StepCase
{
    std::string name;
    std::function<StepResult<double>()> rule;
    std::optional<double> value; // none: the rule sets nothing
    std::optional<LeaseNotice> notice;
    bool moveOn;
};

class LeaseStepRule : public testing::TestWithParam<StepCase>
{
};

TEST_P(LeaseStepRule, SetsItsValueNoticeAndVerdict)
{
    const StepCase& c = GetParam();
    const StepResult<double> r = c.rule();
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.notice, c.notice);
    EXPECT_EQ(r.moveOn, c.moveOn);
}

constexpr std::nullopt_t kNothing = std::nullopt;
constexpr std::nullopt_t kNoNotice = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Steps, LeaseStepRule,
    testing::Values(
        StepCase{"MsrpGiven", [] { return LeaseStep1Msrp(30000); }, 30000, kNoNotice, true},
        StepCase{"MsrpNegative", [] { return LeaseStep1Msrp(-5); }, -5, kNoNotice, true},
        StepCase{"MsrpZero", [] { return LeaseStep1Msrp(0); }, kNothing, LeaseNotice::MsrpMissing,
                 false},
        StepCase{"MsrpNegativeZero", [] { return LeaseStep1Msrp(-0.0); }, kNothing,
                 LeaseNotice::MsrpMissing, false},
        StepCase{"CapCostGiven", [] { return LeaseStep2CapCost(27000); }, 27000, kNoNotice, true},
        StepCase{"CapCostNegative", [] { return LeaseStep2CapCost(-1); }, -1, kNoNotice, true},
        StepCase{"CapCostZero", [] { return LeaseStep2CapCost(0); }, kNothing,
                 LeaseNotice::CapCostMissing, false},
        StepCase{"ReductionSum", [] { return LeaseStep3Reduction(2000, 1000, 500); }, 3500,
                 kNoNotice, true},
        StepCase{"ReductionCancels", [] { return LeaseStep3Reduction(500, -500, 0); }, 0, kNoNotice,
                 true},
        StepCase{"ReductionNone", [] { return LeaseStep3Reduction(0, 0, 0); }, 0,
                 LeaseNotice::NoReduction, true},
        StepCase{"TermFractionDropped", [] { return Step4(36.7); }, 36, kNoNotice, true},
        StepCase{"TermBelowOneMonth", [] { return Step4(-0.5); }, 0, kNoNotice, true},
        StepCase{"TermZero", [] { return Step4(0); }, kNothing, LeaseNotice::TermMissing, false},
        StepCase{"ResidualAmount", [] { return LeaseStep5Residual(15000, 0, 30000, 36); }, 15000,
                 kNoNotice, true},
        StepCase{"ResidualPercent", [] { return LeaseStep5Residual(0, 55, 25000, 36); }, 13750,
                 kNoNotice, true},
        StepCase{"ResidualBothAmountWins", [] { return LeaseStep5Residual(15000, 55, 25000, 36); },
                 15000, kNoNotice, true},
        StepCase{"ResidualEstimated", [] { return LeaseStep5Residual(0, 0, 30000, 36); }, 17100,
                 LeaseNotice::ResidualEstimated, true},
        StepCase{"ResidualEstimatedPastTable", [] { return LeaseStep5Residual(0, 0, 30000, 121); },
                 0, LeaseNotice::ResidualEstimated, true},
        StepCase{"MoneyFactorGiven", [] { return LeaseStep6MoneyFactor(0.003, 0); }, 0.003,
                 kNoNotice, true},
        StepCase{"MoneyFactorFromRate", [] { return LeaseStep6MoneyFactor(0, 6.6); }, 0.00275,
                 kNoNotice, true},
        StepCase{"MoneyFactorFromWholeRate", [] { return LeaseStep6MoneyFactor(0, 6); }, 0.0025,
                 kNoNotice, true},
        StepCase{"MoneyFactorBothFactorWins", [] { return LeaseStep6MoneyFactor(0.003, 6); }, 0.003,
                 kNoNotice, true},
        StepCase{"MoneyFactorNone", [] { return LeaseStep6MoneyFactor(0, 0); }, kNothing,
                 LeaseNotice::MoneyFactorMissing, false}),
    CaseName{});

TEST(LeaseStepRule, FaultsOnOverflow)
{
    EXPECT_EQ(FaultText([] { LeaseStep3Reduction(1e308, 1e308, 1e308); }), test::kOverflow);
    EXPECT_EQ(FaultText([] { LeaseStep5Residual(0, 1e308, 1e308, 36); }), test::kOverflow);
}

TEST(EstimateResidual, ByTermBand)
{
    struct Case
    {
        std::int32_t term;
        double residual;
    };
    const Case cases[] = {
        {kMinInt, 19500}, {-12, 19500}, {0, 19500},  {24, 19500},  {25, 17100}, {36, 17100},
        {37, 14700},      {48, 14700},  {49, 12300}, {60, 12300},  {61, 9900},  {72, 9900},
        {73, 7500},       {84, 7500},   {85, 5100},  {96, 5100},   {97, 2700},  {108, 2700},
        {109, 300},       {120, 300},   {121, 0},    {kMaxInt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EstimateResidual(30000, c.term), c.residual) << "term " << c.term;
    }
}

// 0.57 × 25,012.50 is exactly 14,257.125, a double. Only a fraction held wider than a
// double gets it: the double nearest 0.57 lies below it and would show 14,257.12.
TEST(EstimateResidual, IsTheNearestDoubleToTheTrueProduct)
{
    EXPECT_EQ(EstimateResidual(25012.5, 36), 14257.125);
    EXPECT_EQ(FormatNumText(",##0.00", EstimateResidual(25012.5, 36), kEnglish), "14,257.13");
}

TEST(CalcLeasePayment, WholeDealThroughTheSteps)
{
    const double msrp = *LeaseStep1Msrp(30000).value;
    const double capCost = *LeaseStep2CapCost(27000).value;
    const double reduction = *LeaseStep3Reduction(2000, 1000, 500).value;
    const std::int32_t term = *LeaseStep4Term(36, 36).value;
    const StepResult<double> residual = LeaseStep5Residual(0, 0, msrp, term);
    EXPECT_EQ(residual.notice, LeaseNotice::ResidualEstimated);
    EXPECT_EQ(*residual.value, 17100);
    const double moneyFactor = *LeaseStep6MoneyFactor(0, 6).value;
    EXPECT_EQ(moneyFactor, 0.0025);

    const LeasePayment p = CalcLeasePayment(capCost, reduction, *residual.value, moneyFactor, term);
    EXPECT_EQ(p.netCapCost, 23500);
    EXPECT_DOUBLE_EQ(p.depreciationFee, 6400.0 / 36);
    EXPECT_DOUBLE_EQ(p.financeFee, 101.5);
    EXPECT_DOUBLE_EQ(p.leasePayment, 6400.0 / 36 + 101.5);
    EXPECT_EQ(FormatNumText(",##0.00", p.netCapCost, kEnglish), "23,500.00");
    EXPECT_EQ(FormatNumText(",##0.00", p.depreciationFee, kEnglish), "177.78");
    EXPECT_EQ(FormatNumText(",##0.00", p.financeFee, kEnglish), "101.50");
    EXPECT_EQ(FormatNumText(",##0.00", p.leasePayment, kEnglish), "279.28");
}

TEST(CalcLeasePayment, ResidualAboveNetGivesNegativeDepreciation)
{
    const LeasePayment p = CalcLeasePayment(20000, 0, 25000, 0.0025, 36);
    EXPECT_EQ(p.netCapCost, 20000);
    EXPECT_DOUBLE_EQ(p.depreciationFee, -5000.0 / 36);
    EXPECT_DOUBLE_EQ(p.financeFee, 112.5);
    EXPECT_DOUBLE_EQ(p.leasePayment, 112.5 - 5000.0 / 36);
}

struct PaymentFaultCase
{
    std::string name;
    double capCost;
    double reduction;
    double residual;
    double moneyFactor;
    std::int32_t term;
    std::string fault;
    std::optional<double> netStored; // none: not even the net cost is stored
};

class CalcLeasePaymentFaults : public testing::TestWithParam<PaymentFaultCase>
{
};

TEST_P(CalcLeasePaymentFaults, StoringOnlyWhatCameBefore)
{
    const PaymentFaultCase& c = GetParam();
    double net = -1;
    double depreciation = -2;
    double finance = -3;
    double payment = -4;
    EXPECT_EQ(FaultText([&] {
                  CalcLeasePaymentInto(c.capCost, c.reduction, c.residual, c.moneyFactor, c.term,
                                       net, depreciation, finance, payment);
              }),
              c.fault);
    EXPECT_EQ(net, c.netStored.value_or(-1));
    EXPECT_EQ(depreciation, -2);
    EXPECT_EQ(finance, -3);
    EXPECT_EQ(payment, -4);
    EXPECT_EQ(FaultText([&] {
                  CalcLeasePayment(c.capCost, c.reduction, c.residual, c.moneyFactor, c.term);
              }),
              c.fault);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CalcLeasePaymentFaults,
                         testing::Values(PaymentFaultCase{"ZeroTerm", 27000, 3500, 17100, 0.0025, 0,
                                                          test::kZeroDivide, 23500},
                                         PaymentFaultCase{"ZeroTermResidualIsNet", 27000, 3500,
                                                          23500, 0.0025, 0, test::kInvalid, 23500},
                                         PaymentFaultCase{"NetOverflow", 1e308, -1e308, 0, 0.0025,
                                                          36, test::kOverflow, std::nullopt},
                                         PaymentFaultCase{"DepreciationOverflow", 1e308, 0, -1e308,
                                                          0.0025, 1, test::kOverflow, 1e308},
                                         PaymentFaultCase{"FinanceOverflow", 1e308, 0, 1e308, 2, 36,
                                                          test::kOverflow, 1e308},
                                         PaymentFaultCase{"PaymentOverflow", 1e308, 0, 0, 1, 1,
                                                          test::kOverflow, 1e308}),
                         CaseName{});

} // namespace
} // namespace quorvex
