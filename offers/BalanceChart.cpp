#include "BalanceChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvex::offers {

BalanceChart::BalanceChart(QWidget* parent) : ChartWidget(parent)
{
    setAccessibleName(tr("Chart of the loan's balance and payments"));
    setMonths(0, tr("No schedule to draw."));
}

std::array<QColor, 3> BalanceChart::SeriesColours(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor balance = SeriesColour(palette.color(QPalette::Highlight), base);
    return {balance, SeriesColour(Mix(base, balance, 0.55F), base),
            SeriesColour(Mix(base, palette.color(QPalette::Text), 0.55F), base)};
}

QString BalanceChart::reading(int month) const
{
    if (!m_schedule || month < 1 || static_cast<std::size_t>(month) > m_schedule->rows.size()) {
        return m_schedule ? tr("Month 0: balance %1").arg(Money(m_schedule->amountFinanced, m_seps))
                          : QString();
    }
    const LoanScheduleRow& row = m_schedule->rows[static_cast<std::size_t>(month) - 1];
    return tr("Month %1: balance %2; payment %3, of it interest %4 and principal %5")
        .arg(month)
        .arg(Money(row.balance, m_seps), Money(row.payment, m_seps), Money(row.interest, m_seps),
             Money(row.principal, m_seps));
}

void BalanceChart::setSchedule(const std::optional<LoanSchedule>& schedule,
                               const NumSeparators& seps)
{
    m_schedule = schedule;
    m_seps = seps;
    if (m_schedule && !m_schedule->rows.empty()) {
        const LoanScheduleRow& first = m_schedule->rows.front();
        setMonths(
            static_cast<int>(m_schedule->rows.size()),
            tr("The balance falls from %1 to %8 over %2 months. The first payment, %3, is %4 "
               "interest and %5 principal; in all, %6 of interest and %7 of principal are paid.")
                .arg(Money(m_schedule->amountFinanced, seps))
                .arg(m_schedule->rows.size())
                .arg(Money(first.payment, seps), Money(first.interest, seps),
                     Money(first.principal, seps), Money(m_schedule->totalInterest, seps),
                     Money(m_schedule->totalPrincipal, seps), Money(0, seps)));
    } else {
        setMonths(0, tr("No schedule to draw."));
    }
    update();
}

void BalanceChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    const QColor text = pal.color(QPalette::Text);
    const auto [balanceColour, principalColour, interestColour] = SeriesColours(pal);
    const QFontMetrics fm = fontMetrics();
    if (!m_schedule || m_schedule->rows.empty()) {
        p.setPen(text);
        p.drawText(rect(), Qt::AlignCenter, tr("No schedule: choose a loan offer."));
        return;
    }
    const auto& rows = m_schedule->rows;
    const int margin = fm.height();
    const int legendHeight = fm.height() * 2;
    const QRectF plot(
        margin + fm.horizontalAdvance(Money(m_schedule->amountFinanced, m_seps)), margin,
        width() - 2 * margin - fm.horizontalAdvance(Money(m_schedule->amountFinanced, m_seps)),
        height() - 2 * margin - legendHeight);
    if (plot.width() < 10 || plot.height() < 20) {
        return;
    }
    // The top two thirds: the balance; the bottom third: the payments.
    const QRectF balanceArea(plot.left(), plot.top(), plot.width(), plot.height() * 0.62);
    const QRectF barArea(plot.left(), balanceArea.bottom() + fm.height() * 0.5, plot.width(),
                         plot.bottom() - balanceArea.bottom() - fm.height() * 0.5);
    const double maxBalance = static_cast<double>(
        std::max<std::int64_t>(1, std::max(m_schedule->amountFinanced, rows.front().balance)));
    std::int64_t maxPayment = 1;
    for (const auto& r : rows) {
        maxPayment = std::max(maxPayment, r.payment);
    }
    const double n = static_cast<double>(rows.size());
    const double step = barArea.width() / n;

    drawAxes(p, balanceArea, Money(m_schedule->amountFinanced, m_seps), Money(0, m_seps));

    QPainterPath balance;
    balance.moveTo(balanceArea.left(),
                   balanceArea.top() +
                       balanceArea.height() *
                           (1 - static_cast<double>(m_schedule->amountFinanced) / maxBalance));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double x = balanceArea.left() + step * static_cast<double>(i + 1);
        const double y =
            balanceArea.top() +
            balanceArea.height() * (1 - static_cast<double>(rows[i].balance) / maxBalance);
        balance.lineTo(x, y);
    }
    p.setPen(QPen(balanceColour, lineWidth()));
    p.drawPath(balance);

    const double barWidth = std::max(1.0, step * 0.8);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double x = barArea.left() + step * static_cast<double>(i) + (step - barWidth) / 2;
        const double scale = barArea.height() / static_cast<double>(maxPayment);
        const double interestHeight = static_cast<double>(rows[i].interest) * scale;
        const double principalHeight = static_cast<double>(rows[i].principal) * scale;
        p.fillRect(QRectF(x, barArea.bottom() - interestHeight, barWidth, interestHeight),
                   interestColour);
        p.fillRect(QRectF(x, barArea.bottom() - interestHeight - principalHeight, barWidth,
                          principalHeight),
                   principalColour);
    }

    // The legend, left to right.
    double x = plot.left();
    const double y = plot.bottom() + fm.height() * 0.5;
    const auto legend = [&](const QColor& colour, const QString& label) {
        p.fillRect(QRectF(x, y + fm.height() * 0.2, fm.height() * 0.8, fm.height() * 0.6), colour);
        x += fm.height();
        p.setPen(text);
        p.drawText(QPointF(x, y + fm.ascent()), label);
        x += fm.horizontalAdvance(label) + fm.height();
    };
    legend(balanceColour, tr("Balance"));
    legend(principalColour, tr("Principal"));
    legend(interestColour, tr("Interest"));
    setPlotArea(QRectF(balanceArea.left(), plot.top(), balanceArea.width(), plot.height()));
    drawReading(p, plot);
}

} // namespace quorvex::offers
