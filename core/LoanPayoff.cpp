#include "LoanPayoff.h"

#include "Cents.h"
#include "DealRefused.h"
#include "Loan.h"

#include <string>

namespace quorvex {

namespace {

constexpr std::int32_t kMonthly = 12;

bool ClearsBalance(std::int64_t balance, std::int64_t remainder)
{
    return balance >= 0 ? remainder <= 0 : remainder >= 0;
}

void CheckExtras(std::int32_t months, std::int64_t amountFinanced, const ExtraPayments& extra)
{
    if (extra.monthly < 0 || extra.lump < 0) {
        throw EDealRefused("An extra payment cannot be negative.");
    }
    if (extra.lump > 0 && (extra.lumpMonth < 1 || extra.lumpMonth > months)) {
        throw EDealRefused("The lump sum's month must be between 1 and " + std::to_string(months) +
                           ".");
    }
    if ((extra.monthly > 0 || extra.lump > 0) && amountFinanced < 0) {
        throw EDealRefused("Extra payments need an amount financed above zero.");
    }
}

} // namespace

std::int64_t LevelPaymentCents(std::int32_t months, std::int64_t amountFinanced,
                               const Decimal& annualRate)
{
    if (annualRate.IsZero()) {
        // Div raises the fault a zero term gives in CalcPayment.
        return Decimal::FromCents(amountFinanced).Div(Decimal::FromInt(months), 2).Cents();
    }
    return ToCents(CalcPayment(months, kMonthly, FromCents(amountFinanced), annualRate.ToDouble()));
}

LoanSchedule CalcPayoffSchedule(std::int32_t months, std::int64_t amountFinanced,
                                const Decimal& annualRate, const ExtraPayments& extra)
{
    // First, so that a loan the formula refuses fails exactly as its payment does.
    const std::int64_t level = LevelPaymentCents(months, amountFinanced, annualRate);
    if (months < 1) {
        throw EScheduleRefused("A schedule needs a loan of at least one month.");
    }
    if (months > kMaxScheduleMonths) {
        throw EScheduleRefused("A schedule covers at most " + std::to_string(kMaxScheduleMonths) +
                               " months (" + std::to_string(kMaxScheduleMonths / 12) + " years).");
    }
    CheckExtras(months, amountFinanced, extra);

    const Decimal twelveHundred = Decimal::FromInt(1200);
    LoanSchedule s;
    s.amountFinanced = amountFinanced;
    s.levelPayment = level;
    s.rows.reserve(static_cast<std::size_t>(months));
    std::int64_t balance = amountFinanced;
    for (std::int32_t month = 1; month <= months; ++month) {
        const std::int64_t interest =
            (Decimal::FromCents(balance) * annualRate).Div(twelveHundred, 2).Cents();
        const std::int64_t owed = AddCents(balance, interest);
        std::int64_t scheduled = AddCents(level, extra.monthly);
        if (month == extra.lumpMonth) {
            scheduled = AddCents(scheduled, extra.lump);
        }
        const bool last = month == months || ClearsBalance(balance, SubCents(owed, scheduled));
        LoanScheduleRow row;
        row.month = month;
        row.payment = last ? owed : scheduled;
        row.extra = row.payment > level && balance >= 0 ? SubCents(row.payment, level) : 0;
        row.interest = interest;
        row.principal = SubCents(row.payment, interest);
        balance = SubCents(balance, row.principal);
        row.balance = balance;
        s.rows.push_back(row);
        s.totalPayments = AddCents(s.totalPayments, row.payment);
        s.totalInterest = AddCents(s.totalInterest, row.interest);
        s.totalPrincipal = AddCents(s.totalPrincipal, row.principal);
        if (last) {
            break;
        }
    }
    return s;
}

LoanPayoff CalcLoanPayoff(std::int32_t months, std::int64_t amountFinanced,
                          const Decimal& annualRate, const ExtraPayments& extra)
{
    LoanPayoff p;
    p.asAgreed = CalcPayoffSchedule(months, amountFinanced, annualRate);
    p.withExtras = CalcPayoffSchedule(months, amountFinanced, annualRate, extra);
    p.payoffMonth = p.withExtras.rows.back().month;
    p.monthsSaved = p.asAgreed.rows.back().month - p.payoffMonth;
    p.interestSaved = SubCents(p.asAgreed.totalInterest, p.withExtras.totalInterest);
    return p;
}

} // namespace quorvex
