#pragma once
// The separator pairs the core tests read and show number text with.

#include "core/NumText.h"

namespace quorvex::test {

inline constexpr NumSeparators kEnglish{U'.', U','};
inline constexpr NumSeparators kGerman{U',', U'.'};

} // namespace quorvex::test
