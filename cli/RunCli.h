#pragma once
// The whole of quorvex-cli as a function, so that tests and fuzz targets can run it in
// process: parses the arguments (argv[0] is the program's name), runs the command chosen
// and returns the exit code (0 done, 1 refused or faulted, 2 usage error).

#include <iosfwd>

namespace quorvex::cli {

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err);

} // namespace quorvex::cli
