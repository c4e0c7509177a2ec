#pragma once
// A scrolling text shows whole lines only: a line cut by the top or the bottom edge of the
// text's view is covered in the view's own colour until scrolling brings it in whole. The
// view keeps its size, so no line moves, the scroll range stays as it is and every line can
// still be scrolled into full view (at the end of its range the last line is whole).

class QAbstractScrollArea;

namespace vcl {

// For a QPlainTextEdit or QTextEdit.
void ShowWholeLines(QAbstractScrollArea* text);

} // namespace vcl
