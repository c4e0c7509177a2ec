#pragma once
// The request's JSON form as a batch line almost always gives it: one flat object of known
// keys with plain numbers, ASCII texts and flags, read in one pass over the text. Anything
// else is left to the full reader, which gives the same request or says what is wrong.

#include "DealRequest.h"

#include <string_view>

namespace quorvex {

// Reads the request into a new request, when the text is such an object; false when the full
// reader is to read it (the request then holds part of it).
bool ReadFlatDealRequestJson(std::string_view json, DealRequest& request);

// The reader of any JSON text, on which ReadDealRequestJson falls back.
DealRequestReading ReadDealRequestJsonFully(std::string_view json);

} // namespace quorvex
