#pragma once
// A report of figures with a table under them, month by month: text gives the table, then
// the figures' rows; json the figures' object with the table as an array of objects; csv the
// table alone, one header and one row a month (rectangular: an empty cell for no figure).

#include "OutputFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvex::cli {

struct TableColumn
{
    std::string key;     // json and csv
    std::string caption; // text
    bool money = true;   // cents; otherwise a whole number (the month)
};

using TableCells = std::vector<std::optional<std::int64_t>>;

struct ReportTable
{
    std::string key; // the json array's
    std::vector<TableColumn> columns;
    std::vector<TableCells> rows;
    // A last row of the text only, its first cell reading "Total".
    std::optional<TableCells> totals;
    // The text may leave a long series to json and csv.
    bool inText = true;
};

// Makes report write itself with the table.
void AttachTable(Report& report, ReportTable table);

} // namespace quorvex::cli
