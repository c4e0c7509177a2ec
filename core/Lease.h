#pragma once
// The lease deal: the rule each wizard step applies to its inputs, the residual estimate by
// lease term, and the monthly lease payment.

#include "Notices.h"

#include <cstdint>
#include <optional>

namespace quorvex {

// What a step rule gives: the value it sets (none when it stays), the notice it raises, if
// any, and whether the wizard moves on.
template <typename T> struct StepResult
{
    std::optional<T> value;
    std::optional<LeaseNotice> notice;
    bool moveOn = false;
};

StepResult<double> LeaseStep1Msrp(double msrp);
StepResult<double> LeaseStep2CapCost(double capCost);
StepResult<double> LeaseStep3Reduction(double downPayment, double tradeIn, double rebates);
StepResult<std::int32_t> LeaseStep4Term(double termValue, std::int32_t termInt);
// Both a residual amount and a percentage given: the amount is taken.
StepResult<double> LeaseStep5Residual(double amount, double percent, double msrp,
                                      std::int32_t termMonths);
// Both a money factor and an interest rate given: the money factor is taken.
StepResult<double> LeaseStep6MoneyFactor(double moneyFactor, double interestRate);

// The residual value as a fixed fraction of the MSRP by lease-term band: 0.65 up to 24
// months, then 8 points less for each further 12 months (0.41 at 49 to 60, 0.01 at 109 to
// 120), and 0 beyond 120 months.
double EstimateResidual(double msrp, std::int32_t termMonths);

struct LeasePayment
{
    double netCapCost = 0;
    double depreciationFee = 0;
    double financeFee = 0;
    double leasePayment = 0;
};

// Throws on a zero term. Use CalcLeasePaymentInto when the partial result matters:
// it stores the net capitalized cost before the division that may fault.
LeasePayment CalcLeasePayment(double capCost, double capCostReduction, double residualValue,
                              double moneyFactor, std::int32_t termMonths);

// Stores netCapCost first, then the other three together once all are computed, so that
// a fault (the division by a zero term, or an overflow) leaves netCapCost stored and the
// other three untouched.
void CalcLeasePaymentInto(double capCost, double capCostReduction, double residualValue,
                          double moneyFactor, std::int32_t termMonths, double& netCapCost,
                          double& depreciationFee, double& financeFee, double& leasePayment);

} // namespace quorvex
