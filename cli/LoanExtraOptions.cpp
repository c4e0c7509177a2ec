#include "LoanExtraOptions.h"

#include "MoneyRows.h"
#include "TableReport.h"

#include "core/DealVocabulary.h"
#include "core/LoanPayoff.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

LoanExtraOptions::LoanExtraOptions()
    : m_extra(OptionName(keys::kExtra), "Extra payment to the principal every month"),
      m_lump(OptionName(keys::kLump), "A lump sum to the principal once (with --at-month)"),
      m_atMonth(OptionName(keys::kAtMonth), "The month of the lump sum, from 1", "M")
{}

void LoanExtraOptions::addTo(CLI::App& app)
{
    m_extraOption = m_extra.addTo(app);
    m_lumpOption = m_lump.addTo(app);
    CLI::Option* atMonth = m_atMonth.addTo(app);
    m_lumpOption->needs(atMonth);
    atMonth->needs(m_lumpOption);
}

bool LoanExtraOptions::given() const
{
    return m_extraOption != nullptr && (m_extraOption->count() > 0 || m_lumpOption->count() > 0);
}

Report LoanExtraOptions::report(const LoanTerms& loan) const
{
    ExtraPayments extra;
    extra.monthly = ExactOf(m_extra.read()).Cents();
    extra.lump = ExactOf(m_lump.read()).Cents();
    extra.lumpMonth = m_atMonth.read().asInt();
    const Decimal rate = loan.typedRate.decimal();
    const std::int64_t amount = (loan.typedPrice.decimal() - loan.typedDown.decimal()).Cents();
    const LoanPayoff p = Refusing([&] { return CalcLoanPayoff(loan.months, amount, rate, extra); });
    const LoanSchedule& s = p.withExtras;

    Report report;
    report.addValue("price", loan.price);
    report.addValue("downPayment", loan.downPayment);
    report.addValue("months", loan.months);
    report.addValue("annualRate", loan.annualRate);
    AddMoneyValue(report, "amountFinanced", s.amountFinanced);
    AddMoneyValue(report, "monthlyPayment", s.levelPayment);
    AddMoneyValue(report, "extraMonthly", extra.monthly);
    AddMoneyValue(report, "lumpSum", extra.lump);
    report.addValue("lumpMonth", extra.lumpMonth);
    AddMoneyValue(report, "totalPayments", s.totalPayments);
    AddMoneyValue(report, "totalInterest", s.totalInterest);
    AddMoneyValue(report, "totalPrincipal", s.totalPrincipal);
    report.add("payoffMonth", "Paid Off in Month", p.payoffMonth,
               ShownText::fixed(std::to_string(p.payoffMonth)));
    report.add("monthsSaved", "Months Saved", p.monthsSaved,
               ShownText::fixed(std::to_string(p.monthsSaved)));
    AddMoney(report, "interestSaved", "Interest Saved", p.interestSaved);

    ReportTable table;
    table.key = "schedule";
    table.columns = {{"month", "Month", false},        {"payment", "Payment", true},
                     {"extra", "Extra", true},         {"interest", "Interest", true},
                     {"principal", "Principal", true}, {"balance", "Balance", true}};
    for (const LoanScheduleRow& r : s.rows) {
        table.rows.push_back({r.month, r.payment, r.extra, r.interest, r.principal, r.balance});
    }
    std::int64_t extras = 0;
    for (const LoanScheduleRow& r : s.rows) {
        extras += r.extra;
    }
    table.totals =
        TableCells{0, s.totalPayments, extras, s.totalInterest, s.totalPrincipal, std::nullopt};
    AttachTable(report, std::move(table));
    return report;
}

} // namespace quorvex::cli
