// The lease deal's step rules and payment. Every "not entered" test is an exact comparison
// with 0.0: negative values count as entered. Sums and products run in extended precision
// and are rounded to double once, where the value is stored.

#include "Lease.h"

#include "FloatFaults.h"

#include <array>

namespace quorvex {

using fp::Extended;

namespace {

template <typename T>
StepResult<T> MoveOn(T value, std::optional<LeaseNotice> notice = std::nullopt)
{
    return {value, notice, true};
}

template <typename T> StepResult<T> Stay(LeaseNotice notice)
{
    return {std::nullopt, notice, false};
}

struct ResidualBand
{
    std::int32_t upToMonths;
    std::int32_t percent;
};

// Up to 60 months the bands are the published ones; past that the residual keeps falling
// by 8 points every 12 months.
constexpr std::array<ResidualBand, 9> kResidualBands{{
    {24, 65},
    {36, 57},
    {48, 49},
    {60, 41},
    {72, 33},
    {84, 25},
    {96, 17},
    {108, 9},
    {120, 1},
}};

// The fraction in extended precision, the nearest value to percent ÷ 100: held as a double it
// would move about one MSRP in two hundred by a cent.
Extended Fraction(const ResidualBand& band)
{
    return Extended{band.percent} / 100;
}

} // namespace

StepResult<double> LeaseStep1Msrp(double msrp)
{
    return msrp != 0.0 ? MoveOn(msrp) : Stay<double>(LeaseNotice::MsrpMissing);
}

StepResult<double> LeaseStep2CapCost(double capCost)
{
    return capCost != 0.0 ? MoveOn(capCost) : Stay<double>(LeaseNotice::CapCostMissing);
}

StepResult<double> LeaseStep3Reduction(double downPayment, double tradeIn, double rebates)
{
    if (downPayment == 0.0 && tradeIn == 0.0 && rebates == 0.0) {
        return MoveOn(0.0, LeaseNotice::NoReduction);
    }
    // A sum that cancels out to zero was still entered, so it raises no notice.
    return MoveOn(fp::ToDouble(Extended{downPayment} + tradeIn + rebates));
}

StepResult<std::int32_t> LeaseStep4Term(double termValue, std::int32_t termInt)
{
    // The test is on the typed value: -0.5 passes and gives a term of 0 months.
    return termValue != 0.0 ? MoveOn(termInt) : Stay<std::int32_t>(LeaseNotice::TermMissing);
}

StepResult<double> LeaseStep5Residual(double amount, double percent, double msrp,
                                      std::int32_t termMonths)
{
    if (amount != 0.0) {
        return MoveOn(amount);
    }
    if (percent != 0.0) {
        return MoveOn(fp::ToDouble(Extended{percent} / 100 * msrp));
    }
    return MoveOn(EstimateResidual(msrp, termMonths), LeaseNotice::ResidualEstimated);
}

StepResult<double> LeaseStep6MoneyFactor(double moneyFactor, double interestRate)
{
    if (moneyFactor != 0.0) {
        return MoveOn(moneyFactor);
    }
    if (interestRate != 0.0) {
        return MoveOn(fp::ToDouble(Extended{interestRate} / 2400));
    }
    return Stay<double>(LeaseNotice::MoneyFactorMissing);
}

double EstimateResidual(double msrp, std::int32_t termMonths)
{
    for (const ResidualBand& band : kResidualBands) {
        if (termMonths <= band.upToMonths) {
            return fp::ToDouble(Fraction(band) * msrp);
        }
    }
    return 0.0;
}

LeasePayment CalcLeasePayment(double capCost, double capCostReduction, double residualValue,
                              double moneyFactor, std::int32_t termMonths)
{
    LeasePayment p;
    CalcLeasePaymentInto(capCost, capCostReduction, residualValue, moneyFactor, termMonths,
                         p.netCapCost, p.depreciationFee, p.financeFee, p.leasePayment);
    return p;
}

void CalcLeasePaymentInto(double capCost, double capCostReduction, double residualValue,
                          double moneyFactor, std::int32_t termMonths, double& netCapCost,
                          double& depreciationFee, double& financeFee, double& leasePayment)
{
    const double net = fp::ToDouble(Extended{capCost} - capCostReduction);
    netCapCost = net;
    // Each later formula uses the stored (double) value of the one before.
    const double depreciation = fp::ToDouble(fp::Div(Extended{net} - residualValue, termMonths));
    const double finance = fp::ToDouble((Extended{net} + residualValue) * moneyFactor);
    const double payment = fp::ToDouble(Extended{depreciation} + finance);
    // Written together, so that any fault leaves all three as they were.
    depreciationFee = depreciation;
    financeFee = finance;
    leasePayment = payment;
}

} // namespace quorvex
