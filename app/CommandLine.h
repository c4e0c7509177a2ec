#pragma once
// The program's command line: --help and --version, Qt's own options, nothing else.

#include <optional>

namespace quorvex::app {

// Answers --help and --version, and refuses unknown options and arguments with the usage on
// standard error, all before a window system is needed. Returns the exit code when the
// program should end here; Qt's own options are left in argv for QApplication to take.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

} // namespace quorvex::app
