#pragma once
// The message of the floating-point fault that a piece of code raises, "" when it raises
// none: the message is what the user sees, so the tests compare it verbatim.

#include "core/FloatFaults.h"

#include <string>

namespace quorvex::test {

inline const std::string kInvalid = "Invalid floating point operation";
inline const std::string kZeroDivide = "Floating point division by zero";
inline const std::string kOverflow = "Floating point overflow";

template <typename F> std::string FaultText(F&& run)
{
    try {
        run();
    } catch (const EMathError& e) {
        return e.what();
    }
    return "";
}

} // namespace quorvex::test
