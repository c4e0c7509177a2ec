#pragma once
// What the whole-deal commands share: the exact decimal of a number given on the command
// line, rows of money in cents, and the core's deal refusals as the command's refusals.

#include "CliErrors.h"
#include "NumberArgs.h"
#include "OutputFormat.h"

#include "core/DealRefused.h"
#include "core/Decimal.h"
#include "core/LoanSchedule.h"

#include <cstdint>
#include <string>
#include <utility>

namespace quorvex::cli {

// The exact decimal of the number as typed (EOverflow for more digits than a Decimal holds).
Decimal ExactOf(const FieldValue& field);
// The decimal of a double worked out from typed numbers (a money factor from a rate): the
// shortest text that reads back as it.
Decimal ExactOf(double value);

// A figure in cents, through the money mask.
void AddMoney(Report& report, std::string key, std::string caption, std::int64_t cents);
// The same figure for json and csv only.
void AddMoneyValue(Report& report, std::string key, std::int64_t cents);
// A text row for a figure whose value is under another key, or none.
void AddMoneyShown(Report& report, std::string key, std::string caption, std::int64_t cents);
// An exact decimal (a rate, a money factor, a count of miles) through mask.
void AddDecimal(Report& report, std::string key, std::string caption, const Decimal& value,
                const char* mask);

// Runs a core calculation; a deal or a schedule the core refuses is the command's refusal.
template <typename F> auto Refusing(F&& calculate)
{
    try {
        return std::forward<F>(calculate)();
    } catch (const EDealRefused& refused) {
        throw Refused(refused.what());
    } catch (const EScheduleRefused& refused) {
        throw Refused(refused.what());
    }
}

} // namespace quorvex::cli
