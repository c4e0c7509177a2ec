#include "TColor.h"

#include "ThemeColors.h"

#include <QApplication>
#include <QPalette>

namespace vcl {

QColor ToQColor(TColor color, const QPalette& palette)
{
    if (DarkTheme()) {
        if (const QColor dark = DarkFill(color, palette); dark.isValid()) {
            return dark;
        }
    }
    if ((color & 0xFF000000u) != 0xFF000000u) {
        return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                      static_cast<int>((color >> 16) & 0xFF));
    }
    switch (color & 0xFF) {
    case 0: // scroll bar
        return palette.color(QPalette::Midlight);
    case 1: // desktop background
        return QColor(58, 110, 165);
    case 2:
    case 13:
        return palette.color(QPalette::Highlight);
    case 3:
        return QColor(128, 128, 128);
    case 4:
    case 15:
        return palette.color(QPalette::Button);
    case 10:
    case 11:
        // Window borders have no role of their own on this desktop: a shade of the face
        // colour, dark enough for white text edges to show on it.
        return palette.color(QPalette::Button).darker(112);
    case 5:
        return palette.color(QPalette::Base);
    case 6:
    case 21:
        return palette.color(QPalette::Shadow);
    case 7:
    case 8:
        return palette.color(QPalette::WindowText);
    case 9:
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 12:
        return palette.color(QPalette::Dark);
    case 16:
        return palette.color(QPalette::Dark);
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return palette.color(QPalette::ButtonText);
    case 19:
        return QColor(192, 192, 192);
    case 20:
        return palette.color(QPalette::Light);
    case 22:
        return palette.color(QPalette::Midlight);
    case 23:
        return palette.color(QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

QColor ToQColor(TColor color)
{
    return ToQColor(color, QApplication::palette());
}

} // namespace vcl
