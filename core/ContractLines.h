#pragma once
// A lease contract's lines as they are written down, and the check's words: the one rule for
// every front end that reads a contract (quorvex-cli's contract file, an offer book's
// "contract") and prints its check.

#include "LeaseContract.h"
#include "NumText.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvex {

struct ContractLineKey
{
    std::string_view name;      // as a contract file and a book write it: "grossCapCost"
    std::string_view checkName; // the check's line: "capCost" (see ContractLine::key)
    std::string_view caption;   // as the disclosure names the line: "Gross Cap Cost"
    bool required = true;
};

// The lines in the order of the disclosure: nine required, then the tax lines some contracts
// print.
std::span<const ContractLineKey> ContractLineKeys();
// The row of a check's line key; none for a key that is no line.
const ContractLineKey* FindContractCheckLine(std::string_view checkName);

// The lines read, or the first reason they cannot be: the key and what is wrong with it
// ("is missing", "must be a whole number of months, 1 or more").
struct ContractLinesReading
{
    std::optional<LeaseContractLines> lines;
    std::string_view key;
    std::string problem;
};

// value(name): the exact decimal given for the line, none when it is not given.
ContractLinesReading
ReadContractLines(const std::function<std::optional<Decimal>(std::string_view name)>& value);

// The check's words, as `quorvex-cli lease contract` prints them: the given value, the
// computed, "ok", "input" for a term, "1.00 too high"; and the summary under the lines.
std::string ContractGivenText(const ContractLine& line, const NumSeparators& seps);
std::string ContractComputedText(const ContractLine& line, const NumSeparators& seps);
std::string ContractCheckText(const ContractLine& line, const NumSeparators& seps);
// "Every line agrees to the cent." or "1 line differs." and what it costs a month and over
// the term, one line each.
std::string ContractSummaryText(const LeaseContractCheck& check, const NumSeparators& seps);
// The term the check's lines give, in months.
std::int32_t ContractTermOf(const LeaseContractCheck& check);

} // namespace quorvex
