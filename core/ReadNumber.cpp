#include "ReadNumber.h"

#include "Errors.h"
#include "FloatChars.h"
#include "FloatFaults.h"
#include "TypedDecimal.h"

#include <algorithm>
#include <string_view>

#include <utility>

namespace quorvex {

namespace {

// ParseNumText's two steps, refusing what they read past; the kept text is returned for its
// decimal.
std::string KeepWholeNumber(const std::string& text, const NumSeparators& seps, double& value)
{
    KeptNumText kept = KeepNumText(text, seps);
    value = ConvertNumText(kept.text, seps);
    if (!kept.valid) {
        throw EConvertError("'" + text + "' is not a valid floating point value");
    }
    return std::move(kept.text);
}

// Digits with at most one point between digits, and perhaps a minus sign: how nearly every
// number is given. Read here at once; what the general steps would keep of such a text is
// the text itself, so both give the same value and decimal.
bool IsPlainDecimal(std::string_view text, const NumSeparators& seps)
{
    if (seps.decimal != U'.') {
        return false;
    }
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !whole.empty() && whole.size() <= 30 && allDigits(whole) &&
           (point == std::string_view::npos ||
            (!fraction.empty() && fraction.size() <= Decimal::kMaxScale && allDigits(fraction)));
}

TypedNumber ReadPlainDecimal(std::string_view text)
{
    TypedNumber number;
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    double magnitude = 0;
    FromChars(digits.data(), digits.data() + digits.size(), magnitude);
    number.value = negative ? -magnitude : magnitude;
    try {
        number.exact = Decimal::Parse(text);
    } catch (const EOverflow&) {
        // More digits than a decimal holds: the number alone, as the general steps give it.
    }
    return number;
}

} // namespace

double ReadWholeNumber(const std::string& text, const NumSeparators& seps)
{
    double value = 0;
    KeepWholeNumber(text.empty() ? std::string("0") : text, seps, value);
    return value;
}

TypedNumber ReadWholeTypedNumber(const std::string& text, const NumSeparators& seps)
{
    TypedNumber number;
    if (text.empty()) {
        number.exact = Decimal();
        return number;
    }
    if (IsPlainDecimal(text, seps)) {
        return ReadPlainDecimal(text);
    }
    number.exact = DecimalOfKeptText(KeepWholeNumber(text, seps, number.value), seps);
    return number;
}

} // namespace quorvex
