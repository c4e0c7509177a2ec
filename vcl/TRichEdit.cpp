#include "TRichEdit.h"

#include "WholeLines.h"

#include <QPalette>
#include <QTextDocument>

namespace vcl {

TRichEdit::TRichEdit(QWidget* parent) : QTextBrowser(parent), TControl(this, true)
{
    setTabStop(true);
    setReadOnly(true);
    setOpenLinks(false);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    document()->setDocumentMargin(6);
    setFocusPolicy(Qt::StrongFocus);
    setColor(clWindow);
    ShowWholeLines(this);
}

void TRichEdit::setLines(const QString& html)
{
    setHtml(html);
}

void TRichEdit::ColorChanged()
{
    ApplyColorToBase();
}

} // namespace vcl
