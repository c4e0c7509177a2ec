#pragma once
// A push button with a caption (its access key marked with "&") and an optional picture
// left or right of it. A click by mouse or access key first takes the focus, so that the
// control being left reads its input; when that fails, the button does nothing.
// A focused button is pressed by Space and by Enter.

#include "TControl.h"

#include <QPushButton>

namespace vcl {

enum TButtonLayout
{
    blGlyphLeft,
    blGlyphRight
};

class TBitBtn : public QPushButton, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TBitBtn(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // The picture, by resource path (an SVG drawn at its own size).
    void setGlyph(const QString& resource);
    void setLayout(TButtonLayout layout);
    void setSpacing(int spacing);

    QSize sizeHint() const override;

Q_SIGNALS:
    void Click();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Gives the button the focus; false when leaving the focused control failed.
    bool takeFocus(Qt::FocusReason reason);

    QString m_glyph;
    QSize m_glyphSize;
    TButtonLayout m_layout = blGlyphLeft;
    int m_spacing = 4;
};

} // namespace vcl
