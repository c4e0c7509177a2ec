#include "OutputFormat.h"

#include "TextTable.h"

#include "core/FloatChars.h"
#include "core/LineBreaks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace quorvex::cli {

namespace {

using Json = nlohmann::ordered_json;

// Texts may hold whatever bytes were passed as arguments; json replaces broken UTF-8
// rather than failing.
std::string Dump(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ValueJson(const ReportValue& value)
{
    return std::visit([](auto v) { return Json(v); }, value);
}

Json WarningsJson(const std::vector<ReportWarning>& warnings)
{
    Json list = Json::array();
    for (const ReportWarning& warning : warnings) {
        list.push_back({{"id", warning.id}, {"text", warning.text}});
    }
    return list;
}

void WriteText(std::ostream& out, const Report& report, const NumSeparators& separators)
{
    std::vector<TextRow> rows;
    for (const ReportRow& row : report.rows) {
        if (row.shown && !row.caption.empty()) {
            rows.push_back({std::string(row.caption.view()), row.shown->with(separators)});
        }
    }
    WriteTextTable(out, rows, {Align::Left, Align::Right});
}

// A string as json writes it: plain ASCII as it is, anything else through the library, which
// escapes it and replaces broken UTF-8.
// The bytes json writes as they are.
constexpr std::array<bool, 256> kPlainJsonBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7f; ++c) {
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    }
    return plain;
}();

void AppendJsonString(std::string& out, std::string_view text)
{
    bool plain = true;
    for (const char c : text) {
        plain = plain && kPlainJsonBytes[static_cast<unsigned char>(c)];
    }
    if (plain && text.size() <= 62) {
        // In one piece, quotes and all: a batch line writes some fifty of these.
        std::array<char, 64> quoted;
        quoted[0] = '"';
        text.copy(quoted.data() + 1, text.size());
        quoted[text.size() + 1] = '"';
        out.append(quoted.data(), text.size() + 2);
    } else if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += Dump(Json(std::string(text)));
    }
}

void AppendJsonValue(std::string& out, const ReportValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        AppendJsonString(out, *text);
    } else if (const auto* number = std::get_if<double>(&value); number && std::isfinite(*number)) {
        // The shortest text that reads back as the same double, as the library writes it:
        // a whole number keeps a ".0".
        char digits[32];
        const auto [end, error] = ToCharsShortest(digits, digits + sizeof digits, *number);
        const std::string_view text(digits, error == std::errc() ? end - digits : 0);
        out += text;
        if (std::none_of(text.begin(), text.end(), [](char c) { return c == '.' || c == 'e'; })) {
            out += ".0";
        }
    } else if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        out += std::to_string(*whole);
    } else {
        out += Dump(ValueJson(value));
    }
}

// Written field by field rather than built as a document first: a batch run writes one for
// every line, and building the document took most of a line's time.
void WriteJson(std::ostream& out, const Report& report)
{
    std::string json;
    // Room for a lease's whole document, so that it is not copied as it grows.
    json.reserve(2048);
    json += "{\"schema\":" + std::to_string(kSchemaVersion);
    if (report.line > 0) {
        json += ",\"line\":" + std::to_string(report.line);
    }
    for (const ReportRow& row : report.rows) {
        if (row.value) {
            json += ',';
            AppendJsonString(json, row.key);
            json += ':';
            AppendJsonValue(json, *row.value);
        }
    }
    json += ",\"shown\":{";
    bool first = true;
    for (const ReportRow& row : report.rows) {
        if (row.shown) {
            json += first ? "" : ",";
            first = false;
            AppendJsonString(json, row.key);
            json += ':';
            AppendJsonString(json, row.shown->with(NumSeparators{}));
        }
    }
    json += "},\"notices\":[";
    first = true;
    for (const LeaseNotice notice : report.notices) {
        json += first ? "{\"code\":" : ",{\"code\":";
        first = false;
        json += std::to_string(NoticeCode(notice));
        json += ",\"id\":";
        AppendJsonString(json, NoticeId(notice));
        json += ",\"text\":";
        AppendJsonString(json, LoneCrsAsNewlines(NoticeText(notice)));
        json += '}';
    }
    json += "],\"warnings\":";
    json += report.warnings.empty() ? "[]" : Dump(WarningsJson(report.warnings));
    json += "}\n";
    out << json;
}

// A document a report wrote itself, with the schema first and the warnings at the end when
// it has neither.
void WriteOwnJson(std::ostream& out, const Report& report, const NumSeparators& userSeparators)
{
    std::ostringstream own;
    report.writeOwn(own, OutputFormat::Json, userSeparators);
    Json json = Json::parse(own.str(), nullptr, false);
    const bool complete = json.contains("schema") && json.contains("warnings");
    if (!json.is_object() || (complete && report.line == 0)) {
        out << own.str();
        return;
    }
    Json whole = {{"schema", kSchemaVersion}};
    if (report.line > 0) {
        whole["line"] = report.line;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == "schema") {
            continue;
        }
        whole[it.key()] = std::move(it.value());
    }
    if (!whole.contains("warnings")) {
        whole["warnings"] = WarningsJson(report.warnings);
    }
    out << Dump(whole) << '\n';
}

