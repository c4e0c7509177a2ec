#include "ChartWidget.h"

#include "core/Cents.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace quorvex::offers {

QSize ChartWidget::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 16};
}

QSize ChartWidget::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 10};
}

void ChartWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        update();
    }
    QWidget::changeEvent(event);
}

QString ChartWidget::Money(std::int64_t cents, const NumSeparators& seps)
{
    return QString::fromStdString(FormatCents(cents, seps));
}

QColor ChartWidget::Mix(const QColor& a, const QColor& b, float t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

double ChartWidget::lineWidth() const
{
    return std::max(2.0, fontMetrics().height() / 8.0);
}

void ChartWidget::drawAxes(QPainter& p, const QRectF& area, const QString& top,
                           const QString& bottom) const
{
    const QFontMetrics fm = fontMetrics();
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.topLeft(), area.bottomLeft());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(0, area.top() - fm.height() / 2.0, area.left() - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, top);
    p.drawText(QRectF(0, area.bottom() - fm.height() / 2.0, area.left() - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, bottom);
}

} // namespace quorvex::offers
