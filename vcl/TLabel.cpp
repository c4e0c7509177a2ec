#include "TLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vcl {

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(this, false)
{
    setParentColor(true);
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::setCaption(const QString& caption)
{
    setText(caption);
    adjustBounds();
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    adjustBounds();
}

void TLabel::setWordWrap(bool wrap)
{
    QLabel::setWordWrap(wrap);
    adjustBounds();
}

void TLabel::setAlignment(TAlignment alignment)
{
    const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
                                     : alignment == taCenter     ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void TLabel::adjustBounds()
{
    if (!m_autoSize) {
        return;
    }
    const QFontMetrics metrics(font());
    if (wordWrap()) {
        const int h = heightForWidth(width());
        resize(width(), h > 0 ? h : metrics.height());
    } else {
        const QSize size = metrics.size(0, text().isEmpty() ? QStringLiteral(" ") : text());
        resize(text().isEmpty() ? 0 : size.width(), size.height());
    }
}

void TLabel::paintEvent(QPaintEvent* event)
{
    if (!m_transparent) {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(Color(), palette()));
    }
    QLabel::paintEvent(event);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        adjustBounds();
    }
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes the release come here too.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) {
        Q_EMIT Click();
    }
}

} // namespace vcl
