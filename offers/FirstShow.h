#pragma once
// Work that a page needs only once it is seen, such as filling a table whose columns size to
// their contents: done as the widget is first shown, so that the window's start and a book
// opened while the page is hidden pay nothing for it.

#include <functional>

class QWidget;

namespace quorvex::offers {

// Runs `run` once, just before `widget` is first shown.
void OnFirstShow(QWidget* widget, std::function<void()> run);

} // namespace quorvex::offers
