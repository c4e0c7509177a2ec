#include "Announcer.h"

namespace vcl {

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    // Hidden first: a screen reader speaks a notification when it becomes visible.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace vcl
