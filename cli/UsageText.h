#pragma once
// Usage errors and help in quorvex-cli's own words: the parser's errors said again naming the
// option and what was wrong, the checks of a closed set of values, and the help's option
// column with nothing but each option's names and value.

#include <CLI/CLI.hpp>

#include <initializer_list>
#include <memory>
#include <string>

namespace quorvex::cli {

// The check of a value that must be one of names; its message names them.
CLI::Validator OneOf(std::vector<std::string> names);

// The help's formatter: what an option needs or excludes goes into its description.
std::shared_ptr<CLI::Formatter> HelpFormatter();

// A parse error of reached (the deepest command named) said in our words; the parser's own
// text only for an error it has no other word for.
std::string ParseErrorText(const CLI::ParseError& error, const CLI::App& reached);

} // namespace quorvex::cli
