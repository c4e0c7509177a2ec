#include "NumberSpelling.h"

#include <algorithm>

namespace quorvex {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool OnlyNumberCharacters(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsDigit(c) || c == '.' || c == ',' || c == '-' || c == '+';
    });
}

// Groups of digits separated by commas: the first of one to three digits, every other of
// exactly three.
bool GroupedInThrees(std::string_view digits)
{
    std::size_t group = 0;
    bool first = true;
    for (const char c : digits) {
        if (c == ',') {
            if (group == 0 || (first && group > 3) || (!first && group != 3)) {
                return false;
            }
            first = false;
            group = 0;
        } else if (IsDigit(c)) {
            ++group;
        }
    }
    return first || group == 3;
}

std::string Without(std::string_view text, char dropped)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [&](char c) { return c != dropped; });
    return kept;
}

// Whether the text's comma is most likely its decimal point: a lone comma, after any points
// ("6,5", "38.500,00"); otherwise the commas are badly placed grouping ("1,00,000").
bool CommaIsTheDecimal(std::string_view text)
{
    const std::size_t lastComma = text.rfind(',');
    const auto commas = std::count(text.begin(), text.end(), ',');
    const std::size_t point = text.find('.');
    return commas == 1 && (point == std::string_view::npos || point < lastComma);
}

// The text as it should be written: points before a decimal comma grouped digits.
std::string Suggestion(std::string_view text, bool commaIsTheDecimal)
{
    if (!commaIsTheDecimal) {
        return Without(text, ',');
    }
    const std::size_t comma = text.rfind(',');
    return Without(text.substr(0, comma), '.') + '.' + std::string(text.substr(comma + 1));
}

} // namespace

std::optional<Misspelling> CommaMisspelling(std::string_view text)
{
    if (text.find(',') == std::string_view::npos || !OnlyNumberCharacters(text)) {
        return std::nullopt;
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const bool fractionHasComma =
        point != std::string_view::npos && text.substr(point).find(',') != std::string_view::npos;
    if (!fractionHasComma && GroupedInThrees(whole)) {
        return std::nullopt;
    }
    const bool decimalComma = CommaIsTheDecimal(text);
    Misspelling misspelling;
    misspelling.suggestion = Suggestion(text, decimalComma);
    misspelling.badGrouping = !decimalComma;
    misspelling.message = "'" + std::string(text) + "': use '.' for the decimal point" +
                          (decimalComma ? "" : " and ',' only between groups of three digits") +
                          ": " + misspelling.suggestion;
    return misspelling;
}

std::optional<Misspelling> GroupingMisspelling(std::string_view text, const NumSeparators& seps)
{
    if (seps.decimal == U'.' && seps.thousand == U',') {
        return CommaMisspelling(text);
    }
    if (!seps.thousand) {
        return std::nullopt;
    }
    const std::string decimal = Utf8(seps.decimal);
    const std::string thousand = Utf8(*seps.thousand);
    // The text in "." and "," conventions, for the one rule of CommaMisspelling.
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(decimal)) {
            plain += '.';
            at += decimal.size();
        } else if (text.substr(at).starts_with(thousand)) {
            plain += ',';
            at += thousand.size();
        } else if (text[at] == '.' || text[at] == ',') {
            return std::nullopt;
        } else {
            plain += text[at++];
        }
    }
    std::optional<Misspelling> found = CommaMisspelling(plain);
    if (!found) {
        return std::nullopt;
    }
    std::string suggestion;
    for (const char c : found->suggestion) {
        suggestion += c == '.' ? decimal : c == ',' ? thousand : std::string(1, c);
    }
    found->suggestion = suggestion;
    found->message =
        "'" + std::string(text) + "': use '" + decimal + "' for the decimal point" +
        (found->badGrouping ? " and '" + thousand + "' only between groups of three digits"
                            : std::string()) +
        ": " + suggestion;
    return found;
}

bool AmbiguousUnderDecimalComma(std::string_view text)
{
    if (!OnlyNumberCharacters(text)) {
        return false;
    }
    const std::size_t separators = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; }));
    if (separators != 1) {
        return false;
    }
    const std::size_t at = text.find_first_of(".,");
    const std::string_view after = text.substr(at + 1);
    return at > 0 && IsDigit(text[at - 1]) && after.size() == 3 &&
           std::all_of(after.begin(), after.end(), IsDigit);
}

} // namespace quorvex
