#pragma once
// Colour values as the program names them: a 32-bit value holding either an RGB colour
// (0x00BBGGRR) or, when the top byte is 0xFF, a system colour by its index in the low byte.

#include <QColor>
#include <cstdint>

class QPalette;

namespace vcl {

using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

constexpr TColor SystemColor(int index)
{
    return 0xFF000000u | static_cast<TColor>(index);
}

// Named colours with their standard RGB values.
enum TNamedColor : TColor
{
    clBlack = RGBColor(0, 0, 0),
    clMaroon = RGBColor(128, 0, 0),
    clGreen = RGBColor(0, 128, 0),
    clOlive = RGBColor(128, 128, 0),
    clNavy = RGBColor(0, 0, 128),
    clPurple = RGBColor(128, 0, 128),
    clTeal = RGBColor(0, 128, 128),
    clGray = RGBColor(128, 128, 128),
    clSilver = RGBColor(192, 192, 192),
    clRed = RGBColor(255, 0, 0),
    clLime = RGBColor(0, 255, 0),
    clYellow = RGBColor(255, 255, 0),
    clBlue = RGBColor(0, 0, 255),
    clFuchsia = RGBColor(255, 0, 255),
    clAqua = RGBColor(0, 255, 255),
    clWhite = RGBColor(255, 255, 255),
    clMoneyGreen = RGBColor(192, 220, 192),
    clSkyBlue = RGBColor(166, 202, 240),
    clCream = RGBColor(255, 251, 240),
    clMedGray = RGBColor(160, 160, 164),

    clScrollBar = SystemColor(0),
    clBackground = SystemColor(1),
    clActiveCaption = SystemColor(2),
    clInactiveCaption = SystemColor(3),
    clMenu = SystemColor(4),
    clWindow = SystemColor(5),
    clWindowFrame = SystemColor(6),
    clMenuText = SystemColor(7),
    clWindowText = SystemColor(8),
    clCaptionText = SystemColor(9),
    clActiveBorder = SystemColor(10),
    clInactiveBorder = SystemColor(11),
    clAppWorkSpace = SystemColor(12),
    clHighlight = SystemColor(13),
    clHighlightText = SystemColor(14),
    clBtnFace = SystemColor(15),
    clBtnShadow = SystemColor(16),
    clGrayText = SystemColor(17),
    clBtnText = SystemColor(18),
    clInactiveCaptionText = SystemColor(19),
    clBtnHighlight = SystemColor(20),
    cl3DDkShadow = SystemColor(21),
    cl3DLight = SystemColor(22),
    clInfoText = SystemColor(23),
    clInfoBk = SystemColor(24),
};

// The colour to paint with: RGB values as they are, system colours from the desktop's
// palette where it has a matching role, otherwise the classic desktop value. Under a dark
// palette the fills named for a light window take their dark equivalents (ThemeColors.h).
QColor ToQColor(TColor color, const QPalette& palette);
QColor ToQColor(TColor color);

} // namespace vcl
