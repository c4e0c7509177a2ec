// The loan formulas, the lease payment and the lease step rules with any numbers: each gives
// finite results or stops with one of the three floating-point faults and its text. A
// faulting lease calculation has stored at most the net capitalized cost and leaves the
// three fees as they were; a zero term always faults.

#include "FuzzSupport.h"

#include "core/Lease.h"
#include "core/Loan.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using quorvex::fuzz::CompletesOrFaults;
using quorvex::fuzz::ConsumeDouble;
using quorvex::fuzz::Fail;

void CheckFinite(const char* what, double value)
{
    if (!std::isfinite(value)) {
        Fail(what, std::to_string(value));
    }
}

// The fault text of f, or "" when it completes.
template <typename F> std::string FaultOf(F&& f)
{
    try {
        f();
    } catch (const quorvex::EMathError& e) {
        return e.what();
    }
    return "";
}

void CheckLoan(FuzzedDataProvider& input)
{
    const auto n = input.ConsumeIntegral<std::int32_t>();
    const std::int32_t k = input.ConsumeBool() ? 12 : input.ConsumeIntegral<std::int32_t>();
    const double amount = ConsumeDouble(input);
    const double rate = ConsumeDouble(input);

    double payment = 0;
    const bool paid = CompletesOrFaults(
        "CalcPayment", [&] { payment = quorvex::CalcPayment(n, k, amount, rate); });
    double principal = 0;
    const bool repaid = CompletesOrFaults(
        "CalcPrincipal", [&] { principal = quorvex::CalcPrincipal(n, k, amount, rate); });
    if (paid) {
        CheckFinite("CalcPayment result", payment);
    }
    if (repaid) {
        CheckFinite("CalcPrincipal result", principal);
    }

    // What the Buying page meets: 12 a year, finite amounts, a rate above -1200 %.
    if (k != 12 || !std::isfinite(amount) || !std::isfinite(rate) || rate <= -1200) {
        return;
    }
    if (rate == 0 && FaultOf([&] { quorvex::CalcPayment(n, k, amount, rate); }) !=
                         "Invalid floating point operation") {
        Fail("CalcPayment at a zero rate must be an invalid operation");
    }
    if (n == 0) {
        // The product is taken in extended precision, where it cannot underflow to 0.
        const bool interest = static_cast<long double>(amount) * rate != 0;
        const std::string expected =
            interest ? "Floating point division by zero" : "Invalid floating point operation";
        if (FaultOf([&] { quorvex::CalcPayment(n, k, amount, rate); }) != expected) {
            Fail("CalcPayment over no periods", expected);
        }
        if (rate != 0 && (!repaid || principal != 0)) {
            Fail("CalcPrincipal over no periods must be 0");
        }
    }
}

// x rounded to double, when it lies within the double range.
std::optional<double> Rounded(long double x)
{
    if (!std::isfinite(x) || std::fabs(x) > DBL_MAX) {
        return std::nullopt;
    }
    return static_cast<double>(x);
}

