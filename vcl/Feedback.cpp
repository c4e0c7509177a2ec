#include "Feedback.h"

#include "TApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vcl {
namespace {

class PostedKeyEvent : public QKeyEvent
{
public:
    using QKeyEvent::QKeyEvent;
};

} // namespace

void MessageBeep()
{
    if (const TApplication* app = Application(); app && app->beepObserver()) {
        app->beepObserver()();
    }
    QApplication::beep();
}

void PostKeyDown(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString text = key == Qt::Key_Tab ? QStringLiteral("\t") : QString();
    QCoreApplication::postEvent(target, new PostedKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

bool IsPostedKey(const QEvent* event)
{
    return dynamic_cast<const PostedKeyEvent*>(event) != nullptr;
}

} // namespace vcl
