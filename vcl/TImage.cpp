#include "TImage.h"

#include "Picture.h"

#include <QPainter>

namespace vcl {

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(this, false)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString& resource)
{
    m_picture = resource;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_picture.isEmpty()) {
        return;
    }
    QPainter painter(this);
    DrawPicture(painter, QPoint(0, 0), m_picture, devicePixelRatioF());
}

} // namespace vcl
