#pragma once
// Text fields keep an undo of their own; in the offer window Undo and Redo are the book's,
// so that one stack holds every edit whichever field has the focus.

class QWidget;

namespace quorvex::offers {

// Lets the window's Undo and Redo shortcuts through the widget.
void InstallWindowUndoKeys(QWidget* widget);

} // namespace quorvex::offers
