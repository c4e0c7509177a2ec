// Feeds arbitrary bytes to the lease contract reader, and what it accepts to the contract
// check. Reading may refuse the file and the check may fault, each with a message, but
// neither may crash, and a check that passes must give finite figures.

#include "cli/CliErrors.h"
#include "cli/ContractFile.h"
#include "core/FloatFaults.h"
#include "core/LeaseContract.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    quorvex::LeaseContractLines lines;
    try {
        lines = quorvex::cli::ReadContractJson(text, "fuzz.json");
    } catch (const quorvex::cli::UsageError& error) {
        if (std::string(error.what()).empty()) {
            std::abort();
        }
        return 0;
    }
    if (lines.term < 1) {
        std::abort();
    }
    try {
        const quorvex::LeaseContractCheck check = quorvex::CheckLeaseContract(lines);
        if (!std::isfinite(check.impliedMoneyFactor) || check.lines.size() < 9) {
            std::abort();
        }
    } catch (const quorvex::EMathError&) {
    }
    return 0;
}
