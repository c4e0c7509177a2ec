#include "DealReading.h"

#include "Errors.h"
#include "FloatFaults.h"
#include "IntConv.h"
#include "NumberSpelling.h"

#include <algorithm>
#include <cmath>

namespace quorvex {

namespace {

bool IsCount(ValueKind kind)
{
    return kind == ValueKind::Count;
}

// Inputs that go together: the refusal when some are given and not all.
struct Together
{
    std::vector<std::string_view> keys;
    const char* message;
};

void CheckTogether(const DealRequest& request, DealReading& reading)
{
    const auto given = [&](std::string_view key) { return request.given(key); };
    const auto refuse = [&](std::string_view key, const char* message) {
        reading.refusals.push_back({key, message, true});
    };
    if (request.kind == DealKind::Loan) {
        if (given(keys::kYears) && given(keys::kMonths)) {
            refuse(keys::kYears, "Give the length of the loan in years or in months, not both.");
        }
        if (given(keys::kLump) != given(keys::kAtMonth)) {
            refuse(given(keys::kLump) ? keys::kAtMonth : keys::kLump,
                   "Enter the lump sum and the month it is paid in together.");
        }
    } else {
        const int mileage = static_cast<int>(given(keys::kMilesPerYear)) +
                            static_cast<int>(given(keys::kAllowedMilesPerYear)) +
                            static_cast<int>(given(keys::kExcessRate));
        if (mileage != 0 && mileage != 3) {
            refuse(keys::kMilesPerYear, "Enter the expected miles a year, the allowed miles a year "
                                        "and the charge per excess mile together.");
        }
        if (given(keys::kDeposits) && reading.whole(keys::kDeposits) > 0 &&
            !given(keys::kDepositReduction)) {
            refuse(keys::kDepositReduction,
                   "Enter the money factor reduction per deposit that the lender states.");
        }
        if (given(keys::kTradeIn) && (given(keys::kTradeInValue) || given(keys::kTradeInOwed))) {
            refuse(keys::kTradeIn,
                   "Give the trade-in as a credit, or as its value and what is owed "
                   "on it, not both.");
        }
        if (given(keys::kDueAtSigning) && given(keys::kDown)) {
            refuse(keys::kDueAtSigning, "Give the cash down or the amount due at signing, not "
                                        "both: the cash down is worked out from the amount due.");
        }
        if (request.kind == DealKind::LeaseImplied && given(keys::kPaymentIncludesTax) &&
            !given(keys::kTaxRate)) {
            refuse(keys::kTaxRate, "Enter the sales tax rate that the quoted payment includes.");
        }
    }
    if (given(keys::kTradeInOwed) && !given(keys::kTradeInValue)) {
        refuse(keys::kTradeInValue, "Enter the trade-in's value with what is still owed on it.");
    }
}

void CheckPlausible(const DealRequest& request, DealReading& reading)
{
    DealInputs inputs;
    inputs.moneyFactorAccepted = request.kind == DealKind::Lease;
    inputs.leaseTerm = request.kind != DealKind::Loan;
    const std::span<const DealKey> keys = DealKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const DealKey& key = keys[i];
        if (!key.input || !reading.numbers[i] || !Takes(key, request.kind)) {
            continue;
        }
        if (std::optional<double>* field = InputOf(inputs, *key.input)) {
            *field = reading.numbers[i]->value;
        }
    }
    reading.warnings = CheckPlausibility(inputs);
}

} // namespace

FieldReading ReadField(const std::string& text, ValueKind kind, const NumSeparators& seps)
{
    FieldReading reading;
    if (const auto misspelling = GroupingMisspelling(text, seps)) {
        reading.refusal = misspelling->message;
        return reading;
    }
    try {
        reading.number = ReadWholeTypedNumber(text, seps);
    } catch (const EConvertError& error) {
        reading.refusal = ErrorReportText(error.what());
        return reading;
    }
    if (IsCount(kind) && std::trunc(reading.number->value) != reading.number->value) {
        reading.refusal = "'" + text + "' is not a whole number: give a count, such as " +
                          FormatGeneral(std::trunc(reading.number->value) + 0.0, seps);
        reading.number.reset();
    }
    return reading;
}

const DealKey* DealReading::row(std::string_view key) const
{
    return FindDealKey(key, kind);
}

bool DealReading::given(std::string_view key) const
{
    const DealKey* r = row(key);
    return r != nullptr && givenKeys[IndexOf(*r)];
}

bool DealReading::flag(std::string_view key) const
{
    return given(key);
}

double DealReading::number(std::string_view key) const
{
    const DealKey* r = row(key);
    if (r == nullptr || !numbers[IndexOf(*r)]) {
        return 0;
    }
    return numbers[IndexOf(*r)]->value;
}

Decimal DealReading::decimal(std::string_view key) const
{
    const DealKey* r = row(key);
    if (r == nullptr || !numbers[IndexOf(*r)]) {
        return Decimal();
    }
    const std::optional<Decimal>& exact = numbers[IndexOf(*r)]->exact;
    if (!exact) {
        throw EOverflow();
    }
    return *exact;
}

std::int32_t DealReading::whole(std::string_view key) const
{
    return TruncToInt32(number(key));
}

std::string_view DealReading::choice(std::string_view key) const
{
    const DealKey* r = row(key);
    return r == nullptr ? std::string_view() : std::string_view(choices[IndexOf(*r)]);
}

std::int32_t DealReading::loanMonths() const
{
    if (given(keys::kMonths)) {
        return whole(keys::kMonths);
    }
    return SaturatingMul(whole(keys::kYears), 12);
}

DealReading ReadDeal(const DealRequest& request, const ReadingRules& rules)
{
    DealReading reading;
    reading.kind = request.kind;
    const std::span<const DealKey> keys = DealKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const DealKey& key = keys[i];
        const std::optional<std::string>& text = request.values[i];
        if (!text || !Takes(key, request.kind)) {
            continue;
        }
        reading.givenKeys[i] = true;
        if (key.kind == ValueKind::Flag) {
            continue;
        }
        if (key.kind == ValueKind::Choice) {
            if (std::find(key.choices.begin(), key.choices.end(), *text) == key.choices.end()) {
                std::string names;
                for (std::size_t c = 0; c < key.choices.size(); ++c) {
                    names += (c == 0                        ? ""
                              : c + 1 == key.choices.size() ? " and "
                                                            : ", ") +
                             std::string(key.choices[c]);
                }
                reading.refusals.push_back({key.name, "'" + *text + "' is none of " + names});
            } else {
                reading.choices[i] = *text;
            }
            continue;
        }
        FieldReading field = ReadField(*text, key.kind, rules.seps);
        if (!field.refusal.empty()) {
            reading.refusals.push_back({key.name, std::move(field.refusal)});
            continue;
        }
        reading.numbers[i] = field.number;
        if (rules.decimalCommaLocale && AmbiguousUnderDecimalComma(*text)) {
            reading.decimalCommaKeys.push_back(key.name);
        }
    }
    if (!reading.read()) {
        return reading;
    }
    CheckTogether(request, reading);
    CheckPlausible(request, reading);
    return reading;
}

} // namespace quorvex