void CheckLeasePayment(FuzzedDataProvider& input)
{
    const double capCost = ConsumeDouble(input);
    const double reduction = ConsumeDouble(input);
    const double residual = ConsumeDouble(input);
    const double factor = ConsumeDouble(input);
    const std::int32_t term = input.ConsumeBool()
                                  ? input.ConsumeIntegralInRange<std::int32_t>(-2, 130)
                                  : input.ConsumeIntegral<std::int32_t>();

    // Earlier results the calculation may overwrite.
    constexpr double kNet = 111.25;
    constexpr double kDep = 222.5;
    constexpr double kFin = 333.75;
    constexpr double kPay = 444.0;
    double net = kNet;
    double dep = kDep;
    double fin = kFin;
    double pay = kPay;
    const bool done = CompletesOrFaults("CalcLeasePaymentInto", [&] {
        quorvex::CalcLeasePaymentInto(capCost, reduction, residual, factor, term, net, dep, fin,
                                      pay);
    });

    const std::optional<double> exactNet = Rounded(static_cast<long double>(capCost) - reduction);
    const bool netFits = exactNet.has_value();
    if (done) {
        for (const double v : {net, dep, fin, pay}) {
            CheckFinite("lease result", v);
        }
        const std::optional<double> sum = Rounded(static_cast<long double>(dep) + fin);
        if ((exactNet && net != *exactNet) || (sum && pay != *sum)) {
            Fail("lease results do not add up");
        }
        const quorvex::LeasePayment p =
            quorvex::CalcLeasePayment(capCost, reduction, residual, factor, term);
        if (p.netCapCost != net || p.depreciationFee != dep || p.financeFee != fin ||
            p.leasePayment != pay) {
            Fail("CalcLeasePayment differs from CalcLeasePaymentInto");
        }
        if (term == 0) {
            Fail("a zero term must fault");
        }
        return;
    }
    if (dep != kDep || fin != kFin || pay != kPay) {
        Fail("a faulting lease calculation changed the fees");
    }
    if (net != kNet && exactNet && net != *exactNet) {
        Fail("a faulting lease calculation stored a wrong net capitalized cost");
    }
    if (term == 0 && netFits && std::isfinite(residual) && std::isfinite(factor)) {
        const std::string expected = net == residual ? "Invalid floating point operation"
                                                     : "Floating point division by zero";
        const std::string got =
            FaultOf([&] { quorvex::CalcLeasePayment(capCost, reduction, residual, factor, term); });
        if (got != expected) {
            Fail("zero term fault", got);
        }
    }
}

// A field's value is always finite, so the step rules get finite numbers only.
double ConsumeFinite(FuzzedDataProvider& input)
{
    const double v = ConsumeDouble(input);
    return std::isfinite(v) ? v : 0.0;
}

// The notice expected when raised holds, none otherwise.
std::optional<quorvex::LeaseNotice> NoticeIf(bool raised, quorvex::LeaseNotice notice)
{
    return raised ? std::optional(notice) : std::nullopt;
}

template <typename T>
void CheckStep(const char* what, const quorvex::StepResult<T>& r,
               std::optional<quorvex::LeaseNotice> notice, bool moveOn)
{
    if (r.notice != notice || r.moveOn != moveOn || r.value.has_value() != moveOn) {
        Fail(what, r.notice ? "a notice" : "no notice");
    }
    if (r.value) {
        CheckFinite(what, static_cast<double>(*r.value));
    }
}

void CheckSteps(FuzzedDataProvider& input)
{
    const double a = ConsumeFinite(input);
    const double b = ConsumeFinite(input);
    const double c = ConsumeFinite(input);
    const auto term = input.ConsumeIntegral<std::int32_t>();

    using quorvex::LeaseNotice;
    CheckStep("step 1", quorvex::LeaseStep1Msrp(a), NoticeIf(a == 0, LeaseNotice::MsrpMissing),
              a != 0);
    CheckStep("step 2", quorvex::LeaseStep2CapCost(a),
              NoticeIf(a == 0, LeaseNotice::CapCostMissing), a != 0);
    CompletesOrFaults("step 3", [&] {
        const bool none = a == 0 && b == 0 && c == 0;
        CheckStep("step 3", quorvex::LeaseStep3Reduction(a, b, c),
                  NoticeIf(none, LeaseNotice::NoReduction), true);
    });
    CheckStep("step 4", quorvex::LeaseStep4Term(a, term),
              NoticeIf(a == 0, LeaseNotice::TermMissing), a != 0);
    CompletesOrFaults("step 5", [&] {
        const bool none = a == 0 && b == 0;
        CheckStep("step 5", quorvex::LeaseStep5Residual(a, b, c, term),
                  NoticeIf(none, LeaseNotice::ResidualEstimated), true);
    });
    CompletesOrFaults("step 6", [&] {
        const bool none = a == 0 && b == 0;
        CheckStep("step 6", quorvex::LeaseStep6MoneyFactor(a, b),
                  NoticeIf(none, LeaseNotice::MoneyFactorMissing), !none);
    });
    CheckFinite("EstimateResidual", quorvex::EstimateResidual(c, term));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        CheckLoan(input);
        break;
    case 1:
        CheckLeasePayment(input);
        break;
    default:
        CheckSteps(input);
        break;
    }
    return 0;
}
