#include "TableReport.h"

#include "TextTable.h"

#include "core/Cents.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <sstream>
#include <utility>

namespace quorvex::cli {

namespace {

using Json = nlohmann::ordered_json;

std::string CellText(const TableColumn& column, const std::optional<std::int64_t>& cell,
                     const NumSeparators& seps)
{
    if (!cell) {
        return "";
    }
    return column.money ? FormatCents(*cell, seps) : std::to_string(*cell);
}

void WriteText(std::ostream& out, const ReportTable& table, const Report& figures,
               const NumSeparators& seps)
{
    if (!table.inText) {
        WriteReport(out, OutputFormat::Text, figures, seps);
        return;
    }
    std::vector<TextRow> rows(1);
    for (const TableColumn& column : table.columns) {
        rows[0].push_back(column.caption);
    }
    const auto add = [&](const TableCells& cells, bool totals) {
        TextRow row;
        for (std::size_t i = 0; i < table.columns.size() && i < cells.size(); ++i) {
            row.push_back(totals && i == 0 ? "Total" : CellText(table.columns[i], cells[i], seps));
        }
        rows.push_back(std::move(row));
    };
    for (const TableCells& cells : table.rows) {
        add(cells, false);
    }
    if (table.totals) {
        add(*table.totals, true);
    }
    WriteTextTable(out, rows, {});
    out << '\n';
    WriteReport(out, OutputFormat::Text, figures, seps);
}

void WriteJson(std::ostream& out, const ReportTable& table, const Report& figures)
{
    // The figures' own object, whatever it holds besides them, with the table before the
    // texts shown.
    std::ostringstream flat;
    WriteReport(flat, OutputFormat::Json, figures, NumSeparators{});
    const Json object = Json::parse(flat.str());
    Json rows = Json::array();
    for (const TableCells& cells : table.rows) {
        Json row = Json::object();
        for (std::size_t i = 0; i < table.columns.size() && i < cells.size(); ++i) {
            const TableColumn& column = table.columns[i];
            if (!cells[i]) {
                row[column.key] = nullptr;
            } else if (column.money) {
                row[column.key] = FromCents(*cells[i]);
            } else {
                row[column.key] = *cells[i];
            }
        }
        rows.push_back(std::move(row));
    }
    Json json = Json::object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == "shown") {
            json[table.key] = rows;
        }
        json[it.key()] = it.value();
    }
    if (!json.contains(table.key)) {
        json[table.key] = rows;
    }
    out << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void WriteCsv(std::ostream& out, const ReportTable& table)
{
    std::string line;
    for (const TableColumn& column : table.columns) {
        line += (line.empty() ? "" : ",") + column.key;
    }
    out << line << '\n';
    for (const TableCells& cells : table.rows) {
        line.clear();
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            if (i > 0) {
                line += ',';
            }
            if (i < cells.size() && cells[i]) {
                line += table.columns[i].money ? CentsText(*cells[i]) : std::to_string(*cells[i]);
            }
        }
        out << line << '\n';
    }
}

} // namespace

void AttachTable(Report& report, ReportTable table)
{
    auto figures = std::make_shared<Report>(report);
    auto shared = std::make_shared<ReportTable>(std::move(table));
    report.writeOwn = [figures, shared](std::ostream& out, OutputFormat format,
                                        const NumSeparators& userSeparators) {
        switch (format) {
        case OutputFormat::Text:
            WriteText(out, *shared, *figures, userSeparators);
            return;
        case OutputFormat::Json:
            WriteJson(out, *shared, *figures);
            return;
        case OutputFormat::Csv:
            WriteCsv(out, *shared);
            return;
        }
    };
}

} // namespace quorvex::cli
