#pragma once
// The request's JSON form as a batch line almost always gives it: one flat object of known
// keys with plain numbers, ASCII texts and flags, read in one pass over the text. Anything
// else is left to the full reader, which gives the same request or says what is wrong.

#include "DealRequest.h"

#include <optional>
#include <string_view>

namespace quorvex {

// The request, when the text is such an object; none when the full reader is to read it.
std::optional<DealRequestReading> ReadFlatDealRequestJson(std::string_view json);

// The reader of any JSON text, on which ReadDealRequestJson falls back.
DealRequestReading ReadDealRequestJsonFully(std::string_view json);

} // namespace quorvex
