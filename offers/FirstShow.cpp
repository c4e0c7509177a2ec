/*
 * Runs a callback once, when a widget is first shown: at once if it is visible already, else
 * through an event filter that the widget owns and that takes itself off after its single use.
 */
#include "FirstShow.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace quorvex::offers {

namespace {

class FirstShowFilter : public QObject
{
public:
    FirstShowFilter(QWidget* widget, std::function<void()> run)
        : QObject(widget), m_run(std::move(run))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_run) {
            // Taken first: what it runs may show the widget again.
            const std::function<void()> run = std::exchange(m_run, nullptr);
            watched->removeEventFilter(this);
            run();
            // Deleted later, not here, because this function is still running on the object.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_run;
};

} // namespace

void OnFirstShow(QWidget* widget, std::function<void()> run)
{
    if (widget->isVisible()) {
        run();
        return;
    }
    widget->installEventFilter(new FirstShowFilter(widget, std::move(run)));
}

} // namespace quorvex::offers
