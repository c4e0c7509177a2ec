#pragma once
// Extended values as test failures show them: the format's fields in hexadecimal.

#include "core/Extended.h"

#include <cstdio>
#include <ostream>

namespace quorvex::fp {

inline void PrintTo(const Extended& x, std::ostream* out)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", static_cast<unsigned>(x.SignExponent()),
                  static_cast<unsigned long long>(x.Significand()));
    *out << text;
}

} // namespace quorvex::fp
