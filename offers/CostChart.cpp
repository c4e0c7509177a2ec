#include "CostChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvex::offers {

CostChart::CostChart(QWidget* parent) : ChartWidget(parent)
{
    setAccessibleName(tr("Chart of the cumulative cost of leasing and of buying"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleDescription(tr("Nothing to compare."));
}

void CostChart::setSeries(const std::vector<std::int64_t>& leasing,
                          const std::vector<std::int64_t>& buying, const NumSeparators& seps)
{
    m_leasing = leasing;
    m_buying = buying;
    m_seps = seps;
    if (!leasing.empty() && !buying.empty()) {
        setAccessibleDescription(
            tr("Leasing costs %1 in all by month %2; buying costs %3 in all by month %4, the "
               "sale of the vehicle less the loan's payoff counted then.")
                .arg(Money(leasing.back(), seps))
                .arg(leasing.size() - 1)
                .arg(Money(buying.back(), seps))
                .arg(buying.size() - 1));
    } else {
        setAccessibleDescription(tr("Nothing to compare."));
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
    const QColor leaseColour = pal.color(QPalette::Highlight);
    const QColor buyColour = Mix(pal.color(QPalette::Base), text, 0.7F);
    const QFontMetrics fm = fontMetrics();
    if (m_leasing.empty() || m_buying.empty()) {
        p.setPen(text);
        p.drawText(rect(), Qt::AlignCenter, tr("Choose a lease and a loan offer."));
        return;
    }
    std::int64_t top = 1;
    std::int64_t bottom = 0;
    for (const auto* series : {&m_leasing, &m_buying}) {
        for (const std::int64_t v : *series) {
            top = std::max(top, v);
            bottom = std::min(bottom, v);
        }
    }
    const QString topText = Money(top, m_seps);
    const QString bottomText = Money(bottom, m_seps);
    const int labelWidth =
        std::max(fm.horizontalAdvance(topText), fm.horizontalAdvance(bottomText));
    const int margin = fm.height();
    const QRectF plot(margin + labelWidth, margin, width() - 2 * margin - labelWidth,
                      height() - 2 * margin - fm.height() * 3);
    if (plot.width() < 10 || plot.height() < 20) {
        return;
    }
    const std::size_t months = std::max(m_leasing.size(), m_buying.size()) - 1;
    const double span = static_cast<double>(top - bottom);
    const auto point = [&](std::size_t month, std::int64_t v) {
        const double x = plot.left() + plot.width() * static_cast<double>(month) /
                                           static_cast<double>(std::max<std::size_t>(1, months));
        const double y = plot.top() + plot.height() * static_cast<double>(top - v) / span;
        return QPointF(x, y);
    };
    drawAxes(p, plot, topText, bottomText);
    p.setPen(text);
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), fm.height()),
               Qt::AlignLeft | Qt::AlignTop, tr("month 0"));
    p.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), fm.height()),
               Qt::AlignRight | Qt::AlignTop, tr("month %1").arg(months));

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
}

} // namespace quorvex::offers
