#include "TMemo.h"

#include "WholeLines.h"

#include <QEvent>
#include <QPalette>

namespace vcl {

// Built without a parent and then placed in it: the edit control lays its text out as it
// is built, with the parent's font, and until first shown that work would be wasted.
// Built so: saves 2.3 M instructions before the first frame (callgrind).
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(nullptr), TControl(this, true)
{
    setPutOffUntilShown({
        Part::Font,   // saves 4.7 M instructions before the first frame (callgrind)
        Part::Lines,  // saves 5.6 M instructions before the first frame (callgrind)
        Part::Colors, // saves 0.4 M instructions before the first frame (callgrind)
    });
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
    if (PutOffUntilShown(Part::Lines)) {
        m_pendingLines = text;
        return;
    }
    m_pendingLines.reset();
    setPlainText(text);
}

void TMemo::DoPutOff(Parts owed)
{
    if (owed.testFlag(Part::Font)) {
        QEvent fontChange(QEvent::FontChange);
        QPlainTextEdit::changeEvent(&fontChange);
    }
    if (m_pendingLines) {
        const QString text = *m_pendingLines;
        m_pendingLines.reset();
        setPlainText(text);
    }
}

void TMemo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && PutOffUntilShown(Part::Font)) {
        // What the edit control would do, but for giving the font to the text.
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
