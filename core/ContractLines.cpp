#include "ContractLines.h"

#include "Cents.h"
#include "Masks.h"

#include <array>
#include <limits>

namespace quorvex {

namespace {

constexpr std::array<ContractLineKey, 12> kLines{{
    {"grossCapCost", "capCost", "Gross Cap Cost"},
    {"capCostReduction", "capCostReduction", "Cap Cost Reduction"},
    {"adjustedCapCost", "netCapCost", "Adjusted Cap Cost"},
    {"residualValue", "residualValue", "Residual Value"},
    {"depreciation", "depreciation", "Depreciation"},
    {"rentCharge", "rentCharge", "Rent Charge"},
    {"totalOfBasePayments", "totalOfBasePayments", "Total of Base Payments"},
    {"term", "termMonths", "Lease Term (Months)"},
    {"basePayment", "leasePayment", "Base Monthly Payment"},
    {"taxRate", "taxRate", "Sales Tax Rate (%)", false},
    {"monthlyTax", "monthlyTax", "Monthly Sales Tax", false},
    {"totalMonthlyPayment", "paymentWithTax", "Total Monthly Payment", false},
}};

std::int64_t Magnitude(std::int64_t cents)
{
    return cents < 0 ? -cents : cents;
}

} // namespace

std::span<const ContractLineKey> ContractLineKeys()
{
    return kLines;
}

const ContractLineKey* FindContractCheckLine(std::string_view checkName)
{
    for (const ContractLineKey& line : kLines) {
        if (line.checkName == checkName) {
            return &line;
        }
    }
    return nullptr;
}

ContractLinesReading
ReadContractLines(const std::function<std::optional<Decimal>(std::string_view name)>& value)
{
    ContractLinesReading reading;
    std::array<std::optional<Decimal>, kLines.size()> given;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        given[i] = value(kLines[i].name);
        if (!given[i] && kLines[i].required) {
            reading.key = kLines[i].name;
            reading.problem = "is missing";
            return reading;
        }
    }
    const Decimal& term = *given[7];
    if (!(term >= Decimal::FromInt(1) &&
          term <= Decimal::FromInt(std::numeric_limits<std::int32_t>::max()) &&
          term == term.Round(0))) {
        reading.key = kLines[7].name;
        reading.problem = "must be a whole number of months, 1 or more";
        return reading;
    }
    LeaseContractLines& l = reading.lines.emplace();
    l.grossCapCost = *given[0];
    l.capCostReduction = *given[1];
    l.adjustedCapCost = *given[2];
    l.residualValue = *given[3];
    l.depreciation = *given[4];
    l.rentCharge = *given[5];
    l.totalOfBasePayments = *given[6];
    l.term = static_cast<std::int32_t>(term.Round(0).mantissa());
    l.basePayment = *given[8];
    l.taxRate = given[9];
    l.monthlyTax = given[10];
    l.totalMonthlyPayment = given[11];
    return reading;
}

std::string ContractGivenText(const ContractLine& line, const NumSeparators& seps)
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

std::string ContractComputedText(const ContractLine& line, const NumSeparators& seps)
{
    return line.computedCents ? FormatCents(*line.computedCents, seps) : std::string();
}

std::string ContractCheckText(const ContractLine& line, const NumSeparators& seps)
{
    if (!line.computedCents) {
        return "input";
    }
    if (line.ok) {
        return "ok";
    }
    return FormatCents(Magnitude(line.differenceCents), seps) +
           (line.differenceCents > 0 ? " too high" : " too low");
}

std::int32_t ContractTermOf(const LeaseContractCheck& check)
{
    for (const ContractLine& line : check.lines) {
        if (line.kind == ContractLineKind::Months) {
            return static_cast<std::int32_t>(line.given.Round(0).mantissa());
        }
    }
    return 0;
}

std::string ContractSummaryText(const LeaseContractCheck& check, const NumSeparators& seps)
{
    std::size_t differing = 0;
    for (const ContractLine& line : check.lines) {
        differing += line.ok ? 0 : 1;
    }
    if (differing == 0) {
        return "Every line agrees to the cent.\n";
    }
    std::string text =
        std::to_string(differing) + (differing == 1 ? " line differs.\n" : " lines differ.\n");
    const std::int64_t monthly = check.monthlyOverchargeCents;
    if (monthly == 0) {
        return text + "The monthly payment agrees: no overcharge.\n";
    }
    return text + (monthly > 0 ? "Overcharge: " : "Undercharge: ") +
           FormatCents(Magnitude(monthly), seps) + " a month, " +
           FormatCents(Magnitude(check.termOverchargeCents), seps) + " over the " +
           FormatNumText(masks::kMonths, ContractTermOf(check), seps) + " months.\n";
}

} // namespace quorvex
