#include "TMemo.h"

#include "WholeLines.h"

#include <QEvent>
#include <QPalette>

namespace vcl {

// Built without a parent and then placed in it: the edit control lays its text out as it
// is built, with the parent's font, and until first shown that work would be wasted.
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(nullptr), TControl(this, true)
{
    setColorsWaitForShow(true);
    setParent(parent);
    setTabStop(true);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setBorder(false);
    setColor(clWindow);
    ShowWholeLines(this);
}

void TMemo::setLines(const QString& text)
{
    if (waiting()) {
        m_pendingLines = text;
        return;
    }
    setPlainText(text);
}

void TMemo::Prepare()
{
    m_everShown = true;
    if (m_fontPending) {
        m_fontPending = false;
        QEvent fontChange(QEvent::FontChange);
        QPlainTextEdit::changeEvent(&fontChange);
    }
    if (m_pendingLines) {
        const QString text = *m_pendingLines;
        m_pendingLines.reset();
        setPlainText(text);
    }
    PrepareColors();
}

void TMemo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && waiting()) {
        // What the edit control would do, but for giving the font to the text.
        m_fontPending = true;
        // Past QPlainTextEdit on purpose: its own step is the layout being put off.
        QAbstractScrollArea::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void TMemo::showEvent(QShowEvent* event)
{
    Prepare();
    QPlainTextEdit::showEvent(event);
}

void TMemo::setBorder(bool border)
{
    setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TMemo::ColorChanged()
{
    ApplyColorToBase();
}

} // namespace vcl