// A value as the window shows it when a row shows that very value through a mask, with 15
// significant digits otherwise.
std::string CsvValue(const Report& report, const ReportRow& row)
{
    const auto* number = std::get_if<double>(&*row.value);
    if (number == nullptr || !std::isfinite(*number)) {
        return Dump(ValueJson(*row.value));
    }
    const auto shown =
        std::find_if(report.rows.begin(), report.rows.end(), [&](const ReportRow& r) {
            return r.key == row.key.view() && r.shown && r.shown->showsFigure(*number);
        });
    return CsvNumber(shown != report.rows.end() ? shown->shown->mask() : std::string_view(),
                     *number);
}

void WriteCsv(std::ostream& out, const Report& report)
{
    std::string header;
    std::string line;
    for (const ReportRow& row : report.rows) {
        if (!row.value) {
            continue;
        }
        if (!header.empty()) {
            header += ',';
            line += ',';
        }
        header += row.key;
        line += CsvValue(report, row);
    }
    out << header << '\n' << line << '\n';
}

} // namespace

// The only place that numbers the notices and names them.
int NoticeCode(LeaseNotice notice)
{
    switch (notice) {
    case LeaseNotice::MsrpMissing:
        return 1;
    case LeaseNotice::CapCostMissing:
        return 2;
    case LeaseNotice::NoReduction:
        return 3;
    case LeaseNotice::TermMissing:
        return 4;
    case LeaseNotice::ResidualEstimated:
        return 5;
    case LeaseNotice::MoneyFactorMissing:
        return 6;
    }
    return 0;
}

const char* NoticeId(LeaseNotice notice)
{
    switch (notice) {
    case LeaseNotice::MsrpMissing:
        return "msrp-missing";
    case LeaseNotice::CapCostMissing:
        return "cap-cost-missing";
    case LeaseNotice::NoReduction:
        return "no-reduction";
    case LeaseNotice::TermMissing:
        return "term-missing";
    case LeaseNotice::ResidualEstimated:
        return "residual-estimated";
    case LeaseNotice::MoneyFactorMissing:
        return "money-factor-missing";
    }
    return "";
}

OutputFormat ParseOutputFormat(const std::string& name)
{
    if (name == "json") {
        return OutputFormat::Json;
    }
    if (name == "csv") {
        return OutputFormat::Csv;
    }
    return OutputFormat::Text;
}

std::string CsvNumber(std::string_view mask, double value)
{
    const NumSeparators plain{U'.', std::nullopt};
    return mask.empty() ? FormatGeneral(value, plain) : FormatNumText(mask, value, plain);
}

ShownText ShownText::masked(const char* mask, double value)
{
    ShownText text;
    text.m_mask = mask;
    text.m_value = value;
    return text;
}

ShownText ShownText::maskedWith(const char* mask, double value, std::string suffix)
{
    ShownText text = masked(mask, value);
    text.m_suffix = std::move(suffix);
    return text;
}

ShownText ShownText::fixed(std::string text)
{
    ShownText shown;
    shown.m_fixed = std::move(text);
    return shown;
}

std::string ShownText::with(const NumSeparators& separators) const
{
    if (m_fixed) {
        return *m_fixed;
    }
    std::string text = FormatNumText(m_mask, m_value, separators);
    text += m_suffix;
    return text;
}

bool ShownText::showsFigure(double value) const
{
    return !m_fixed && m_suffix.empty() && m_value == value;
}

void Report::add(ReportText key, ReportText caption, double value, const char* mask)
{
    add(std::move(key), std::move(caption), value, ShownText::masked(mask, value));
}

void Report::add(ReportText key, ReportText caption, ReportValue value, ShownText shown)
{
    rows.emplace_back(std::move(key), std::move(value), std::move(caption), std::move(shown));
}

void Report::addValue(ReportText key, ReportValue value)
{
    rows.emplace_back(std::move(key), std::move(value), ReportText(), std::nullopt);
}

void Report::addShown(ReportText key, ReportText caption, ShownText shown)
{
    rows.emplace_back(std::move(key), std::nullopt, std::move(caption), std::move(shown));
}

void Report::setValue(ReportText key, ReportValue value)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ReportRow& row) {
        return row.key == key.view() && row.value.has_value();
    });
    if (it != rows.end()) {
        it->value = std::move(value);
    } else {
        addValue(std::move(key), std::move(value));
    }
}

void Report::setShown(ReportText key, ReportText caption, ShownText shown)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ReportRow& row) {
        return row.key == key.view() && row.shown.has_value();
    });
    if (it != rows.end()) {
        it->shown = std::move(shown);
    } else {
        addShown(std::move(key), std::move(caption), std::move(shown));
    }
}

void Report::set(const ReportText& key, const ReportText& caption, double value, const char* mask)
{
    const bool known = std::any_of(rows.begin(), rows.end(),
                                   [&](const ReportRow& row) { return row.key == key.view(); });
    if (!known) {
        add(key, caption, value, mask);
        return;
    }
    setValue(key, value);
    setShown(key, caption, ShownText::masked(mask, value));
}

void WriteReport(std::ostream& out, OutputFormat format, const Report& report,
                 const NumSeparators& userSeparators)
{
    if (report.writeOwn) {
        if (format == OutputFormat::Json) {
            WriteOwnJson(out, report, userSeparators);
        } else {
            report.writeOwn(out, format, userSeparators);
        }
        return;
    }
    switch (format) {
    case OutputFormat::Text:
        WriteText(out, report, userSeparators);
        return;
    case OutputFormat::Json:
        WriteJson(out, report);
        return;
    case OutputFormat::Csv:
        WriteCsv(out, report);
        return;
    }
}

} // namespace quorvex::cli
