#include "TForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace vcl {
namespace {

void collectTabOrder(const QWidget* parent, QList<TControl*>& out)
{
    for (TControl* control : TControl::TabList(parent)) {
        out.append(control);
        collectTabOrder(control->Widget(), out);
    }
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent), TControl(this, true)
{
    setFocusPolicy(Qt::NoFocus);
}

void TForm::setClientSize(int width, int height)
{
    setFixedSize(width, height);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

TControl* TForm::FindNextControl(QWidget* from, bool forward, bool byEnter) const
{
    QList<TControl*> order;
    collectTabOrder(this, order);
    if (order.isEmpty()) {
        return nullptr;
    }
    // The focus may sit in a part of a control (a page control's tab row, a memo's viewport).
    qsizetype start = -1;
    for (QWidget* w = from; w != nullptr && w != this && start < 0; w = w->parentWidget()) {
        if (TControl* control = Of(w)) {
            start = order.indexOf(control);
        }
    }
    const qsizetype n = order.size();
    if (start < 0) {
        start = forward ? n - 1 : 0;
    }
    for (qsizetype step = 1; step <= n; ++step) {
        const qsizetype i = ((start + (forward ? step : -step)) % n + n) % n;
        if (order[i]->CanTabFocus() && !(byEnter && order[i]->SkippedByEnter())) {
            return order[i];
        }
    }
    return nullptr;
}

void TForm::SelectNext(bool forward, bool byEnter)
{
    if (TControl* next = FindNextControl(QApplication::focusWidget(), forward, byEnter)) {
        next->Widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

bool TForm::focusNextPrevChild(bool next)
{
    SelectNext(next);
    return true;
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window of fixed size is never maximised, whatever the desktop offers.
    constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && minimumSize() == maximumSize() &&
        (windowState() & enlarged)) {
        setWindowState(windowState() & ~enlarged);
    }
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Realign();
    if (!m_shown && !event->spontaneous()) {
        m_shown = true;
        keepOnScreen();
        Q_EMIT Show();
    }
}

void TForm::keepOnScreen()
{
    // A window of fixed size cannot be made smaller: on a small screen, or at a large scale,
    // the designed place would leave part of it (its buttons, its results) out of reach.
    // Move it up and left just as far as it needs, never past the screen's top-left corner.
    const QScreen* screen = isWindow() ? this->screen() : nullptr;
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    // Until the window is on screen its position is that of its frame, as move() gave it.
    const QRect frame(pos(), frameGeometry().size());
    const QPoint to(
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
        std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) {
        move(to);
    }
}

QRect TForm::ClientRect() const
{
    // A window of fixed size lays out at that size, whatever size it was given.
    return minimumSize() == maximumSize() ? QRect(QPoint(), minimumSize()) : rect();
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Realign();
    // Without a window manager, or under one that ignores size hints, an outside request
    // can still change the window's size: ask for the fixed size back.
    if (isWindow() && minimumSize() == maximumSize() && size() != minimumSize()) {
        QTimer::singleShot(0, this, [this] {
            if (minimumSize() == maximumSize() && size() != minimumSize()) {
                resize(minimumSize());
            }
        });
    }
}

void TForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color(), palette()));
    if (!m_prepareQueued) {
        // Once the first frame is out, what the pages not yet shown need is made ready,
        // so that showing one later costs no more than showing it again.
        m_prepareQueued = true;
        QTimer::singleShot(0, this, &TForm::prepareHiddenControls);
    }
}

void TForm::prepareHiddenControls()
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (TControl* control = Of(widget)) {
            control->Prepare();
        }
        // Loads the control's font.
        static_cast<void>(QFontMetrics(widget->font()).height());
    }
}

} // namespace vcl
