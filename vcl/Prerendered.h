#pragma once
// Pictures the build renders ahead of time, with the program's own drawing code, so that
// start-up copies their pixels instead of drawing SVG. Each copy is kept as it is painted:
// a width and a height (32-bit) and then premultiplied ARGB32 pixels, row after row, all in
// the byte order of the machine that builds and runs the program. Reading needs no image
// decoder (finding one would mean looking through the image format plug-ins first).

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace vcl {

// Where a picture's copy is: ":/pictures/car.svg" with "@2x" (two device pixels per pixel)
// or "@16px" (an icon of 16 x 16) is ":/prerendered/pictures/car@2x.argb"; empty for a
// picture that is not an SVG resource.
QString PrerenderedPath(const QString& resource, const QString& variant);

// The copy's bytes for an image, and the image back from them (null for bytes that do not
// hold one).
QByteArray EncodePrerendered(const QImage& image);
QImage DecodePrerendered(QByteArrayView bytes);

// The copy of the picture for a variant, or a null image when the build made none.
QImage ReadPrerendered(const QString& resource, const QString& variant);

// The size of that copy without reading its pixels; empty when there is none.
QSize PrerenderedSize(const QString& resource, const QString& variant);

} // namespace vcl
