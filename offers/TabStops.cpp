#include "TabStops.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QKeyEvent>

namespace quorvex::offers {

void TabStopWhileFilled(QAbstractItemView* view)
{
    const Qt::FocusPolicy filled = view->focusPolicy();
    // As a plain widget and its model: a table widget's model empties itself while the view
    // is already half destroyed.
    QWidget* widget = view;
    const QAbstractItemModel* model = view->model();
    const auto update = [widget, model, filled] {
        widget->setFocusPolicy(model->rowCount() > 0 ? filled : Qt::NoFocus);
    };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, update);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, update);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, update);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, update);
    update();
}

QWidget* FirstTabStop(QWidget* page)
{
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) {
            continue;
        }
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(page) && w->isEnabled() &&
            w->focusProxy() == nullptr) {
            return w;
        }
    }
    return page;
}

void PlaceInFocusChain(QWidget* before, QWidget* made)
{
    QList<QWidget*> moved{made};
    for (QWidget* w = made->nextInFocusChain(); w != made; w = w->nextInFocusChain()) {
        if (made->isAncestorOf(w)) {
            moved.push_back(w);
        }
    }
    // Qt orders only widgets that take focus, and one at a time: each pair takes it for the
    // moment.
    QWidget* previous = before;
    for (QWidget* w : moved) {
        const Qt::FocusPolicy previousPolicy = previous->focusPolicy();
        const Qt::FocusPolicy policy = w->focusPolicy();
        previous->setFocusPolicy(Qt::TabFocus);
        w->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, w);
        previous->setFocusPolicy(previousPolicy);
        w->setFocusPolicy(policy);
        previous = w;
    }
}

bool DateField::event(QEvent* event)
{
    // Tab and Shift+Tab go past QDateTimeEdit's section stepping to the window's chain; the
    // field still steps on by itself once a section is typed whole.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool next =
                key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) == 0;
            // NOLINTNEXTLINE(bugprone-parent-virtual-call)
            QWidget::focusNextPrevChild(next);
            return true;
        }
        // The separator after a whole section would step past the next one too.
        const QString text = key->text();
        if (m_steppedOn && text.size() == 1 && !text.front().isLetterOrNumber() &&
            !text.front().isSpace()) {
            m_steppedOn = false;
            return true;
        }
        const Section before = currentSection();
        const bool handled = QDateEdit::event(event);
        m_steppedOn = !text.isEmpty() && text.front().isDigit() && currentSection() != before;
        return handled;
    }
    return QDateEdit::event(event);
}

} // namespace quorvex::offers
