#include "TShape.h"

#include <QPainter>

#include <algorithm>

namespace vcl {

TShape::TShape(QWidget* parent) : QWidget(parent), TControl(this, false)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TShape::setShape(TShapeType shape)
{
    m_shape = shape;
    update();
}

void TShape::setPenColor(TColor color)
{
    m_penColor = color;
    update();
}

void TShape::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

void TShape::setBrushColor(TColor color)
{
    m_brushColor = color;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_shape != stRectangle);
    // The outline is centred on the edge of the box that is left after half the pen width,
    // so a wide pen stays inside the control.
    const qreal pen = std::max(1, m_penWidth);
    QRectF box(pen / 2.0, pen / 2.0, width() - pen, height() - pen);
    if (m_shape == stCircle) {
        const qreal side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    painter.setPen(QPen(ToQColor(m_penColor, palette()), pen));
    painter.setBrush(ToQColor(m_brushColor, palette()));
    switch (m_shape) {
    case stRectangle:
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawRect(QRectF(0.5 * pen, 0.5 * pen, width() - pen, height() - pen));
        break;
    case stRoundRect: {
        const qreal radius = std::min(box.width(), box.height()) / 8.0;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    case stCircle:
    case stEllipse:
        painter.drawEllipse(box);
        break;
    }
}

} // namespace vcl
