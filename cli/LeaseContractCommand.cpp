#include "LeaseContractCommand.h"

#include "ContractFile.h"
#include "OptionGiven.h"
#include "TextTable.h"

#include "core/Cents.h"
#include "core/DealVocabulary.h"
#include "core/LeaseContract.h"
#include "core/Masks.h"
#include "core/NumText.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace quorvex::cli {

namespace {

using Json = nlohmann::ordered_json;

// The lines as a lease disclosure names them.
const std::map<std::string_view, std::string> kCaptions{
    {"capCost", "Gross Cap Cost"},
    {"capCostReduction", "Cap Cost Reduction"},
    {"netCapCost", "Adjusted Cap Cost"},
    {"residualValue", "Residual Value"},
    {"depreciation", "Depreciation"},
    {"rentCharge", "Rent Charge"},
    {"totalOfBasePayments", "Total of Base Payments"},
    {"termMonths", "Lease Term (Months)"},
    {"leasePayment", "Base Monthly Payment"},
    {"taxRate", "Sales Tax Rate (%)"},
    {"monthlyTax", "Monthly Sales Tax"},
    {"paymentWithTax", "Total Monthly Payment"},
};

std::string GivenText(const ContractLine& line, const NumSeparators& seps)
{
    switch (line.kind) {
    case ContractLineKind::Money:
        return FormatCents(line.givenCents, seps);
    case ContractLineKind::Months:
        return FormatNumText(masks::kMonths, line.given.ToDouble(), seps);
    case ContractLineKind::Percent:
        return FormatGeneral(line.given.ToDouble(), seps);
    }
    return {};
}

std::string CheckText(const ContractLine& line, const NumSeparators& seps)
{
    if (!line.computedCents) {
        return "input";
    }
    if (line.ok) {
        return "ok";
    }
    const std::int64_t magnitude =
        line.differenceCents < 0 ? -line.differenceCents : line.differenceCents;
    return FormatCents(magnitude, seps) + (line.differenceCents > 0 ? " too high" : " too low");
}

// What the differences cost the buyer.
std::string OverchargeText(const LeaseContractCheck& check, std::int32_t term,
                           const NumSeparators& seps)
{
    const std::int64_t monthly = check.monthlyOverchargeCents;
    if (monthly == 0) {
        return "The monthly payment agrees: no overcharge.\n";
    }
    const auto magnitude = [](std::int64_t cents) { return cents < 0 ? -cents : cents; };
    return std::string(monthly > 0 ? "Overcharge: " : "Undercharge: ") +
           FormatCents(magnitude(monthly), seps) + " a month, " +
           FormatCents(magnitude(check.termOverchargeCents), seps) + " over the " +
           FormatNumText(masks::kMonths, term, seps) + " months.\n";
}

std::int32_t TermOf(const LeaseContractCheck& check)
{
    for (const ContractLine& line : check.lines) {
        if (line.kind == ContractLineKind::Months) {
            return static_cast<std::int32_t>(line.given.Round(0).mantissa());
        }
    }
    return 0;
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
        return;
    }
    out << differing << (differing == 1 ? " line differs.\n" : " lines differ.\n")
        << OverchargeText(check, TermOf(check), seps);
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
