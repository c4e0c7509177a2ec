#include "LoanSchedule.h"

#include "Cents.h"
#include "FloatFaults.h"
#include "Loan.h"

#include <string>

namespace quorvex {

using fp::Extended;

namespace {

constexpr std::int32_t kMonthly = 12;

// Whether a payment leaving this remainder clears the balance or goes past it.
bool ClearsBalance(std::int64_t balance, std::int64_t remainder)
{
    return balance >= 0 ? remainder <= 0 : remainder >= 0;
}

} // namespace

LoanSchedule CalcLoanSchedule(std::int32_t months, double amountFinanced, double annualRate)
{
    // First, so that a loan the formula refuses fails exactly as its payment does.
    const double payment = CalcPayment(months, kMonthly, amountFinanced, annualRate);
    if (months < 1) {
        throw EScheduleRefused("A schedule needs a loan of at least one month.");
    }
    if (months > kMaxScheduleMonths) {
        throw EScheduleRefused("A schedule covers at most " + std::to_string(kMaxScheduleMonths) +
                               " months (" + std::to_string(kMaxScheduleMonths / 12) + " years).");
    }

    LoanSchedule s;
    s.amountFinanced = ToCents(amountFinanced);
    s.levelPayment = ToCents(payment);
    s.rows.reserve(static_cast<std::size_t>(months));
    std::int64_t balance = s.amountFinanced;
    for (std::int32_t month = 1; month <= months; ++month) {
        const std::int64_t interest =
            ToCents(fp::ToDouble(static_cast<Extended>(balance) * annualRate / 1200 / 100));
        const std::int64_t owed = AddCents(balance, interest);
        // The last month pays what is owed; so does an earlier month whose level payment
        // would clear the balance anyway (a loan of a few cents over many months).
        const bool last = month == months || ClearsBalance(balance, SubCents(owed, s.levelPayment));
        LoanScheduleRow row;
        row.month = month;
        row.payment = last ? owed : s.levelPayment;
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

} // namespace quorvex
