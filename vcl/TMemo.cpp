#include "TMemo.h"

#include <QPalette>

namespace vcl {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TControl(this, true)
{
    setTabStop(true);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setBorder(false);
    setColor(clWindow);
}

void TMemo::setLines(const QString& text)
{
    setPlainText(text);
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
