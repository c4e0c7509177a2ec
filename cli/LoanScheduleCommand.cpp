#include "LoanScheduleCommand.h"

#include "CliErrors.h"
#include "TextTable.h"

#include "core/Cents.h"
#include "core/LoanSchedule.h"

#include "NumberArgs.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <string>

namespace quorvex::cli {

namespace {

using Json = nlohmann::ordered_json;

void WriteText(std::ostream& out, const LoanSchedule& s, const NumSeparators& seps)
{
    std::vector<TextRow> rows{{"Month", "Payment", "Interest", "Principal", "Balance"}};
    for (const LoanScheduleRow& r : s.rows) {
        rows.push_back({std::to_string(r.month), FormatCents(r.payment, seps),
                        FormatCents(r.interest, seps), FormatCents(r.principal, seps),
                        FormatCents(r.balance, seps)});
    }
    rows.push_back({"Total", FormatCents(s.totalPayments, seps), FormatCents(s.totalInterest, seps),
                    FormatCents(s.totalPrincipal, seps), ""});
    WriteTextTable(out, rows, {});
}

// One row a month, every row of the same five columns, so that a table reader takes month
// as a number; the totals only when asked for, as a last row with no balance.
void WriteCsv(std::ostream& out, const LoanSchedule& s, bool totals)
{
    out << "month,payment,interest,principal,balance\n";
    for (const LoanScheduleRow& r : s.rows) {
        out << r.month << ',' << CentsText(r.payment) << ',' << CentsText(r.interest) << ','
            << CentsText(r.principal) << ',' << CentsText(r.balance) << '\n';
    }
    if (totals) {
        out << "total," << CentsText(s.totalPayments) << ',' << CentsText(s.totalInterest) << ','
            << CentsText(s.totalPrincipal) << ",\n";
    }
}

void WriteJson(std::ostream& out, const LoanTerms& loan, const LoanSchedule& s)
{
    Json rows = Json::array();
    for (const LoanScheduleRow& r : s.rows) {
        rows.push_back({{"month", r.month},
                        {"payment", FromCents(r.payment)},
                        {"interest", FromCents(r.interest)},
                        {"principal", FromCents(r.principal)},
                        {"balance", FromCents(r.balance)}});
    }
    const Json json{
        {"schema", 1},
        {"price", loan.price},
        {"downPayment", loan.downPayment},
        {"months", loan.months},
        {"annualRate", loan.annualRate},
        {"amountFinanced", FromCents(s.amountFinanced)},
        {"monthlyPayment", FromCents(s.levelPayment)},
        {"schedule", std::move(rows)},
        {"totalPayments", FromCents(s.totalPayments)},
        {"totalInterest", FromCents(s.totalInterest)},
        {"totalPrincipal", FromCents(s.totalPrincipal)},
    };
    out << json.dump() << '\n';
}

} // namespace

LoanScheduleCommand::LoanScheduleCommand()
    : Command({"loan", "schedule"}, "Month-by-month schedule of a loan, to the cent")
{}

void LoanScheduleCommand::addCommandOptions(CLI::App& app)
{
    m_loan.addTo(app);
    m_totals = AddFlag(app, "--totals", ("With --format csv: a last row of the totals"));
    m_extra.addTo(app);
}

Report LoanScheduleCommand::compute(Context&)
{
    const LoanTerms loan = m_loan.read();
    if (m_extra.given()) {
        return m_extra.report(loan);
    }
    // The amount financed and the rate exactly as typed, so that every row is exact decimal
    // arithmetic to the cent.
    const std::int64_t amountFinanced =
        (loan.typedPrice.decimal() - loan.typedDown.decimal()).Cents();
    auto schedule = std::make_shared<LoanSchedule>();
    try {
        *schedule = CalcLoanSchedule(loan.months, amountFinanced, loan.typedRate.decimal());
    } catch (const EScheduleRefused& refused) {
        throw Refused(refused.what());
    }
    Report report;
    report.writeOwn = [loan, schedule,
                       totals = FlagSet(m_totals)](std::ostream& out, OutputFormat format,
                                                   const NumSeparators& userSeparators) {
        switch (format) {
        case OutputFormat::Text:
            WriteText(out, *schedule, userSeparators);
            return;
        case OutputFormat::Json:
            WriteJson(out, loan, *schedule);
            return;
        case OutputFormat::Csv:
            WriteCsv(out, *schedule, totals);
            return;
        }
    };
    return report;
}

} // namespace quorvex::cli
