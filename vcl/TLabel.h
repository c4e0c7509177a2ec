#pragma once
// A text label: sizes itself to its text or keeps a fixed size, may wrap words, is drawn
// left- or right-justified, over the parent (transparent) or on its own colour.

#include "FitText.h"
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
    using TControl::setTabOrder;
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    void setWordWrap(bool wrap);
    void setAlignment(TAlignment alignment);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    // How the caption is drawn: a caption too wide for a label of fixed size is shrunk or
    // shortened visibly, never cut; its tooltip then holds the whole caption.
    FittedText Shown() const;

    // A link is reached by Tab and Shift+Tab (never by Enter leaving a field), shows a focus
    // mark and is opened by Enter or Space as by a click.
    bool IsLink() const { return m_link; }
    void setLink(bool link);
    bool SkippedByEnter() const override { return m_link; }
    // Raises Click, as a click does.
    void Activate() { Q_EMIT Click(); }

Q_SIGNALS:
    void Click();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void DoPutOff(Parts owed) override;

private:
    void adjustBounds();

    bool m_autoSize = true;
    bool m_transparent = false;
    bool m_pressed = false;
    bool m_link = false;
};

} // namespace vcl
