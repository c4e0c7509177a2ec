#include "LeaseContractCommand.h"

#include "ContractFile.h"
#include "OptionGiven.h"
#include "TextTable.h"

#include "core/Cents.h"
#include "core/ContractLines.h"
#include "core/DealVocabulary.h"
#include "core/LeaseContract.h"
#include "core/Masks.h"
#include "core/NumText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace quorvex::cli {

namespace {

using Json = nlohmann::ordered_json;

// The line as a lease disclosure names it.
std::string Caption(const ContractLine& line)
{
    const ContractLineKey* key = FindContractCheckLine(line.key);
    return std::string(key != nullptr ? key->caption : line.key);
}

void WriteText(std::ostream& out, const LeaseContractCheck& check, const NumSeparators& seps)
{
    std::vector<TextRow> rows{{"Line", "Given", "Computed", "Check"}};
    for (const ContractLine& line : check.lines) {
        rows.push_back({Caption(line), ContractGivenText(line, seps),
                        ContractComputedText(line, seps), ContractCheckText(line, seps)});
    }
    rows.push_back({"Implied Money Factor", "",
                    FormatNumText(masks::kMoneyFactor, check.impliedMoneyFactor, seps), ""});
    WriteTextTable(out, rows, {Align::Left, Align::Right, Align::Right, Align::Left});
    out << ContractSummaryText(check, seps);
}

Json GivenJson(const ContractLine& line)
{
    return line.kind == ContractLineKind::Months
               ? Json(static_cast<std::int32_t>(line.given.Round(0).mantissa()))
               : Json(line.given.ToDouble());
}

void WriteJson(std::ostream& out, const LeaseContractCheck& check)
{
    Json lines = Json::array();
    for (const ContractLine& line : check.lines) {
        Json entry{{"line", line.key}, {"given", GivenJson(line)}};
        if (line.computedCents) {
            entry["computed"] = FromCents(*line.computedCents);
            entry["difference"] = FromCents(line.differenceCents);
        }
        entry["ok"] = line.ok;
        lines.push_back(std::move(entry));
    }
    const Json json{
        {"schema", 1},
        {"ok", check.ok},
        {"lines", std::move(lines)},
        {"impliedMoneyFactor", check.impliedMoneyFactor},
        {"monthlyOvercharge", FromCents(check.monthlyOverchargeCents)},
        {"termOvercharge", FromCents(check.termOverchargeCents)},
    };
    out << json.dump() << '\n';
}

// A given line as its text shows it, ungrouped.
std::string GivenCsv(const ContractLine& line)
{
    switch (line.kind) {
    case ContractLineKind::Money:
        return CentsText(line.givenCents);
    case ContractLineKind::Months:
        return CsvNumber(masks::kMonths, line.given.ToDouble());
    case ContractLineKind::Percent:
        return CsvNumber("", line.given.ToDouble());
    }
    return {};
}

// Five columns on every row; the summary's figures after the lines, the implied money factor
// under given (the contract's own), the overcharges under difference.
void WriteCsv(std::ostream& out, const LeaseContractCheck& check)
{
    out << "line,given,computed,difference,ok\n";
    for (const ContractLine& line : check.lines) {
        out << line.key << ',' << GivenCsv(line) << ',';
        if (line.computedCents) {
            out << CentsText(*line.computedCents) << ',' << CentsText(line.differenceCents);
        } else {
            out << ',';
        }
        out << ',' << (line.ok ? "true" : "false") << '\n';
    }
    out << "impliedMoneyFactor," << CsvNumber(masks::kMoneyFactor, check.impliedMoneyFactor)
        << ",,,\n"
        << "monthlyOvercharge,,," << CentsText(check.monthlyOverchargeCents) << ",\n"
        << "termOvercharge,,," << CentsText(check.termOverchargeCents) << ",\n";
}

std::optional<Decimal> DecimalIfGiven(const NumberOption& option, const CLI::Option* given)
{
    return IsGiven(given) ? std::optional(option.read().decimal()) : std::nullopt;
}

} // namespace

LeaseContractCommand::LeaseContractCommand()
    : Command({"lease", "contract"},
              "Check a lease contract line by line against its terms, or what was promised"),
      m_moneyFactor(OptionName(keys::kMoneyFactor),
                    "The money factor promised: the rent charge is checked against the one it "
                    "gives",
                    "F"),
      m_capCost(OptionName(keys::kCapCost),
                "The price agreed: the gross capitalized cost is checked against it")
{}

void LeaseContractCommand::addCommandOptions(CLI::App& app)
{
    app.add_option("FILE", m_path, "The contract's lines as a JSON object (- for standard input)")
        ->required();
    m_moneyFactorOption = m_moneyFactor.addTo(app);
    m_capCostOption = m_capCost.addTo(app);
}

Report LeaseContractCommand::compute(Context& context)
{
    // The options first, so that an unreadable number is named before the file is read.
    ContractPromises promises;
    promises.moneyFactor = DecimalIfGiven(m_moneyFactor, m_moneyFactorOption);
    promises.capCost = DecimalIfGiven(m_capCost, m_capCostOption);
    const std::string text = ReadContractText(m_path, context.in);
    auto check = std::make_shared<LeaseContractCheck>(
        CheckLeaseContract(ReadContractJson(text, ContractFileName(m_path)), promises));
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
