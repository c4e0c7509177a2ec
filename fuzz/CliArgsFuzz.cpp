// quorvex-cli with any arguments: the input's NUL bytes separate them. Whatever they are, the
// program ends with 0 (done), 1 (refused or faulted) or 2 (usage error), never by a crash,
// and a result it gives never shows an infinity or a NaN.

#include "FuzzSupport.h"

#include "RunCli.h"

#include <cstddef>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args{"quorvex-cli"};
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 32; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty()) {
        args.push_back(current);
    }
    std::vector<const char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);

    // "lease contract -" reads standard input: an empty one here, never the fuzzer's own.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int code = quorvex::cli::RunCli(static_cast<int>(args.size()), argv.data(), in, out, err);
    if (code < 0 || code > 2) {
        quorvex::fuzz::Fail("exit code", std::to_string(code));
    }
    static const std::regex nonNumber("\\b(inf|infinity|nan)\\b", std::regex::icase);
    if (code == 0 && std::regex_search(out.str(), nonNumber)) {
        quorvex::fuzz::Fail("a result shows a non-number", out.str());
    }
    return 0;
}
