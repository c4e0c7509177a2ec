#pragma once
// A table for the terminal: columns as wide as their widest cell, two blanks apart.

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvex::cli {

using TextRow = std::vector<std::string>;

enum class Align
{
    Left,  // captions and words
    Right, // figures
};

// align gives each column's alignment; a column beyond it is aligned on the right.
void WriteTextTable(std::ostream& out, const std::vector<TextRow>& rows,
                    const std::vector<Align>& align);

} // namespace quorvex::cli
