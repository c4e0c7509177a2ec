#pragma once
// Whether an option was given on the command line, for the options whose being left out
// means something else than any value they could be given (a rate of 0 is a 0 % loan, a
// rate left out is not entered). An empty value ("--rate=") is a field left empty: not
// given.

namespace CLI {
class Option;
}

namespace quorvex::cli {

bool IsGiven(const CLI::Option* option);

} // namespace quorvex::cli
