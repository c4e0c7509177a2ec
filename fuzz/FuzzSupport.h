#pragma once
// Shared by the fuzz targets: the separator settings they cycle through, a double drawn from
// the input that reaches the awkward values often, and the report of a broken rule.

#include "core/FloatFaults.h"
#include "core/NumText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex::fuzz {

// English, German, French (no-break space and narrow no-break space), Arabic, and none.
inline constexpr std::array<NumSeparators, 6> kSeparators{{
    {U'.', U','},
    {U',', U'.'},
    {U',', U'\u00A0'},
    {U',', U'\u202F'},
    {U'\u066B', U'\u066C'},
    {U'.', std::nullopt},
}};

// Prints what broke and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const char* rule, const std::string& detail = std::string())
{
    std::fprintf(stderr, "broken rule: %s %s\n", rule, detail.c_str());
    std::abort();
}

// Any double, with the edge values and plain amounts far likelier than raw bits give them.
inline double ConsumeDouble(FuzzedDataProvider& data)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr std::array<double, 14> kEdges{0.0,
                                            -0.0,
                                            1.0,
                                            -1.0,
                                            12.0,
                                            -1200.0,
                                            DBL_MAX,
                                            -DBL_MAX,
                                            DBL_MIN,
                                            DBL_TRUE_MIN,
                                            kInf,
                                            -kInf,
                                            std::numeric_limits<double>::quiet_NaN(),
                                            1e18};
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return data.PickValueInArray(kEdges);
    case 1:
        // An amount in cents, as a user would type it.
        return static_cast<double>(data.ConsumeIntegral<std::int32_t>()) / 100;
    case 2:
        return data.ConsumeFloatingPoint<double>();
    default: {
        const auto bits = data.ConsumeIntegral<std::uint64_t>();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    }
}

inline bool IsFaultText(std::string_view text)
{
    return text == "Invalid floating point operation" ||
           text == "Floating point division by zero" || text == "Floating point overflow";
}

// Runs f; a floating-point fault must carry one of the three texts. Returns whether f
// completed. Any other exception escapes, and libFuzzer reports it.
template <typename F> bool CompletesOrFaults(const char* what, F&& f)
{
    try {
        f();
        return true;
    } catch (const EMathError& e) {
        if (!IsFaultText(e.what())) {
            Fail(what, std::string("fault text: ") + e.what());
        }
        return false;
    }
}

} // namespace quorvex::fuzz
