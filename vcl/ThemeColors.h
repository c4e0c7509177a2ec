#pragma once
// How the program's fixed colours look under the desktop's palette. Under a light palette
// every named colour is painted exactly as it is named. Under a dark palette (the window
// colour darker than its text) the colours chosen for a light window keep their meaning
// but not their value: navy captions and links, blue results and red warnings become light
// tints that stay readable on the dark background, the light-yellow boxes become a dark
// amber, black text becomes the palette's text colour and the banner's emboss is drawn in
// shades of the banner itself. Colours over pictures or fixed fills (the green title strips)
// are never changed: their background does not change either.

#include "TColor.h"

#include <QColor>

class QObject;
class QPalette;
class QWidget;

namespace vcl {

// Whether the palette is dark: its window colour darker than its window-text colour.
bool IsDark(const QPalette& palette);
// Whether the application's palette is dark.
bool DarkTheme();

// Relative luminance and contrast ratio as accessibility guidelines define them.
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);
// The colour, made lighter (on a dark background) or darker (on a light one) until it has at
// least `ratio` contrast with the background.
QColor WithContrast(const QColor& color, const QColor& background, double ratio);

// What lies behind a control's text: a colour, whether that colour follows the palette, or a
// picture.
struct Background
{
    QColor color;
    bool followsPalette = true;
    bool picture = false;
};
Background BackgroundOf(const QWidget* widget);

// The colour of a fill (panel, shape, label or field background) under a dark palette, or
// an invalid colour when the colour is painted as named.
QColor DarkFill(TColor color, const QPalette& palette);
// The colour to draw a control's text in.
QColor TextColor(TColor color, const QWidget* widget);
// The frame of an input field, visible on the background around it.
QColor FieldFrameColor(const QWidget* field);

// Re-applies every control's colours when the palette or the desktop theme changes. Install
// once on the application object.
void WatchThemeChanges(QObject* application);

} // namespace vcl
