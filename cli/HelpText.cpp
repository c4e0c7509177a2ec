#include "HelpText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include <sys/ioctl.h>
#include <unistd.h>

namespace quorvex::cli {

namespace {

// Where a broken line goes on: under an option's description, or under the line's indent.
std::size_t ContinuationIndent(std::string_view line)
{
    const std::size_t text = line.find_first_not_of(' ');
    if (text == std::string_view::npos) {
        return 0;
    }
    const std::size_t gap = line.find("  ", text);
    if (gap != std::string_view::npos) {
        const std::size_t description = line.find_first_not_of(' ', gap);
        if (description != std::string_view::npos) {
            return description;
        }
    }
    return text;
}

void WrapLine(std::string line, std::size_t columns, std::string& out)
{
    // At least 20 columns are left for the text that goes on, and room for its longest word
    // (an option's name in a description), so that no word runs past the edge.
    std::size_t longest = 0;
    for (std::size_t at = line.find_first_not_of(' '); at < line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        longest = std::max(longest, end - at);
        at = line.find_first_not_of(' ', end);
    }
    const std::size_t indent =
        std::min({ContinuationIndent(line), columns - 20, columns - std::min(longest, columns)});
    bool first = true;
    while (line.size() > columns) {
        const std::size_t start = first ? line.find_first_not_of(' ') : indent;
        std::size_t cut = line.rfind(' ', columns);
        if (cut == std::string::npos || cut <= start) {
            cut = line.find(' ', columns); // a word longer than the line stays whole
            if (cut == std::string::npos) {
                break;
            }
        }
        out.append(line, 0, cut);
        out += '\n';
        const std::size_t next = line.find_first_not_of(' ', cut);
        if (next == std::string::npos) {
            return;
        }
        line = std::string(indent, ' ') + line.substr(next);
        first = false;
    }
    out += line;
    out += '\n';
}

} // namespace

std::size_t TerminalColumns()
{
    const char* value = std::getenv("COLUMNS");
    std::size_t columns = 0;
    if (value != nullptr) {
        const std::string_view text(value);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), columns);
        if (error == std::errc() && end == text.data() + text.size() && columns >= 20) {
            return columns;
        }
    }
    // Bash sets COLUMNS without exporting it: the terminal itself knows its width.
    winsize size{};
    if (isatty(STDOUT_FILENO) != 0 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
        size.ws_col >= 20) {
        return size.ws_col;
    }
    return 80;
}

std::string WrapHelp(const std::string& text, std::size_t columns)
{
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        WrapLine(line, columns, out);
    }
    return out;
}

std::optional<std::string> NearestName(const std::string& word,
                                       const std::vector<std::string>& candidates)
{
    const auto distance = [](const std::string& a, const std::string& b) {
        // Optimal string alignment distance.
        std::vector<std::vector<std::size_t>> d(a.size() + 1,
                                                std::vector<std::size_t>(b.size() + 1));
        for (std::size_t i = 0; i <= a.size(); ++i) {
            d[i][0] = i;
        }
        for (std::size_t j = 0; j <= b.size(); ++j) {
            d[0][j] = j;
        }
        for (std::size_t i = 1; i <= a.size(); ++i) {
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                    d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
                }
            }
        }
        return d[a.size()][b.size()];
    };
    std::optional<std::string> nearest;
    std::size_t best = 3;
    for (const std::string& candidate : candidates) {
        const std::size_t d = distance(word, candidate);
        if (d < best && 2 * d < word.size()) {
            best = d;
            nearest = candidate;
        }
    }
    return nearest;
}

} // namespace quorvex::cli
