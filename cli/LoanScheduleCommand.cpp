#include "LoanScheduleCommand.h"

#include "CliErrors.h"
#include "TextTable.h"

#include "core/Cents.h"
#include "core/LoanSchedule.h"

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

void WriteCsv(std::ostream& out, const LoanSchedule& s)
{
    out << "month,payment,interest,principal,balance\n";
    for (const LoanScheduleRow& r : s.rows) {
        out << r.month << ',' << CentsText(r.payment) << ',' << CentsText(r.interest) << ','
            << CentsText(r.principal) << ',' << CentsText(r.balance) << '\n';
    }
    out << "total," << CentsText(s.totalPayments) << ',' << CentsText(s.totalInterest) << ','
        << CentsText(s.totalPrincipal) << ",\n";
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
        {"price", loan.price},
        {"downPayment", loan.downPayment},
        {"months", loan.months},
        {"annualRate", loan.annualRate},
        {"amountFinanced", FromCents(s.amountFinanced)},
        {"levelPayment", FromCents(s.levelPayment)},
        {"schedule", std::move(rows)},
        {"totals",
         {{"payments", FromCents(s.totalPayments)},
          {"interest", FromCents(s.totalInterest)},
          {"principal", FromCents(s.totalPrincipal)}}},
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
    m_extra.addTo(app);
}

Report LoanScheduleCommand::compute(Context&)
{
    const LoanTerms loan = m_loan.read();
    if (m_extra.given()) {
        return m_extra.report(loan);
    }
    auto schedule = std::make_shared<LoanSchedule>();
    try {
        *schedule = CalcLoanSchedule(loan.months, loan.amountFinanced, loan.annualRate);
    } catch (const EScheduleRefused& refused) {
        throw Refused(refused.what());
    }
    Report report;
    report.writeOwn = [loan, schedule](std::ostream& out, OutputFormat format,
                                       const NumSeparators& userSeparators) {
        switch (format) {
        case OutputFormat::Text:
            WriteText(out, *schedule, userSeparators);
            return;
        case OutputFormat::Json:
            WriteJson(out, loan, *schedule);
            return;
        case OutputFormat::Csv:
            WriteCsv(out, *schedule);
            return;
        }
    };
    return report;
}

} // namespace quorvex::cli
