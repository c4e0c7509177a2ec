#pragma once
// What a command gives back, and the three ways of writing it: text for people (the window's
// captions and texts, with the user's separators), json and csv for scripts.

#include "core/Notices.h"
#include "core/NumText.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorvex::cli {

// The version of the json documents' shape, the first key of every one: it changes only
// when a key is renamed or removed or its meaning changes, never when one is added.
inline constexpr int kSchemaVersion = 1;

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
    // The mask is a literal or one of masks::, kept as it is.
    static ShownText masked(const char* mask, double value);
    // A value through a mask, followed by a fixed text ("6.5% monthly").
    static ShownText maskedWith(const char* mask, double value, std::string suffix);
    static ShownText fixed(std::string text);

    // The text with the given separators (a fixed text does not change).
    std::string with(const NumSeparators& separators) const;
    // Whether this is value through a mask with nothing after it, so that csv can write the
    // figure the window shows.
    bool showsFigure(double value) const;
    std::string_view mask() const { return m_mask; }

private:
    const char* m_mask = "";
    double m_value = 0;
    std::optional<std::string> m_fixed;
    std::string m_suffix;
};

using ReportValue = std::variant<double, std::int32_t, std::string>;

// A number as csv writes it: through mask as the window shows it, ungrouped and with "." for
// the decimal; an empty mask gives 15 significant digits, so that no binary noise shows.
std::string CsvNumber(std::string_view mask, double value);

// A report's key or caption: a literal is kept as a view of it (a batch line makes dozens of
// them), any other text is owned.
class ReportText
{
public:
    ReportText() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a literal is the usual key
    ReportText(const char* literal) : m_literal(literal) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    ReportText(std::string text) : m_owned(std::move(text)), m_isOwned(true) {}

    std::string_view view() const { return m_isOwned ? std::string_view(m_owned) : m_literal; }
    // NOLINTNEXTLINE(google-explicit-constructor)
    operator std::string_view() const { return view(); }
    bool empty() const { return view().empty(); }
    friend bool operator==(const ReportText& text, std::string_view other)
    {
        return text.view() == other;
    }

private:
    std::string_view m_literal;
    std::string m_owned;
    bool m_isOwned = false;
};

// One figure of a report: its value for json and csv, its text as the window shows it, or
// both.
struct ReportRow
{
    // Made in place in a report's rows.
    ReportRow(ReportText key, std::optional<ReportValue> value, ReportText caption,
              std::optional<ShownText> shown)
        : key(std::move(key)), value(std::move(value)), caption(std::move(caption)),
          shown(std::move(shown))
    {}

    ReportText key;
    std::optional<ReportValue> value;
    ReportText caption; // empty: the text is in json only
    std::optional<ShownText> shown;
};

// A warning about an input: a stable word and its text.
struct ReportWarning
{
    std::string id;
    std::string text;
};

struct Report
{
    // Room for a lease's whole deal with lease or buy, so that a batch line does not grow
    // the rows (each move of them copies every text).
    Report() { rows.reserve(64); }

    // Every input and result in key order, and the window's texts in the order it shows
    // them: json and csv take the rows that have a value, text and json's "shown" those
    // that have a text.
    std::vector<ReportRow> rows;
    std::vector<LeaseNotice> notices;
    std::vector<ReportWarning> warnings;

    // A figure with its text, the value through mask.
    void add(ReportText key, ReportText caption, double value, const char* mask);
    void add(ReportText key, ReportText caption, ReportValue value, ShownText shown);
    // A figure for json and csv only.
    void addValue(ReportText key, ReportValue value);
    // A text with no value of its own.
    void addShown(ReportText key, ReportText caption, ShownText shown);

    // Replaces key's value, or adds it at the end.
    void setValue(ReportText key, ReportValue value);
    // Replaces the text that shows key, or adds it at the end under caption.
    void setShown(ReportText key, ReportText caption, ShownText shown);
    // Both, for a figure through mask: one new row when the key is new.
    void set(const ReportText& key, const ReportText& caption, double value, const char* mask);

    // A report of another shape (a table, a list of checked lines) writes itself instead.
    std::function<void(std::ostream& out, OutputFormat format, const NumSeparators& userSeparators)>
        writeOwn;
    // The exit code once the report is written: a check that finds a difference fails.
    int exitCode = 0;
    // The batch line it is the result of (0: none), written after "schema" as an error
    // object has it.
    int line = 0;
};

// Text: one row per caption, values aligned on the right. Json: one object with "schema", a
// batch line's "line", the values, "shown" (in C conventions), "notices" and "warnings"; a report
// that writes itself gets "schema" and "warnings" added when it has none. Csv: a header of the
// value keys and one row.
void WriteReport(std::ostream& out, OutputFormat format, const Report& report,
                 const NumSeparators& userSeparators);

// The number and the stable word that json gives a notice.
int NoticeCode(LeaseNotice notice);
const char* NoticeId(LeaseNotice notice);

} // namespace quorvex::cli
