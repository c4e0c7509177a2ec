#pragma once
// Small text helpers shared by the window's handler files.

#include "core/NumText.h"

#include <QString>

namespace quorvex::ui {

// A value shown through one of the window's display masks.
inline QString Format(const char* mask, double value)
{
    return QString::fromStdString(quorvex::FormatNumText(mask, value));
}

// A built-in ASCII text (masks, names, site hosts).
inline QString Text(const char* ascii)
{
    return QString::fromLatin1(ascii);
}

} // namespace quorvex::ui
