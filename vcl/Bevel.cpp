#include "Bevel.h"

#include "TColor.h"

#include <QPainter>
#include <QPalette>

namespace vcl {

void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
             int width)
{
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawBevel(QPainter& painter, QRect& rect, TBevelCut cut, const QColor& face,
               const QPalette& palette, int width)
{
    const QColor light = ToQColor(clBtnHighlight, palette);
    const QColor shadow = ToQColor(clBtnShadow, palette);
    switch (cut) {
    case bvNone:
        return;
    case bvRaised:
        Frame3D(painter, rect, light, shadow, width);
        return;
    case bvLowered:
        Frame3D(painter, rect, shadow, light, width);
        return;
    case bvSpace:
        Frame3D(painter, rect, face, face, width);
        return;
    }
}

} // namespace vcl
