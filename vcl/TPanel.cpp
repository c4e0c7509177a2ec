#include "TPanel.h"

#include <QPainter>

namespace vcl {

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControl(this, true)
{
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::setBevelInner(TBevelCut cut)
{
    m_bevelInner = cut;
    Realign();
    update();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    m_bevelOuter = cut;
    Realign();
    update();
}

void TPanel::setBevelWidth(int width)
{
    m_bevelWidth = width;
    Realign();
    update();
}

void TPanel::setBorderWidth(int width)
{
    m_borderWidth = width;
    Realign();
    update();
}

void TPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

QRect TPanel::ClientRect() const
{
    const int inset = m_borderWidth + (m_bevelOuter != bvNone ? m_bevelWidth : 0) +
                      (m_bevelInner != bvNone ? m_bevelWidth : 0);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = ToQColor(Color(), palette());
    QRect r = rect();
    DrawBevel(painter, r, m_bevelOuter, face, palette(), m_bevelWidth);
    Frame3D(painter, r, face, face, m_borderWidth);
    DrawBevel(painter, r, m_bevelInner, face, palette(), m_bevelWidth);
    painter.fillRect(r, face);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, m_caption);
    }
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Realign();
}

void TPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Realign();
}

} // namespace vcl
