#pragma once
// Reading the numbers of the command line as the window's numeric fields read what is typed
// into them, with "." as the decimal and "," as the grouping separator whatever the locale:
// "25,000" and "25000.00" are the same.

#include "core/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

// A number given on the command line, as a numeric field holds it once its text is read.
// Only a text of nothing but number characters is taken, so the field would show the value
// through its mask.
struct FieldValue
{
    double value = 0;
    // The text's exact decimal, for the figures that add up to the cent; none for more
    // digits than a Decimal holds.
    std::optional<Decimal> exact;

    // The field's integer value: the fraction dropped towards zero, within 32 bits.
    std::int32_t asInt() const;
    // The exact decimal; EOverflow when there is none.
    Decimal decimal() const;
};

// The text given last to an option, or nothing when it was left out.
std::string_view GivenText(const CLI::Option& option);

// The long option of a deal key: "--" and the key.
std::string OptionName(std::string_view key);

// A flag read from its option's count, never a variable of its own, so that a parser run
// again (one batch line after another) starts from nothing given.
CLI::Option* AddFlag(CLI::App& app, const std::string& name, const std::string& help);
// Whether a flag is set: given, and not as "--flag=false".
bool FlagSet(const CLI::Option* flag);

// An option that takes a number; one left out reads as 0, as an empty field does.
class NumberOption
{
public:
    NumberOption(std::string name, std::string help, std::string typeName = "N");

    // Given more than once, the last one counts.
    CLI::Option* addTo(CLI::App& app);
    // Throws UsageError, naming the option, when the text holds no number the field could
    // read ("'1.2.3' is not a valid floating point value."), or holds a character that is no
    // part of a number ("5e3", "$100", "12-"), or a comma that does not group digits in
    // threes ("6,5").
    FieldValue read() const;

private:
    std::string m_name;
    std::string m_help;
    std::string m_typeName;
    // Read from its results rather than a variable of its own, so that a parser run again
    // (one batch line after another) starts from nothing given.
    CLI::Option* m_option = nullptr;
};

} // namespace quorvex::cli
