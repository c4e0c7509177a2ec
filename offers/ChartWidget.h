#pragma once
// What the offer book's charts share: their size, a repaint when the palette or font
// changes, colours mixed from the palette and held to 3:1 against the chart's background in
// any theme, the axes with round ticks and a light grid, and a month read out under the
// pointer or picked by the arrow keys, told to screen readers in the description.

#include "core/NumText.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;

namespace quorvex::offers {

class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The contrast a series keeps against the chart's background.
    static constexpr double kSeriesContrast = 3.0;
    static double Contrast(const QColor& a, const QColor& b);
    // The colour, lightened or darkened until it has kSeriesContrast against the background.
    static QColor SeriesColour(const QColor& colour, const QColor& background);

    // The month read out, -1 for none.
    int month() const { return m_month; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The chart's months (0 to months) and what it says in sum; a focus stop only when there
    // is something to read.
    void setMonths(int months, const QString& summary);
    // What the chart shows at the month, in words.
    virtual QString reading(int month) const = 0;
    // Where months fall, as the last paint laid them out.
    void setPlotArea(const QRectF& plot) { m_plot = plot; }
    double monthX(int month) const;
    // Grid lines at the ticks, value ticks written left of the plot, month ticks below it.
    void drawGrid(QPainter& p, const QRectF& plot, const std::vector<double>& valueYs,
                  const QStringList& valueLabels, const std::vector<int>& monthTicks) const;
    // The month read out: a line across the plot and its reading in a box.
    void drawReading(QPainter& p, const QRectF& plot) const;

    static QString Money(std::int64_t cents, const NumSeparators& seps);
    // The colour a fraction t of the way from a to b.
    static QColor Mix(const QColor& a, const QColor& b, float t);
    // The width of a chart's lines at the widget's font.
    double lineWidth() const;
    // The left and bottom axes of area, with top and bottom written to the left of it.
    void drawAxes(QPainter& p, const QRectF& area, const QString& top, const QString& bottom) const;

private:
    void setMonth(int month);

    int m_months = 0;
    int m_month = -1;
    QString m_summary;
    QRectF m_plot;
};

} // namespace quorvex::offers
