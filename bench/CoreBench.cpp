// How long the operations a numeric field runs on every focus change and repaint take.

#include "core/Lease.h"
#include "core/Loan.h"
#include "core/LoanImplied.h"
#include "core/NumText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using quorvex::CalcPayment;
using quorvex::FormatNumText;
using quorvex::NumSeparators;
using quorvex::ParseNumText;

void BM_FormatNumText(benchmark::State& state)
{
    constexpr std::array<double, 4> values{0, 1234.5, -1234.567, 123456789.987654321};
    const std::string mask = ",##0.00";
    std::size_t i = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(FormatNumText(mask, values[i++ % values.size()], NumSeparators{}));
    }
}
BENCHMARK(BM_FormatNumText);

void BM_FormatGeneral(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(quorvex::FormatGeneral(1.0 / 3, NumSeparators{}));
    }
}
BENCHMARK(BM_FormatGeneral);

void BM_ParseNumText(benchmark::State& state)
{
    const std::array<std::string, 3> texts{"1,234.50", "-12", "123,456,789.99"};
    std::size_t i = 0;
    double value = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(ParseNumText(texts[i++ % texts.size()], value, NumSeparators{}));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseNumText);

void BM_CalcPayment(benchmark::State& state)
{
    double principal = 20000;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(principal);
        benchmark::DoNotOptimize(CalcPayment(60, 12, principal, 6.5));
    }
}
BENCHMARK(BM_CalcPayment);

void BM_CalcLeasePayment(benchmark::State& state)
{
    double capCost = 27000;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(capCost);
        benchmark::DoNotOptimize(quorvex::CalcLeasePayment(capCost, 2000, 17100, 0.0025, 36));
    }
}
BENCHMARK(BM_CalcLeasePayment);

// The rate a quoted payment implies: a bisection over the level payment, the heaviest user of
// the logarithm and the exponential.
void BM_CalcLoanImplied(benchmark::State& state)
{
    std::int64_t payment = 45000;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(payment);
        benchmark::DoNotOptimize(quorvex::CalcLoanImplied(60, 2000000, payment, std::nullopt));
    }
}
BENCHMARK(BM_CalcLoanImplied);

} // namespace
