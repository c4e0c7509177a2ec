#include "LeaseContractCommand.h"

#include "ContractFile.h"
#include "TextTable.h"

#include "core/Cents.h"
#include "core/LeaseContract.h"
#include "core/Masks.h"
#include "core/NumText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace quorvex::cli {

namespace {

using Json = nlohmann::ordered_json;

const std::map<std::string_view, std::string> kCaptions{
    {"grossCapCost", "Gross Cap Cost"},
    {"capCostReduction", "Cap Cost Reduction"},
    {"adjustedCapCost", "Adjusted Cap Cost"},
    {"residualValue", "Residual Value"},
    {"depreciation", "Depreciation"},
    {"rentCharge", "Rent Charge"},
    {"totalOfBasePayments", "Total of Base Payments"},
    {"term", "Lease Term (Months)"},
    {"basePayment", "Base Monthly Payment"},
    {"taxRate", "Sales Tax Rate (%)"},
    {"monthlyTax", "Monthly Sales Tax"},
    {"totalMonthlyPayment", "Total Monthly Payment"},
};

std::string GivenText(const ContractLine& line, const NumSeparators& seps)
{
    switch (line.kind) {
    case ContractLineKind::Money:
        return FormatNumText(masks::kMoney, line.given, seps);
    case ContractLineKind::Months:
        return FormatNumText(masks::kMonths, line.given, seps);
    case ContractLineKind::Percent:
        return FormatGeneral(line.given, seps);
    }
    return {};
}

std::string CheckText(const ContractLine& line, const NumSeparators& seps)
{
    if (!line.computedCents) {
        return "input";
    }
    return line.ok ? "ok" : "differs by " + FormatCents(line.differsByCents, seps);
}

void WriteText(std::ostream& out, const LeaseContractCheck& check, const NumSeparators& seps)
{
    std::vector<TextRow> rows{{"Line", "Given", "Computed", "Check"}};
    std::size_t differing = 0;
    for (const ContractLine& line : check.lines) {
        rows.push_back({kCaptions.at(line.key), GivenText(line, seps),
                        line.computedCents ? FormatCents(*line.computedCents, seps) : "",
                        CheckText(line, seps)});
        differing += line.ok ? 0 : 1;
    }
    rows.push_back({"Implied Money Factor", "",
                    FormatNumText(masks::kMoneyFactor, check.impliedMoneyFactor, seps), ""});
    WriteTextTable(out, rows, {Align::Left, Align::Right, Align::Right, Align::Left});
    if (differing == 0) {
        out << "Every line agrees to the cent.\n";
    } else {
        out << differing << (differing == 1 ? " line differs.\n" : " lines differ.\n");
    }
}

Json GivenJson(const ContractLine& line)
{
    return line.kind == ContractLineKind::Months ? Json(static_cast<std::int32_t>(line.given))
                                                 : Json(line.given);
}

void WriteJson(std::ostream& out, const LeaseContractCheck& check)
{
    Json lines = Json::array();
    for (const ContractLine& line : check.lines) {
        Json entry{{"line", line.key}, {"given", GivenJson(line)}};
        if (line.computedCents) {
            entry["computed"] = FromCents(*line.computedCents);
        }
        entry["ok"] = line.ok;
        lines.push_back(std::move(entry));
    }
    const Json json{
        {"ok", check.ok},
        {"lines", std::move(lines)},
        {"impliedMoneyFactor", check.impliedMoneyFactor},
    };
    out << json.dump() << '\n';
}

void WriteCsv(std::ostream& out, const LeaseContractCheck& check)
{
    out << "line,given,computed,ok\n";
    for (const ContractLine& line : check.lines) {
        out << line.key << ',' << GivenJson(line).dump() << ','
            << (line.computedCents ? CentsText(*line.computedCents) : "") << ','
            << (line.ok ? "true" : "false") << '\n';
    }
    out << "impliedMoneyFactor," << Json(check.impliedMoneyFactor).dump() << ",,\n";
}

} // namespace

LeaseContractCommand::LeaseContractCommand()
    : Command({"lease", "contract"}, "Check the arithmetic of a lease contract, line by line")
{}

void LeaseContractCommand::addCommandOptions(CLI::App& app)
{
    app.add_option("FILE", m_path, "The contract's lines as a JSON object (- for standard input)")
        ->required();
}

Report LeaseContractCommand::compute(Context& context)
{
    const std::string text = ReadContractText(m_path, context.in);
    auto check = std::make_shared<LeaseContractCheck>(
        CheckLeaseContract(ReadContractJson(text, ContractFileName(m_path))));
    Report report;
    report.exitCode = check->ok ? kExitDone : kExitRefused;
    report.writeOwn = [check](std::ostream& out, OutputFormat format,
                              const NumSeparators& userSeparators) {
        switch (format) {
        case OutputFormat::Text:
            WriteText(out, *check, userSeparators);
            return;
        case OutputFormat::Json:
            WriteJson(out, *check);
            return;
        case OutputFormat::Csv:
            WriteCsv(out, *check);
            return;
        }
    };
    return report;
}

} // namespace quorvex::cli
