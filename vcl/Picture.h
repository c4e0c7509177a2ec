#pragma once
// Pictures kept as SVG resources, drawn at their own size in pixels and rendered at the
// screen's pixel density so that they stay sharp. Where the build rendered a copy for the
// density or icon size asked for (Prerendered.h), that copy is used instead of drawing.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace vcl {

// The whole picture drawn from its SVG into an image of the given device size; null when
// the SVG cannot be read.
QImage RenderSvg(const QString& svg, QSize device);

// The picture's own size (its SVG view box); empty when it cannot be loaded.
QSize PictureSize(const QString& resource);

// The picture rendered for a device pixel ratio; disabled pictures are greyed.
QPixmap RenderPicture(const QString& resource, qreal devicePixelRatio, bool enabled = true);

// An icon of the picture, rendered at each size when that size is first needed; it offers
// the window system the sizes from 16 to 64 pixels.
QIcon PictureIcon(const QString& resource);

// Draws the picture at its own size with its top-left corner at `at`.
void DrawPicture(QPainter& painter, QPoint at, const QString& resource, qreal devicePixelRatio,
                 bool enabled = true);

} // namespace vcl
