#include "CostChart.h"

#include "core/AxisTicks.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvex::offers {

CostChart::CostChart(QWidget* parent) : ChartWidget(parent)
{
    setAccessibleName(tr("Chart of the cumulative cost of leasing and of buying"));
    setMonths(0, tr("Nothing to compare."));
}

std::pair<QColor, QColor> CostChart::SeriesColours(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    return {SeriesColour(palette.color(QPalette::Highlight), base),
            SeriesColour(Mix(base, palette.color(QPalette::Text), 0.7F), base)};
}

int CostChart::breakEvenMonth() const
{
    const std::size_t months = std::min(m_leasing.size(), m_buying.size());
    int sign = 0;
    for (std::size_t m = 0; m < months; ++m) {
        const std::int64_t d = m_leasing[m] - m_buying[m];
        const int now = d > 0 ? 1 : (d < 0 ? -1 : 0);
        if (now != 0 && sign != 0 && now != sign) {
            return static_cast<int>(m);
        }
        if (now != 0) {
            sign = now;
        }
    }
    return -1;
}

QString CostChart::reading(int month) const
{
    const auto at = [&](const std::vector<std::int64_t>& series) {
        return static_cast<std::size_t>(month) < series.size()
                   ? Money(series[static_cast<std::size_t>(month)], m_seps)
                   : QStringLiteral("—");
    };
    return tr("Month %1: leasing %2, buying %3").arg(month).arg(at(m_leasing), at(m_buying));
}

void CostChart::setSeries(const std::vector<std::int64_t>& leasing,
                          const std::vector<std::int64_t>& buying, const NumSeparators& seps)
{
    m_leasing = leasing;
    m_buying = buying;
    m_seps = seps;
    if (!leasing.empty() && !buying.empty()) {
        const int breakEven = breakEvenMonth();
        const QString crossing =
            breakEven >= 0 ? tr(" The cheaper way changes at month %1.").arg(breakEven) : QString();
        setMonths(static_cast<int>(std::max(leasing.size(), buying.size())) - 1,
                  tr("Leasing costs %1 in all by month %2; buying costs %3 in all by month %4, the "
                     "sale of the vehicle less the loan's payoff counted then.")
                          .arg(Money(leasing.back(), seps))
                          .arg(leasing.size() - 1)
                          .arg(Money(buying.back(), seps))
                          .arg(buying.size() - 1) +
                      crossing);
    } else {
        setMonths(0, tr("Nothing to compare."));
    }
    update();
}

void CostChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    const QColor text = pal.color(QPalette::Text);
    const auto [leaseColour, buyColour] = SeriesColours(pal);
    const QFontMetrics fm = fontMetrics();
    if (m_leasing.empty() || m_buying.empty()) {
        p.setPen(text);
        p.drawText(rect(), Qt::AlignCenter, tr("Choose a lease and a loan offer."));
        return;
    }
    std::int64_t high = 1;
    std::int64_t low = 0;
    for (const auto* series : {&m_leasing, &m_buying}) {
        for (const std::int64_t v : *series) {
            high = std::max(high, v);
            low = std::min(low, v);
        }
    }
    // Whole currency units on the value axis, the months in round steps up to the last.
    const std::vector<std::int64_t> ticks = RoundTicks(low, high, 5, 100);
    const std::int64_t top = ticks.back();
    const std::int64_t bottom = ticks.front();
    QStringList labels;
    int labelWidth = 0;
    for (const std::int64_t t : ticks) {
        labels << QString::fromStdString(
            FormatNumText(",##0", static_cast<double>(t) / 100, m_seps));
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(labels.back()));
    }
    const int margin = fm.height();
    const QRectF plot(margin + labelWidth, margin, width() - 2 * margin - labelWidth,
                      height() - 2 * margin - fm.height() * 3);
    if (plot.width() < 10 || plot.height() < 20) {
        return;
    }
    setPlotArea(plot);
    const std::size_t months = std::max(m_leasing.size(), m_buying.size()) - 1;
    const double span = static_cast<double>(top - bottom);
    const auto yOf = [&](std::int64_t v) {
        return plot.top() + plot.height() * static_cast<double>(top - v) / span;
    };
    const auto point = [&](std::size_t month, std::int64_t v) {
        return QPointF(monthX(static_cast<int>(month)), yOf(v));
    };
    std::vector<double> ys;
    ys.reserve(ticks.size());
    for (const std::int64_t t : ticks) {
        ys.push_back(yOf(t));
    }
    std::vector<int> monthTicks;
    for (const std::int64_t m : RoundTicks(0, static_cast<std::int64_t>(months), 6)) {
        if (m <= static_cast<std::int64_t>(months)) {
            monthTicks.push_back(static_cast<int>(m));
        }
    }
    drawGrid(p, plot, ys, labels, monthTicks);
    if (const int breakEven = breakEvenMonth(); breakEven >= 0) {
        const double x = monthX(breakEven);
        p.setPen(QPen(text, 1, Qt::DashDotLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.drawText(QRectF(x + 4, plot.top(), plot.right() - x, fm.height()),
                   Qt::AlignLeft | Qt::AlignTop, tr("break-even, month %1").arg(breakEven));
    }

    const auto draw = [&](const std::vector<std::int64_t>& series, const QColor& colour,
                          Qt::PenStyle style) {
        QPainterPath path;
        path.moveTo(point(0, series.front()));
        for (std::size_t m = 1; m < series.size(); ++m) {
            path.lineTo(point(m, series[m]));
        }
        QPen pen(colour, lineWidth());
        pen.setStyle(style);
        p.setPen(pen);
        p.drawPath(path);
    };
    // The lines differ in dash as well as in colour, for readers who tell colours apart badly.
    draw(m_leasing, leaseColour, Qt::SolidLine);
    draw(m_buying, buyColour, Qt::DashLine);

    double x = plot.left();
    const double y = plot.bottom() + fm.height() * 1.5;
    const auto legend = [&](const QColor& colour, Qt::PenStyle style, const QString& label) {
        QPen pen(colour, lineWidth());
        pen.setStyle(style);
        p.setPen(pen);
        p.drawLine(QPointF(x, y + fm.height() / 2.0),
                   QPointF(x + fm.height() * 1.5, y + fm.height() / 2.0));
        x += fm.height() * 2;
        p.setPen(text);
        p.drawText(QPointF(x, y + fm.ascent()), label);
        x += fm.horizontalAdvance(label) + fm.height();
    };
    legend(leaseColour, Qt::SolidLine, tr("Leasing"));
    legend(buyColour, Qt::DashLine, tr("Buying"));
    drawReading(p, plot);
}

} // namespace quorvex::offers
