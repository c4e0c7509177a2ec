// Reading typed number text: keep the number characters, then convert what was kept.

#include "NumText.h"

#include "Errors.h"
#include "FloatChars.h"
#include "Utf8.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace quorvex {

namespace {

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

[[noreturn]] void ThrowNotANumber(const std::string& kept)
{
    throw EConvertError("'" + kept + "' is not a valid floating point value");
}

// Moves pos past a run of ASCII digits and returns them.
std::string_view DigitRun(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(static_cast<unsigned char>(text[pos]))) {
        ++pos;
    }
    return text.substr(start, pos - start);
}

bool HasNonZeroDigit(std::string_view digits)
{
    return digits.find_first_not_of('0') != std::string_view::npos;
}

} // namespace

KeptNumText KeepNumText(const std::string& text, const NumSeparators& seps)
{
    KeptNumText kept;
    const std::string decimalSep = Utf8(seps.decimal);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const bool first = pos == 0;
        const Utf8Char ch = DecodeUtf8At(text, pos);
        pos += ch.length;
        // The order of the tests matters: were both separators the same character, it
        // would count as the decimal separator.
        if (!ch.codePoint) {
            kept.valid = false;
        } else if (const char32_t c = *ch.codePoint; c == U'+' || c == U'-') {
            if (first) {
                kept.text += static_cast<char>(c);
            } else {
                kept.valid = false;
            }
        } else if (IsDigit(c)) {
            kept.text += static_cast<char>(c);
        } else if (c == seps.decimal) {
            kept.text += decimalSep;
        } else if (seps.thousand && c == *seps.thousand) {
            // Grouping characters are ignored wherever they stand.
        } else {
            kept.valid = false;
        }
        // A text whose first character was dropped reads as if it began with a zero.
        if (kept.text.empty()) {
            kept.text.push_back('0');
        }
    }
    return kept;
}

double ConvertNumText(const std::string& kept, const NumSeparators& seps)
{
    const std::string_view text = kept;
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size()) {
        ThrowNotANumber(kept);
    }

    const std::string_view intDigits = DigitRun(text, pos);
    std::string_view fracDigits;
    if (pos < text.size()) {
        const Utf8Char ch = DecodeUtf8At(text, pos);
        if (ch.codePoint == seps.decimal) {
            pos += ch.length;
            fracDigits = DigitRun(text, pos);
        }
    }
    if (pos != text.size()) {
        ThrowNotANumber(kept);
    }

    // from_chars wants the C locale's form; an empty run on either side stands for 0, so
    // a lone separator reads as zero.
    std::string ascii(intDigits.empty() ? std::string_view("0") : intDigits);
    ascii += '.';
    ascii += fracDigits.empty() ? std::string_view("0") : fracDigits;

    double magnitude = 0;
    const char* const end = ascii.data() + ascii.size();
    const auto [ptr, ec] = FromChars(ascii.data(), end, magnitude);
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double, or too small even for its least subnormal; only the
        // former has a non-zero integer digit.
        if (HasNonZeroDigit(intDigits)) {
            ThrowNotANumber(kept);
        }
        magnitude = 0;
    } else if (ec != std::errc() || ptr != end) {
        ThrowNotANumber(kept);
    }
    return negative ? -magnitude : magnitude;
}

bool ParseNumText(const std::string& text, double& value, const NumSeparators& seps)
{
    const KeptNumText kept = KeepNumText(text, seps);
    value = ConvertNumText(kept.text, seps);
    return kept.valid;
}

std::optional<std::string> KeypadDecimalText(const std::string& keyText, const NumSeparators& seps)
{
    // The marks keyboard layouts put on the keypad's decimal key.
    for (const char32_t mark : {U'.', U',', U'\u066B'}) {
        if (keyText == Utf8(mark)) {
            return Utf8(seps.decimal);
        }
    }
    return std::nullopt;
}

} // namespace quorvex
