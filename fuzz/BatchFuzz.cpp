// quorvex-cli batch with any input on standard input. Whatever it is, the run ends with 0, 1
// or 2, never by a crash; every line it writes is one JSON object, with "schema": 1, and no
// result shows an infinity or a NaN.

#include "FuzzSupport.h"

#include "RunCli.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    const char* const argv[] = {"quorvex-cli", "batch", "-", nullptr};
    const int code = quorvex::cli::RunCli(3, argv, in, out, err);
    if (code < 0 || code > 2) {
        quorvex::fuzz::Fail("exit code", std::to_string(code));
    }
    static const std::regex nonNumber("\\b(inf|infinity|nan)\\b", std::regex::icase);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
        if (!json.is_object() || json.value("schema", 0) != 1) {
            quorvex::fuzz::Fail("a line that is no result", line);
        }
        if (!json.contains("error") && std::regex_search(line, nonNumber)) {
            quorvex::fuzz::Fail("a result shows a non-number", line);
        }
    }
    return 0;
}
