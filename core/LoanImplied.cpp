#include "LoanImplied.h"

#include "Cents.h"
#include "DealRefused.h"
#include "FloatFaults.h"
#include "LoanPayoff.h"

namespace quorvex {

using fp::Extended;

namespace {

std::string BelowPrincipalText(std::int64_t payment, std::int64_t leastPayment, std::int32_t months,
                               const NumSeparators& seps)
{
    return "The quoted payment (" + FormatCents(payment, seps) +
           " a month) does not repay the amount financed even at 0 %: over " +
           std::to_string(months) + " months it needs at least " + FormatCents(leastPayment, seps) +
           " a month.";
}

// The level payment at R percent a year, unrounded. Never infinite: i ≥ 0 and months ≥ 1.
Extended PaymentAt(Extended amount, std::int32_t months, Extended ratePercent)
{
    const Extended i = ratePercent / 1200;
    if (i == 0) {
        return amount / months;
    }
    // 1 − (1 + i)^−n, without the cancellation of forming (1 + i)^−n for a small i.
    const Extended paidOff = -fp::Expm1Rounded(-Extended{months} * fp::Log1pRounded(i));
    return amount * i / paidOff;
}

} // namespace

EPaymentBelowPrincipal::EPaymentBelowPrincipal(std::int64_t payment_, std::int64_t leastPayment_,
                                               std::int32_t months_)
    : Exception(BelowPrincipalText(payment_, leastPayment_, months_, NumSeparators{})),
      payment(payment_), leastPayment(leastPayment_), months(months_)
{}

std::string EPaymentBelowPrincipal::Text(const NumSeparators& seps) const
{
    return BelowPrincipalText(payment, leastPayment, months, seps);
}

LoanImplied CalcLoanImplied(std::int32_t months, std::int64_t amountFinanced, std::int64_t payment,
                            std::optional<Decimal> buyRate)
{
    if (months < 1) {
        throw EDealRefused("A loan needs a term of at least one month.");
    }
    if (amountFinanced <= 0) {
        throw EDealRefused("The amount financed must be above zero.");
    }
    if (buyRate && buyRate->IsNegative()) {
        throw EDealRefused("The buy rate cannot be negative.");
    }
    // Exact: payment × months against the amount, in 128 bits.
    const Decimal repaid = Decimal::FromCents(payment) * Decimal::FromInt(months);
    if (repaid < Decimal::FromCents(amountFinanced)) {
        const Decimal least = Decimal::FromCents(amountFinanced)
                                  .Div(Decimal::FromInt(months), 6)
                                  .CeilToMultiple(Decimal::FromCents(1));
        throw EPaymentBelowPrincipal(payment, least.Cents(), months);
    }

    const Extended amount = static_cast<Extended>(amountFinanced) / 100;
    const Extended target = static_cast<Extended>(payment) / 100;
    // The payment rises with the rate and is at least amount × i, so doubling the upper end
    // reaches any payment: at 1200 × payment ÷ amount percent, amount × i is the payment.
    Extended low = 0;
    Extended high = 1;
    while (PaymentAt(amount, months, high) < target) {
        low = high;
        high *= 2;
    }
    // Far finer than the 0.0001 % the rate is rounded to; the nearest extended value to 1e-12.
    const Extended tolerance = Extended{1} / 1e12;
    for (int step = 0; step < 200 && high - low > tolerance * (1 + high); ++step) {
        const Extended mid = low + (high - low) / 2;
        (PaymentAt(amount, months, mid) < target ? low : high) = mid;
    }
    const Extended tenThousandths = fp::Round((low + (high - low) / 2) * 10000);
    // A payment of billions on a cent financed: a rate no 64-bit count of 0.0001 % holds.
    if (tenThousandths >= Extended{std::int64_t{1} << 62}) {
        throw EOverflow();
    }
    LoanImplied r;
    r.apr = Decimal::FromInt(fp::TruncToInt64(tenThousandths)).Div(Decimal::FromInt(10000), 4);
    if (buyRate) {
        LoanRateMarkup m;
        m.buyRate = *buyRate;
        m.points = r.apr - *buyRate;
        m.buyRatePayment = LevelPaymentCents(months, amountFinanced, *buyRate);
        m.cost = SubCents(payment, m.buyRatePayment);
        if (__builtin_mul_overflow(m.cost, std::int64_t{months}, &m.cost)) {
            throw EOverflow();
        }
        r.markup = m;
    }
    return r;
}

} // namespace quorvex
