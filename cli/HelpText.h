#pragma once
// Help and usage texts as a terminal shows them: wrapped to its width, and the nearest name
// offered for a mistyped one.

#include <optional>
#include <string>
#include <vector>

namespace quorvex::cli {

// The terminal's width: $COLUMNS when it holds a number of 20 or more, else the width of the
// terminal on standard output, else (not a terminal) 80.
std::size_t TerminalColumns();

// Lines longer than columns broken at blanks; a broken line goes on under the text after
// the first run of two blanks (an option's description), or under its own indent.
std::string WrapHelp(const std::string& text, std::size_t columns);

// The candidate nearest to word by edit distance (a swap of two neighbours counts once),
// when it is near enough to be a typing slip: at most 2 edits, and fewer than half the word.
std::optional<std::string> NearestName(const std::string& word,
                                       const std::vector<std::string>& candidates);

} // namespace quorvex::cli
