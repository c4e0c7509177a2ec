#pragma once
// What the offer book's charts share: their size, a repaint when the palette or font
// changes, colours mixed from the palette so that both themes keep their contrast, and the
// axes with their top and bottom figures.

#include "core/NumText.h"

#include <QWidget>

#include <cstdint>

class QPainter;

namespace quorvex::offers {

class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

    static QString Money(std::int64_t cents, const NumSeparators& seps);
    // The colour a fraction t of the way from a to b.
    static QColor Mix(const QColor& a, const QColor& b, float t);
    // The width of a chart's lines at the widget's font.
    double lineWidth() const;
    // The left and bottom axes of area, with top and bottom written to the left of it.
    void drawAxes(QPainter& p, const QRectF& area, const QString& top, const QString& bottom) const;
};

} // namespace quorvex::offers
