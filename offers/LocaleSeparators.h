#pragma once
// The number separators of a Qt locale, for the core's reading and showing of numbers.

#include "core/NumText.h"

class QLocale;

namespace quorvex::offers {

NumSeparators SeparatorsOf(const QLocale& locale);

} // namespace quorvex::offers
