#pragma once
// Number text in and out: reading what the user typed and showing doubles through display
// masks such as ",##0.00", with the separators given.
// Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// The decimal and digit-grouping separators that number text is read and shown with. The
// defaults are C conventions ("." decimal, "," grouping); the window passes the user's
// regional settings, and quorvex-cli those of the locale it runs in.
struct NumSeparators
{
    char32_t decimal = U'.';
    std::optional<char32_t> thousand = U','; // none: digits are not grouped
};

// Reads text typed into a numeric field. Returns whether the text held nothing but number
// characters; stores the number read into value whenever the conversion succeeds.
// Throws EConvertError ("'<kept text>' is not a valid floating point value") when the
// number characters kept cannot be converted; value is then left untouched.
bool ParseNumText(const std::string& text, double& value, const NumSeparators& seps);

// The two halves of ParseNumText, for callers that need the kept text itself.
struct KeptNumText
{
    std::string text;  // the sign, digits and decimal separators kept, UTF-8
    bool valid = true; // nothing but number characters was dropped
};
// Keeps the number characters of typed text. Once a character has been read the kept text
// is never empty: "0" stands in until a number character is kept.
KeptNumText KeepNumText(const std::string& text, const NumSeparators& seps);
// Converts kept number characters ([sign] digits [decimal separator digits]) to a double.
// Throws EConvertError when there is no number to read.
double ConvertNumText(const std::string& kept, const NumSeparators& seps);

// What the numeric keypad's decimal key types into a number field: the decimal separator,
// whatever mark the keyboard layout puts on the key ("." on a German keypad whose locale
// writes ","), as spreadsheets do. keyText is what the key types as it stands; a keypad key
// that types no decimal mark gives nothing.
std::optional<std::string> KeypadDecimalText(const std::string& keyText, const NumSeparators& seps);

// Shows value through a display mask; an empty mask gives the general form.
std::string FormatNumText(std::string_view mask, double value, const NumSeparators& seps);

// The general form: 15 significant digits, plain or scientific notation.
std::string FormatGeneral(double value, const NumSeparators& seps);

// A UTF-8 text of one character.
std::string Utf8(char32_t c);
// The same, added to the end of out.
void AppendUtf8(std::string& out, char32_t c);

} // namespace quorvex
