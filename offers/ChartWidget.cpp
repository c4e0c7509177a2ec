#include "ChartWidget.h"

#include "core/AxisTicks.h"
#include "core/Cents.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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

double ChartWidget::Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const QColor rgb = c.toRgb();
        return RelativeLuminance(rgb.redF(), rgb.greenF(), rgb.blueF());
    };
    return ContrastRatio(luminance(a), luminance(b));
}

QColor ChartWidget::SeriesColour(const QColor& colour, const QColor& background)
{
    const QColor bg = background.toRgb();
    const bool lighten = RelativeLuminance(bg.redF(), bg.greenF(), bg.blueF()) < 0.18;
    QColor c = colour.toHsl();
    for (int step = 0; step < 60 && Contrast(c, background) < kSeriesContrast; ++step) {
        const float l = std::clamp(c.lightnessF() + (lighten ? 0.02F : -0.02F), 0.0F, 1.0F);
        c = QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), l);
    }
    return c.toRgb();
}

void ChartWidget::setMonths(int months, const QString& summary)
{
    m_months = std::max(0, months);
    m_summary = summary;
    setFocusPolicy(m_months > 0 ? Qt::StrongFocus : Qt::NoFocus);
    setMouseTracking(m_months > 0);
    m_month = -1;
    setAccessibleDescription(summary);
    update();
}

void ChartWidget::setMonth(int month)
{
    month = m_months > 0 ? std::clamp(month, 0, m_months) : -1;
    if (month == m_month) {
        return;
    }
    m_month = month;
    const QString said = month >= 0 ? reading(month) : QString();
    // Read out as it changes: the description is what a screen reader speaks.
    setAccessibleDescription(said.isEmpty() ? m_summary : said);
    update();
}

void ChartWidget::keyPressEvent(QKeyEvent* event)
{
    const int at = m_month < 0 ? 0 : m_month;
    switch (event->key()) {
    case Qt::Key_Right:
        setMonth(m_month < 0 ? 0 : at + 1);
        break;
    case Qt::Key_Left:
        setMonth(m_month < 0 ? m_months : at - 1);
        break;
    case Qt::Key_PageUp:
        setMonth(at - 12);
        break;
    case Qt::Key_PageDown:
        setMonth(at + 12);
        break;
    case Qt::Key_Home:
        setMonth(0);
        break;
    case Qt::Key_End:
        setMonth(m_months);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_months > 0 && m_plot.width() > 0 && m_plot.contains(event->position())) {
        const double share = (event->position().x() - m_plot.left()) / m_plot.width();
        setMonth(static_cast<int>(std::lround(share * m_months)));
    }
    QWidget::mouseMoveEvent(event);
}

void ChartWidget::leaveEvent(QEvent* event)
{
    if (!hasFocus()) {
        setMonth(-1);
    }
    QWidget::leaveEvent(event);
}

double ChartWidget::monthX(int month) const
{
    return m_plot.left() + m_plot.width() * month / std::max(1, m_months);
}

void ChartWidget::drawGrid(QPainter& p, const QRectF& plot, const std::vector<double>& valueYs,
                           const QStringList& valueLabels, const std::vector<int>& monthTicks) const
{
    const QFontMetrics fm = fontMetrics();
    const QColor grid =
        Mix(palette().color(QPalette::Base), palette().color(QPalette::Text), 0.15F);
    for (std::size_t i = 0; i < valueYs.size(); ++i) {
        const double y = valueYs[i];
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, valueLabels.value(static_cast<int>(i)));
    }
    for (const int m : monthTicks) {
        const double x = monthX(m);
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(palette().color(QPalette::Text));
        const QString label = QString::number(m);
        p.drawText(QRectF(x - 40, plot.bottom() + 2, 80, fm.height()),
                   Qt::AlignHCenter | Qt::AlignTop, label);
    }
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.topLeft(), plot.bottomLeft());
}

void ChartWidget::drawReading(QPainter& p, const QRectF& plot) const
{
    if (m_month < 0) {
        return;
    }
    const QColor text = palette().color(QPalette::Text);
    const double x = monthX(m_month);
    p.setPen(QPen(text, 1, Qt::DotLine));
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    const QString said = reading(m_month);
    const QFontMetrics fm = fontMetrics();
    const QRect box = fm.boundingRect(plot.toRect(), Qt::TextWordWrap, said).adjusted(-4, -2, 4, 2);
    QRectF at(x + 6, plot.top() + 2, box.width(), box.height());
    if (at.right() > plot.right()) {
        at.moveRight(x - 6);
    }
    p.fillRect(at, palette().color(QPalette::Base));
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.drawRect(at);
    p.setPen(text);
    p.drawText(at.adjusted(4, 2, -4, -2), Qt::TextWordWrap, said);
}

} // namespace quorvex::offers
