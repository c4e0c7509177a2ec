#pragma once
// The one rounding step of the extended arithmetic, shared by its operations and its
// correctly rounded functions.

#include "Extended.h"

namespace quorvex::fp {

__extension__ typedef unsigned __int128 Wide;

// The value (m + s) · 2^exp, where s is a positive amount below one unit of m when sticky is
// set, rounded to nearest even into the format, with gradual underflow and overflow to
// infinity.
Extended RoundPack(bool negative, int exp, Wide m, bool sticky);

} // namespace quorvex::fp
