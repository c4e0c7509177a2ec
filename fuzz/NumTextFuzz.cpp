// Feeds arbitrary bytes to ParseNumText under several separator settings. Parsing may
// refuse the text, but must never crash; a value it accepts must show through every mask
// without an infinity or a NaN, and a mask's text must read back as a valid number close
// to the value.

#include "FuzzSupport.h"

#include "core/Errors.h"
#include "core/NumText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr std::array<const char*, 10> kMasks{",##0.00", ",##0", "#0.00",    "0.000000",  "#0.0000",
                                             "#0",      ",#0",  ",#0.0000", "#0.000000", ""};

bool HasNonNumber(const std::string& text)
{
    for (const char* bad : {"inf", "INF", "Inf", "nan", "NAN", "NaN"}) {
        if (text.find(bad) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void CheckShown(double value, const quorvex::NumSeparators& seps)
{
    for (const char* mask : kMasks) {
        const std::string shown = quorvex::FormatNumText(mask, value, seps);
        if (shown.empty() || HasNonNumber(shown)) {
            std::abort();
        }
    }
    if (HasNonNumber(quorvex::FormatGeneral(value, seps))) {
        std::abort();
    }

    // Below 10^18 the money mask gives plain digits, which must read back within half a
    // cent (plus the rounding to 18 digits).
    if (std::fabs(value) < 1e17) {
        double back = 0;
        if (!quorvex::ParseNumText(quorvex::FormatNumText(",##0.00", value, seps), back, seps) ||
            std::fabs(back - value) > 0.005 + std::fabs(value) * 1e-15) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto& separators = quorvex::fuzz::kSeparators;
    const quorvex::NumSeparators& seps = separators[data[0] % separators.size()];

    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    double value = 0;
    try {
        quorvex::ParseNumText(text, value, seps);
    } catch (const quorvex::EConvertError&) {
        return 0;
    }
    if (!std::isfinite(value)) {
        std::abort();
    }
    CheckShown(value, seps);
    return 0;
}
