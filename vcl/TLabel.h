#pragma once
// A text label: sizes itself to its text or keeps a fixed size, may wrap words, is drawn
// left- or right-justified, over the parent (transparent) or on its own colour.

#include "TControl.h"

#include <QLabel>

namespace vcl {

enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter
};

class TLabel : public QLabel, public TControl
{
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    void setWordWrap(bool wrap);
    void setAlignment(TAlignment alignment);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void adjustBounds();

    bool m_autoSize = true;
    bool m_transparent = false;
    bool m_pressed = false;
};

} // namespace vcl
