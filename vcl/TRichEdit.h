#pragma once
// Read-only formatted text with a vertical scroll bar and a sunken frame.

#include "TControl.h"

#include <QTextBrowser>

namespace vcl {

class TRichEdit : public QTextBrowser, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TRichEdit(QWidget* parent = nullptr);

    // The text, as simple HTML.
    void setLines(const QString& html);

protected:
    void ColorChanged() override;
};

} // namespace vcl
