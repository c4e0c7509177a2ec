#include "FocusFrame.h"

#include "TControl.h"
#include "ThemeColors.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace vcl {
namespace {

// Above the 3:1 asked of a mark, so that it holds over shaded fills (a button's gradient).
constexpr double kMarkContrast = 4.5;
constexpr int kMarkWidth = 2;

QColor fillOf(const QWidget* widget)
{
    const TControl* control = TControl::Of(const_cast<QWidget*>(widget));
    if (control == nullptr) {
        return widget->palette().color(widget->backgroundRole());
    }
    const Background background = BackgroundOf(widget);
    return background.color.isValid() ? background.color
                                      : widget->palette().color(widget->backgroundRole());
}

} // namespace

// Drawn over the control it marks; left out of what screen readers read (see Accessible).
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    FocusMark(QWidget* control, std::function<QRect()> area)
        : QWidget(control), m_control(control), m_area(std::move(area))
    {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QString());
        control->installEventFilter(this);
        setGeometry(control->rect());
        // Always shown, drawing nothing without the focus: showing and hiding it would reach
        // screen readers as news.
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                raise();
                update();
                break;
            case QEvent::Resize:
                setGeometry(m_control->rect());
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        // Inside the control's own outline, so that the mark stands against its fill.
        const QRect area = (m_area ? m_area() : rect()).intersected(rect()).adjusted(1, 1, -1, -1);
        if (!m_control->hasFocus() || !area.isValid()) {
            return;
        }
        const QWidget* around = m_control->parentWidget() ? m_control->parentWidget() : m_control;
        QPainter painter(this);
        painter.setPen(QPen(FocusFrameColor(fillOf(m_control), fillOf(around)), kMarkWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(area).adjusted(kMarkWidth / 2.0, kMarkWidth / 2.0,
                                               -kMarkWidth / 2.0, -kMarkWidth / 2.0));
    }

private:
    QWidget* m_control;
    std::function<QRect()> m_area;
};

namespace {

// Makes the mark the first time the control takes the focus: most controls never do, and
// a window of many controls starts sooner without a mark for each.
class FocusWatch : public QObject
{
public:
    FocusWatch(QWidget* control, std::function<QRect()> area)
        : QObject(control), m_control(control), m_area(std::move(area))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control && event->type() == QEvent::FocusIn) {
            m_control->removeEventFilter(this);
            new FocusMark(m_control, std::move(m_area));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_control;
    std::function<QRect()> m_area;
};

} // namespace

QColor FocusFrameColor(const QColor& inside, const QColor& outside)
{
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    QColor mark = WithContrast(highlight, inside, kMarkContrast);
    if (ContrastRatio(mark, outside) < kMarkContrast) {
        mark = WithContrast(mark, outside, kMarkContrast);
    }
    if (ContrastRatio(mark, inside) >= kMarkContrast) {
        return mark;
    }
    // Made to stand against what lies around it, it no longer stands against the fill (a
    // light field on a mid-green bar, where lightening wins against the bar alone): the
    // highlight's hue toward black or white instead, whichever stands against both.
    const auto toward = [&](double lightness) {
        QColor c = highlight.toHsl();
        const float step = lightness > c.lightnessF() ? 0.02F : -0.02F;
        for (int i = 0; i < 50 && std::min(ContrastRatio(c, inside), ContrastRatio(c, outside)) <
                                      kMarkContrast;
             ++i) {
            const float l = std::clamp(c.lightnessF() + step, 0.0F, 1.0F);
            c = QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), l);
        }
        return c.toRgb();
    };
    const QColor darker = toward(0);
    const QColor lighter = toward(1);
    const auto weakest = [&](const QColor& c) {
        return std::min(ContrastRatio(c, inside), ContrastRatio(c, outside));
    };
    return weakest(darker) >= weakest(lighter) ? darker : lighter;
}

void ShowFocusFrame(QWidget* control, std::function<QRect()> area)
{
    new FocusWatch(control, std::move(area));
}

} // namespace vcl

#include "FocusFrame.moc"
