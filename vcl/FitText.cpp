#include "FitText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QRect>

namespace vcl {
namespace {

constexpr qreal kSmallestScale = 0.75;

qreal textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

FittedText FitText(const QFont& font, const QString& text, int width)
{
    if (textWidth(font, text) <= width) {
        return {font, font, text, true};
    }
    const qreal size = QFontInfo(font).pointSizeF();
    QFont smaller = font;
    // Glyph widths do not scale exactly with the size: step down until the text fits.
    // Counted in whole steps of 5 %: a running sum of 0.05 would drift off the last step.
    const int steps = qRound((1 - kSmallestScale) / 0.05);
    for (int step = 1; step <= steps; ++step) {
        smaller.setPointSizeF(size * (1 - 0.05 * step));
        if (textWidth(smaller, text) <= width) {
            return {smaller, font, text, false};
        }
    }
    const QFontMetricsF metrics(smaller);
    return {smaller, font, metrics.elidedText(text, Qt::ElideMiddle, width), false};
}

void DrawFittedText(QPainter& painter, const QRect& box, const FittedText& fitted,
                    Qt::Alignment alignment)
{
    const QFontMetricsF own(fitted.own);
    const qreal width = QFontMetricsF(fitted.font).horizontalAdvance(fitted.text);
    qreal x = box.left();
    if (alignment & Qt::AlignRight) {
        x = box.left() + box.width() - width;
    } else if (alignment & Qt::AlignHCenter) {
        x = box.left() + (box.width() - width) / 2;
    }
    qreal baseline = box.top() + own.ascent();
    if (alignment & Qt::AlignBottom) {
        baseline = box.top() + box.height() - own.descent();
    } else if (alignment & Qt::AlignVCenter) {
        baseline = box.top() + (box.height() - own.height()) / 2 + own.ascent();
    }
    painter.save();
    painter.setFont(fitted.font);
    painter.setClipRect(box);
    painter.drawText(QPointF(x, baseline), fitted.text);
    painter.restore();
}

} // namespace vcl
