#pragma once
// Feedback and posted keys for input controls.

#include <Qt>

class QEvent;
class QWidget;

namespace vcl {

// The standard beep of a rejected keystroke.
void MessageBeep();

// Posts a key press to a control: it is handled after the events already queued, exactly
// like that key pressed at that moment.
void PostKeyDown(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers);
// Whether the event is a key posted by PostKeyDown rather than one the user pressed.
bool IsPostedKey(const QEvent* event);

} // namespace vcl
