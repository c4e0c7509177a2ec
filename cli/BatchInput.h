#pragma once
// One line of a batch run's input: a JSON object whose "command" holds the command's words
// ("lease", "loan payment") and whose every other key is a long option's name without its
// dashes, with a number or a string as its value, or true for a flag.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::cli {

struct BatchOption
{
    std::string name;                 // without its dashes
    std::optional<std::string> value; // nothing for a flag
};

struct BatchRequest
{
    std::vector<std::string> words; // "loan", "payment"
    std::vector<BatchOption> options;
    std::string error; // why the line cannot be run; empty when it can
};

BatchRequest ReadBatchRequest(std::string_view line);

// The request as arguments: its words, then "--name=value" or "--flag".
std::vector<std::string> BatchArguments(const BatchRequest& request);

// A JSON number as a number option reads it: plain decimal digits, never an exponent.
std::string PlainNumberText(double value);

} // namespace quorvex::cli
