#include "Utf8.h"
#include "NumText.h"

namespace quorvex {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool IsScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

char ByteOf(char32_t bits)
{
    return static_cast<char>(static_cast<unsigned char>(bits));
}

} // namespace

std::string Utf8(char32_t c)
{
    std::string out;
    AppendUtf8(out, c);
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Surrogates and values beyond U+10FFFF have no UTF-8 form.
    const char32_t cp = IsScalarValue(c) ? c : kReplacement;
    if (cp < 0x80) {
        out += ByteOf(cp);
    } else if (cp < 0x800) {
        out += ByteOf(0xC0 | (cp >> 6));
        out += ByteOf(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += ByteOf(0xE0 | (cp >> 12));
        out += ByteOf(0x80 | ((cp >> 6) & 0x3F));
        out += ByteOf(0x80 | (cp & 0x3F));
    } else {
        out += ByteOf(0xF0 | (cp >> 18));
        out += ByteOf(0x80 | ((cp >> 12) & 0x3F));
        out += ByteOf(0x80 | ((cp >> 6) & 0x3F));
        out += ByteOf(0x80 | (cp & 0x3F));
    }
}

Utf8Char DecodeUtf8At(std::string_view text, std::size_t pos)
{
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        return {lead, 1};
    }

    // The lead byte gives the length and the value bits it carries; the range allowed for
    // the second byte rules out overlong forms, surrogates and values beyond U+10FFFF.
    std::size_t length = 0;
    char32_t cp = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {std::nullopt, 1};
    }

    for (std::size_t i = 1; i < length; ++i) {
        const bool inText = pos + i < text.size();
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        if (!inText || byteAt(pos + i) < low || byteAt(pos + i) > high) {
            return {std::nullopt, i};
        }
        cp = (cp << 6) | (byteAt(pos + i) & 0x3F);
    }
    return {cp, length};
}

} // namespace quorvex
