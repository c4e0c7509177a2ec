#pragma once
// Which deal input each number option of a command that takes no deal request gives, found in
// the deal vocabulary, so that the core's plausibility rules can be run on its options and
// name them in their warnings.

#include "core/Plausibility.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvex::cli {

// The input an option of the command with these words gives ("--rate": the rate), or none.
std::optional<DealInput> InputOfOption(const std::string& name,
                                       const std::vector<std::string>& command);
// How warnings name an input: its option.
std::string OptionOfInput(DealInput input);
// Where an input's value goes.
std::optional<double>* InputField(DealInputs& inputs, DealInput input);

// A number text with "." as the decimal point read whole, without any message.
bool ParseNumTextQuietly(const std::string& text, double& value);

} // namespace quorvex::cli
