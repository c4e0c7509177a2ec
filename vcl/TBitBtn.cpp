#include "TBitBtn.h"

#include "FocusFrame.h"
#include "Picture.h"
#include "TApplication.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vcl {

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent), TControl(this, true)
{
    setTabStop(true);
    // The button takes the focus itself on a click, to see whether leaving the field failed.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Q_EMIT Click(); });
    // The style's own mark on a button is a tint and a thin outline, too faint to find.
    ShowFocusFrame(this);
}

void TBitBtn::setGlyph(const QString& resource)
{
    m_glyph = resource;
    m_glyphSize = PictureSize(resource);
    update();
}

void TBitBtn::setLayout(TButtonLayout layout)
{
    m_layout = layout;
    update();
}

void TBitBtn::setSpacing(int spacing)
{
    m_spacing = spacing;
    update();
}

bool TBitBtn::takeFocus(Qt::FocusReason reason)
{
    const TApplication* app = Application();
    const int before = app ? app->ErrorsReported() : 0;
    setFocus(reason);
    return (app ? app->ErrorsReported() : 0) == before;
}

bool TBitBtn::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        // The access key acts at once, as a click does.
        if (isEnabled() && isVisible() && takeFocus(Qt::ShortcutFocusReason)) {
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}

void TBitBtn::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBitBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !takeFocus(Qt::MouseFocusReason)) {
        return;
    }
    QPushButton::mousePressEvent(event);
}

QSize TBitBtn::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    if (!m_glyph.isEmpty()) {
        hint.rwidth() += m_glyphSize.width() + m_spacing;
    }
    return hint;
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Picture and caption are centred together, the spacing between them.
    const QString caption = text();
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const bool hasGlyph = !m_glyph.isEmpty();
    const int glyphWidth = hasGlyph ? m_glyphSize.width() : 0;
    const int total = textWidth + (hasGlyph ? glyphWidth + m_spacing : 0);
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int shift = isDown() ? 1 : 0;
    int x = content.left() + (content.width() - total) / 2 + shift;
    const int y = content.top() + shift;
    const int h = content.height();

    QRect textRect;
    QRect glyphRect;
    if (hasGlyph && m_layout == blGlyphLeft) {
        glyphRect = QRect(x, y + (h - m_glyphSize.height()) / 2, glyphWidth, m_glyphSize.height());
        x += glyphWidth + m_spacing;
    }
    textRect = QRect(x, y, textWidth, h);
    x += textWidth + m_spacing;
    if (hasGlyph && m_layout == blGlyphRight) {
        glyphRect = QRect(x, y + (h - m_glyphSize.height()) / 2, glyphWidth, m_glyphSize.height());
    }
    if (hasGlyph) {
        DrawPicture(painter, glyphRect.topLeft(), m_glyph, devicePixelRatioF(), isEnabled());
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textRect.adjusted(-2, 0, 2, 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                     caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focused button is marked whether the focus came by keyboard or by program.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.rect = content.adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace vcl
