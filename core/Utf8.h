#pragma once
// Decoding UTF-8 one character at a time. Encoding is Utf8() in NumText.h.

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvex {

// One character read from UTF-8 text: its code point, or none when the bytes are not
// well-formed UTF-8, and how many bytes it took (at least 1).
struct Utf8Char
{
    std::optional<char32_t> codePoint;
    std::size_t length = 1;
};

// Reads the character that starts at byte pos (pos < text.size()). A malformed sequence is
// taken as one character made of its longest well-formed beginning, or of its first byte
// when even that is not well-formed, as Unicode recommends for replacement.
Utf8Char DecodeUtf8At(std::string_view text, std::size_t pos);

} // namespace quorvex
