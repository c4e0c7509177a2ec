#pragma once
// The core's lease deal terms of the bare lease and the whole-deal options. Kept apart from
// the wizard's steps, whose deal is another type of the same name.

#include "LeaseWholeDeal.h"

#include "core/LeaseDeal.h"

namespace quorvex::cli {

LeaseDealTerms LeaseDealTermsOf(const LeaseBasics& basics, const WholeDealAsked& asked);

} // namespace quorvex::cli
