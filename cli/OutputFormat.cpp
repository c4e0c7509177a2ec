#include "OutputFormat.h"

#include "core/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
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
    return std::visit([](auto v) { return Json(v); }, value.value);
}

// Characters, not bytes, for the alignment of texts with multi-byte separators.
std::size_t DisplayWidth(const std::string& text)
{
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += DecodeUtf8At(text, pos).length) {
        ++width;
    }
    return width;
}

void WriteText(std::ostream& out, const Report& report, const NumSeparators& separators)
{
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t captionWidth = 0;
    std::size_t textWidth = 0;
    for (const ShownRow& row : report.shown) {
        if (row.caption.empty()) {
            continue;
        }
        rows.emplace_back(row.caption, row.text.With(separators));
        captionWidth = std::max(captionWidth, DisplayWidth(rows.back().first));
        textWidth = std::max(textWidth, DisplayWidth(rows.back().second));
    }
    for (const auto& [caption, text] : rows) {
        out << caption << std::string(captionWidth - DisplayWidth(caption) + 2, ' ')
            << std::string(textWidth - DisplayWidth(text), ' ') << text << '\n';
    }
}

void WriteJson(std::ostream& out, const Report& report)
{
    Json json = Json::object();
    for (const ReportValue& value : report.values) {
        json[value.key] = ValueJson(value);
    }
    Json shown = Json::object();
    for (const ShownRow& row : report.shown) {
        shown[row.key] = row.text.With(NumSeparators{});
    }
    json["shown"] = std::move(shown);
    json["notices"] = report.notices;
    out << Dump(json) << '\n';
}

void WriteCsv(std::ostream& out, const Report& report)
{
    std::string header;
    std::string row;
    for (const ReportValue& value : report.values) {
        if (!header.empty()) {
            header += ',';
            row += ',';
        }
        header += value.key;
        row += Dump(ValueJson(value));
    }
    out << header << '\n' << row << '\n';
}

} // namespace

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

ShownText ShownText::Masked(std::string mask, double value)
{
    ShownText text;
    text.m_mask = std::move(mask);
    text.m_value = value;
    return text;
}

ShownText ShownText::MaskedWith(std::string mask, double value, std::string suffix)
{
    ShownText text = Masked(std::move(mask), value);
    text.m_suffix = std::move(suffix);
    return text;
}

ShownText ShownText::Fixed(std::string text)
{
    ShownText shown;
    shown.m_fixed = std::move(text);
    return shown;
}

std::string ShownText::With(const NumSeparators& separators) const
{
    return m_fixed ? *m_fixed : FormatNumText(m_mask, m_value, separators) + m_suffix;
}

void WriteReport(std::ostream& out, OutputFormat format, const Report& report,
                 const NumSeparators& userSeparators)
{
    if (report.writeOwn) {
        report.writeOwn(out, format, userSeparators);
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

std::string JsonNumber(double value)
{
    return Dump(Json(value));
}

} // namespace quorvex::cli
