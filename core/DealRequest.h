#pragma once
// A deal request: what a buyer was quoted, key by key, as text. The command line's options, a
// batch line and an offer book's deal are all one request; each front end reads its numbers
// through DealReading with its own separators.
//
// The JSON form is one object: {"command": "lease", "msrp": 30000, "capitalize-fees": true,
// ...}. Numbers are JSON numbers or texts as typed, flags true (false: not given), choices
// texts. Keys the vocabulary does not hold for the deal kind are kept apart, so that a book
// written by a later version loses nothing.

#include "DealVocabulary.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

struct DealRequest
{
    DealKind kind = DealKind::Lease;
    // By DealKeys() index: the text as given ("true" for a flag); none when not given.
    std::array<std::optional<std::string>, kDealKeyCount> values;
    // Keys the vocabulary does not hold for this kind, in the order read, and the members
    // themselves as the text of one JSON object ("{}" when none).
    std::vector<std::string> unknownKeys;
    std::string unknownJson = "{}";

    // The text given under the key; none when not given or not a key of this kind.
    const std::string* text(std::string_view key) const;
    bool given(std::string_view key) const { return text(key) != nullptr; }
    bool flag(std::string_view key) const { return given(key); }
    // Sets or, with none, clears the key; false when this kind does not take it.
    bool set(std::string_view key, std::optional<std::string> text);
};

// A request read from JSON, or why it could not be.
struct DealRequestReading
{
    DealRequest request;
    std::string error; // empty when read
};

// Reads {"command": ..., key: value, ...}. The command must name a deal kind (DealCommand);
// a known key with a value of the wrong JSON type is an error naming it.
DealRequestReading ReadDealRequestJson(std::string_view json);

// The request as one JSON object: the command, then the keys in the vocabulary's order
// (numbers that are plain decimals as JSON numbers, other text as JSON text), then the
// unknown members as they were read.
std::string WriteDealRequestJson(const DealRequest& request);

// A JSON number's text as a number is given: its own digits when it has no exponent,
// otherwise the shortest plain decimal that reads back as the same double.
std::string JsonNumberText(std::string_view raw, double value);

} // namespace quorvex
