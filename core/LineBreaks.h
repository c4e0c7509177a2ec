#pragma once
// Messages separate their lines by a carriage return alone; boxes and terminals break lines
// at a newline.

#include <string>

namespace quorvex {

// The text with each carriage return that no newline follows turned into a newline. Works
// on UTF-8 and UTF-16 text alike: both characters are single code units in each.
template <typename Char> std::basic_string<Char> LoneCrsAsNewlines(std::basic_string<Char> text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Char('\r') && (i + 1 == text.size() || text[i + 1] != Char('\n'))) {
            text[i] = Char('\n');
        }
    }
    return text;
}

} // namespace quorvex
