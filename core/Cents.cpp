#include "Cents.h"

#include "DecimalDigits.h"
#include "FloatFaults.h"
#include "NumText.h"

#include <cmath>

namespace quorvex {

namespace {

std::int64_t CheckedMul10Add(std::int64_t value, int digit)
{
    std::int64_t out = 0;
    if (__builtin_mul_overflow(value, std::int64_t{10}, &out) ||
        __builtin_add_overflow(out, std::int64_t{digit}, &out)) {
        throw EOverflow();
    }
    return out;
}

// The magnitude's digits before the decimal point, then the two decimals.
std::string Digits(std::int64_t cents)
{
    // Unsigned, so that the magnitude of INT64_MIN is representable.
    std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    return digits;
}

} // namespace

std::int64_t ToCents(double amount)
{
    if (!std::isfinite(amount)) {
        throw EInvalidOp();
    }
    // The same rounding as the money mask's, so both give the same figure.
    std::int64_t cents = 0;
    for (const char digit : RoundToDecimals(ToDecimal18(std::fabs(amount)), 2)) {
        cents = CheckedMul10Add(cents, digit - '0');
    }
    return amount < 0 ? -cents : cents;
}

double FromCents(std::int64_t cents)
{
    // One correctly rounded division in double: through extended precision the quotient
    // would be rounded twice and could miss the nearest double by one unit.
    return static_cast<double>(cents) / 100.0;
}

std::int64_t AddCents(std::int64_t a, std::int64_t b)
{
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        throw EOverflow();
    }
    return out;
}

std::int64_t SubCents(std::int64_t a, std::int64_t b)
{
    std::int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) {
        throw EOverflow();
    }
    return out;
}

std::string FormatCents(std::int64_t cents, const NumSeparators& seps)
{
    const std::string digits = Digits(cents);
    const std::string_view intDigits(digits.data(), digits.size() - 2);
    std::string out = cents < 0 ? "-" : "";
    out += GroupDigits(intDigits, seps.thousand);
    out += Utf8(seps.decimal);
    out.append(digits, digits.size() - 2, 2);
    return out;
}

std::string CentsText(std::int64_t cents)
{
    const std::string digits = Digits(cents);
    std::string out = cents < 0 ? "-" : "";
    out.append(digits, 0, digits.size() - 2);
    out += '.';
    out.append(digits, digits.size() - 2, 2);
    return out;
}

} // namespace quorvex
