#pragma once
// The classic 3-D bevels: a light edge above and left, a shadow edge below and right
// (raised), or the other way round (lowered).

#include <QRect>

class QColor;
class QPainter;
class QPalette;

namespace vcl {

enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised,
    bvSpace
};

// Draws width rings of the two colours inside rect and shrinks rect past them.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
             int width);

// Draws one bevel of the given cut inside rect and shrinks rect past it; a spaced bevel is
// drawn in the face colour.
void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, const QColor& face,
               const QPalette& palette, int width);

} // namespace vcl
