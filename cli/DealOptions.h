#pragma once
// The options of a command that takes a deal: one for each vocabulary key of its kind, named
// and described by the key's row, and read back into the deal request. Which inputs go
// together is the reader's to say, not the parser's.

#include "core/DealRequest.h"

#include <utility>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

class DealOptions
{
public:
    explicit DealOptions(DealKind kind) : m_kind(kind) {}

    DealKind kind() const { return m_kind; }
    void addTo(CLI::App& app);
    // Each option given under its key: its last text, "true" for a flag set. A value given
    // empty ("--rate=") is a field left empty, a flag given as false one not given.
    DealRequest request() const;

private:
    DealKind m_kind;
    std::vector<std::pair<const DealKey*, const CLI::Option*>> m_options;
};

// The placeholder of a key's value in help ("N", "MONTHS", "monthly|upfront|capitalized").
std::string ValueName(const DealKey& key);

} // namespace quorvex::cli
