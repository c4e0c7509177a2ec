#pragma once
// Several lines of text: the program's memos are read-only, borderless, with a vertical
// scroll bar. The keyboard reaches them (to scroll and select), Tab moves on.

#include "TControl.h"

#include <QPlainTextEdit>

#include <optional>

namespace vcl {

class TMemo : public QPlainTextEdit, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TMemo(QWidget* parent = nullptr);

    void setLines(const QString& text);
    QString Lines() const { return m_pendingLines.value_or(toPlainText()); }
    void setBorder(bool border);

protected:
    void ColorChanged() override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void DoPutOff(Parts owed) override;

private:
    // Until first shown the text is only kept and fonts are not applied to it: laying it out
    // for every font the memo passes through while the window is built would load each one.
    std::optional<QString> m_pendingLines;
};

} // namespace vcl
