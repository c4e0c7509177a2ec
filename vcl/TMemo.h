#pragma once
// Several lines of text: the program's memos are read-only, borderless, with a vertical
// scroll bar. The keyboard reaches them (to scroll and select), Tab moves on.

#include "TControl.h"

#include <QPlainTextEdit>

namespace vcl {

class TMemo : public QPlainTextEdit, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TMemo(QWidget* parent = nullptr);

    void setLines(const QString& text);
    QString Lines() const { return toPlainText(); }
    void setBorder(bool border);

protected:
    void ColorChanged() override;
};

} // namespace vcl
