// Showing doubles as text: display masks and the general form.
//
// Rounding is done in two steps on decimal digits: first the exact binary value is written
// with 18 significant digits (round to nearest, ties to even), then that decimal form is
// rounded half away from zero. So 2.675, stored as 2.67499999999999982..., shows 2.67, and
// 0.125 shows 0.13.

#include "NumText.h"

#include "DecimalDigits.h"
#include "FloatFaults.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quorvex {

namespace {

constexpr std::size_t kGeneralDigits = 15;

bool IsAllZeros(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

void RejectNonFinite(double value)
{
    // The floating-point checks keep infinities and NaNs out of every stored value, so
    // one reaching here is reported as the invalid operation it came from.
    if (!std::isfinite(value)) {
        throw EInvalidOp();
    }
}

// What a display mask asks for. Digit positions are "0" (always shown) and "#" (shown
// where the number has a digit); any other character except "." and "," is ignored.
struct MaskShape
{
    std::size_t minIntDigits = 1;  // at least one integer digit is always shown
    std::size_t decimals = 0;      // D: the value is rounded to this many decimals
    std::size_t fixedDecimals = 0; // decimals up to the last "0" keep their trailing zeros
    bool grouping = false;
};

bool IsDigitPosition(char c)
{
    return c == '0' || c == '#';
}

MaskShape ReadMask(std::string_view mask)
{
    MaskShape shape;
    shape.grouping = mask.find(',') != std::string_view::npos;
    const std::size_t dot = mask.find('.');
    const std::string_view intPart = mask.substr(0, dot);
    const std::string_view fracPart =
        dot == std::string_view::npos ? std::string_view() : mask.substr(dot + 1);

    // Integer positions from the first "0" on always show a digit: "000" shows 5 as 005.
    std::size_t fromFirstZero = 0;
    bool seenZero = false;
    for (const char c : intPart) {
        seenZero = seenZero || c == '0';
        if (seenZero && IsDigitPosition(c)) {
            ++fromFirstZero;
        }
    }
    shape.minIntDigits = std::max<std::size_t>(1, fromFirstZero);

    for (const char c : fracPart) {
        if (IsDigitPosition(c)) {
            ++shape.decimals;
            if (c == '0') {
                shape.fixedDecimals = shape.decimals;
            }
        }
    }
    return shape;
}

} // namespace

std::string FormatNumText(std::string_view mask, double value, const NumSeparators& seps)
{
    RejectNonFinite(value);
    if (mask.empty()) {
        return FormatGeneral(value, seps);
    }
    const MaskShape shape = ReadMask(mask);
    const std::string rounded = RoundToDecimals(ToDecimal18(std::fabs(value)), shape.decimals);

    const std::string_view all = rounded;
    std::string_view intDigits = all.substr(0, all.size() - shape.decimals);
    std::string_view fracDigits = all.substr(all.size() - shape.decimals);
    intDigits.remove_prefix(std::min(intDigits.find_first_not_of('0'), intDigits.size()));
    if (intDigits.size() >= 19) {
        // 10^18 or more: more digits than the 18 significant ones could fill.
        return FormatGeneral(value, seps);
    }
    while (fracDigits.size() > shape.fixedDecimals && fracDigits.back() == '0') {
        fracDigits.remove_suffix(1);
    }

    std::string out;
    if (std::signbit(value) && !IsAllZeros(all)) {
        out += '-';
    }
    // Most masks pad nothing: the digits are grouped as they stand.
    std::string padded;
    if (shape.minIntDigits > intDigits.size()) {
        padded.assign(shape.minIntDigits - intDigits.size(), '0');
        padded += intDigits;
        intDigits = padded;
    }
    AppendGroupedDigits(out, intDigits, shape.grouping ? seps.thousand : std::nullopt);
    if (!fracDigits.empty()) {
        AppendUtf8(out, seps.decimal);
        out += fracDigits;
    }
    return out;
}

std::string FormatGeneral(double value, const NumSeparators& seps)
{
    RejectNonFinite(value);
    if (value == 0) {
        return "0";
    }
    const Decimal18 d = ToDecimal18(std::fabs(value));
    std::string digits(d.digits.begin(), d.digits.begin() + kGeneralDigits);
    // x: the magnitude is 0.d1d2d3... × 10^x.
    int x = d.exponent + 1;
    if (d.digits[kGeneralDigits] >= '5' && !IncrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++x;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    const std::string sep = Utf8(seps.decimal);
    std::string out = value < 0 ? "-" : "";
    if (x > 15 || x < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += sep;
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(x - 1);
    } else if (x > 0) {
        const auto intCount = static_cast<std::size_t>(x);
        std::string intDigits = digits.substr(0, intCount);
        intDigits.resize(intCount, '0');
        out += intDigits;
        if (digits.size() > intCount) {
            out += sep;
            out.append(digits, intCount);
        }
    } else {
        out += '0';
        out += sep;
        out.append(static_cast<std::size_t>(-x), '0');
        out += digits;
    }
    return out;
}

} // namespace quorvex
