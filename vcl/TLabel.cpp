#include "TLabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace vcl {

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(this, false)
{
    setPutOffUntilShown({
        Part::Size,   // saves 23.3 M instructions before the first frame (callgrind)
        Part::Colors, // saves 2.1 M instructions before the first frame (callgrind)
    });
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
    // What shows through may call for another text colour.
    ThemeChanged();
    update();
}

void TLabel::setLink(bool link)
{
    m_link = link;
    setTabStop(link);
    setFocusPolicy(link ? Qt::TabFocus : Qt::NoFocus);
}

void TLabel::adjustBounds()
{
    if (!m_autoSize) {
        return;
    }
    // Sized when first shown: while the window is built, a label's font is set in steps
    // and every step measured at once would load a font of its own.
    if (PutOffUntilShown(Part::Size)) {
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

FittedText TLabel::Shown() const
{
    if (wordWrap()) {
        return {font(), font(), text(), true};
    }
    return FitText(font(), text(), contentsRect().width());
}

bool TLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !Shown().whole) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void TLabel::DoPutOff(Parts owed)
{
    if (owed.testFlag(Part::Size)) {
        adjustBounds();
    }
}

void TLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    Prepare();
}

void TLabel::paintEvent(QPaintEvent* event)
{
    if (!m_transparent) {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(Color(), palette()));
    }
    const FittedText shown = Shown();
    if (shown.whole) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        DrawFittedText(painter, contentsRect(), shown, alignment());
    }
    if (m_link && hasFocus()) {
        // The focus mark: a frame in the text's own colour, as readable as the text.
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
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

void TLabel::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (m_link && plain &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        Activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void TLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

} // namespace vcl
