#pragma once
// A shape drawn with a pen and a fill: rectangle, rounded rectangle or circle.

#include "TControl.h"

#include <QWidget>

namespace vcl {

enum TShapeType
{
    stRectangle,
    stRoundRect,
    stCircle,
    stEllipse
};

class TShape : public QWidget, public TControl
{
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    TShapeType Shape() const { return m_shape; }
    void setShape(TShapeType shape);
    void setPenColor(TColor color);
    void setPenWidth(int width);
    void setBrushColor(TColor color);
    TColor PenColor() const { return m_penColor; }
    int PenWidth() const { return m_penWidth; }
    TColor BrushColor() const { return m_brushColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType m_shape = stRectangle;
    TColor m_penColor = clBlack;
    int m_penWidth = 1;
    TColor m_brushColor = clWhite;
};

} // namespace vcl
