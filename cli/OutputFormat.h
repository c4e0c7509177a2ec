#pragma once
// What a command gives back, and the three ways of writing it: text for people (the window's
// captions and texts, with the user's separators), json and csv for scripts.

#include "core/NumText.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvex::cli {

enum class OutputFormat
{
    Text,
    Json,
    Csv,
};

// "text", "json" or "csv"; anything else is text (the option's check has refused it).
OutputFormat ParseOutputFormat(const std::string& name);

// A text the window shows: a value through a display mask, or a fixed text.
class ShownText
{
public:
    static ShownText Masked(std::string mask, double value);
    // A value through a mask, followed by a fixed text ("6.5% monthly").
    static ShownText MaskedWith(std::string mask, double value, std::string suffix);
    static ShownText Fixed(std::string text);

    // The text with the given separators (a fixed text does not change).
    std::string With(const NumSeparators& separators) const;

private:
    std::string m_mask;
    double m_value = 0;
    std::optional<std::string> m_fixed;
    std::string m_suffix;
};

struct ReportValue
{
    using Value = std::variant<double, std::int32_t, std::string>;
    std::string key;
    Value value;
};

struct ShownRow
{
    std::string key;
    std::string caption; // empty: the figure is in json only
    ShownText text;
};

struct Report
{
    std::vector<ReportValue> values; // every input and result, in key order
    std::vector<ShownRow> shown;     // the window's texts
    std::vector<int> notices;

    // A report of another shape (a table, a list of checked lines) writes itself instead.
    std::function<void(std::ostream& out, OutputFormat format, const NumSeparators& userSeparators)>
        writeOwn;
    // The exit code once the report is written: a check that finds a difference fails.
    int exitCode = 0;
};

// Text: one row per caption, values aligned on the right. Json: one object with the values,
// "shown" (in C conventions) and "notices". Csv: a header of the value keys and one row.
void WriteReport(std::ostream& out, OutputFormat format, const Report& report,
                 const NumSeparators& userSeparators);

// A number as json writes it: the shortest text that reads back to the same double.
std::string JsonNumber(double value);

} // namespace quorvex::cli
