#pragma once
// The one reader of a deal request's text, for every front end: the numbers with their exact
// decimals, whole counts, a loan's length in months or years, the choices, and what it had to
// say (a field it refuses, inputs that go together and are not all given, and the
// plausibility warnings), never a bare number. Each front end shows these its own way: the
// command line as errors and warnings, the window as marks beside its fields.

#include "DealRequest.h"
#include "NumText.h"
#include "Plausibility.h"
#include "ReadNumber.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// One field's text read as its key's kind: its number, or why not.
struct FieldReading
{
    std::optional<TypedNumber> number;
    std::string refusal; // empty when read
};

// Reads a number, a count or a length typed with these separators: the grouping separator
// only between groups of three digits before the decimal separator, nothing but number
// characters, and for a count a whole number.
FieldReading ReadField(const std::string& text, ValueKind kind, const NumSeparators& seps);

struct FieldRefusal
{
    std::string_view key;
    std::string message;
    // Inputs that go together and are not all given, rather than a text that cannot be read.
    bool together = false;
};

class DealReading
{
public:
    DealKind kind = DealKind::Lease;
    // A field that cannot be read, in the vocabulary's order; then inputs that go together
    // and are not all given (key: the first of them).
    std::vector<FieldRefusal> refusals;
    std::vector<PlausibilityWarning> warnings;
    // Keys whose text, read with "." as the decimal point, someone used to a decimal comma
    // may have meant otherwise ("32.000"); only when asked for.
    std::vector<std::string_view> decimalCommaKeys;

    bool read() const { return refusals.empty(); }
    bool given(std::string_view key) const;
    bool flag(std::string_view key) const;
    // The number given, or 0.
    double number(std::string_view key) const;
    // Its exact decimal, or 0 when not given; EOverflow for more digits than a Decimal holds.
    Decimal decimal(std::string_view key) const;
    // A count or a length, whole within 32 bits (a length's fraction dropped).
    std::int32_t whole(std::string_view key) const;
    // The choice's text, or the empty text.
    std::string_view choice(std::string_view key) const;
    // A loan's length in months, from "years" or "months"; 0 when neither is given.
    std::int32_t loanMonths() const;

    // Filled by ReadDeal.
    std::array<std::optional<TypedNumber>, kDealKeyCount> numbers;
    std::array<bool, kDealKeyCount> givenKeys{};
    std::array<std::string, kDealKeyCount> choices;

private:
    const DealKey* row(std::string_view key) const;
};

struct ReadingRules
{
    NumSeparators seps;
    // Warn of texts that a decimal comma's user may have meant otherwise (the command line
    // under a decimal-comma locale).
    bool decimalCommaLocale = false;
};

DealReading ReadDeal(const DealRequest& request, const ReadingRules& rules);

} // namespace quorvex
