#include "TextTable.h"

#include "core/Utf8.h"

#include <algorithm>
#include <ostream>

namespace quorvex::cli {

namespace {

// Characters, not bytes: a separator such as U+00A0 takes two bytes and one column.
std::size_t DisplayWidth(const std::string& text)
{
    std::size_t width = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += DecodeUtf8At(text, pos).length) {
        ++width;
    }
    return width;
}

} // namespace

void WriteTextTable(std::ostream& out, const std::vector<TextRow>& rows,
                    const std::vector<Align>& align)
{
    std::vector<std::size_t> widths;
    for (const TextRow& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
        }
    }
    for (const TextRow& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(widths[i] - DisplayWidth(row[i]), ' ');
            if (i > 0) {
                line += "  ";
            }
            const bool left = i < align.size() && align[i] == Align::Left;
            line += left ? row[i] + pad : pad + row[i];
        }
        // Cells left empty at the end of a row leave no trailing blanks.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

} // namespace quorvex::cli
