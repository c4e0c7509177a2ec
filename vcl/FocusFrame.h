#pragma once
// A plain focus mark for controls whose own mark is too faint to find (a tint of the tab, a
// one-pixel caret in read-only text): while the control holds the focus, a two-pixel frame
// is drawn over it in the palette's highlight colour, made to stand well over 3:1 against the
// control's fill inside and what lies around it outside. Nothing under it moves: the frame
// is drawn on top, so the text keeps its place and its scroll range.

#include <functional>

class QColor;
class QRect;
class QWidget;

namespace vcl {

// Draws the mark round `area` (the whole control when not given), in the control's
// coordinates.
void ShowFocusFrame(QWidget* control, std::function<QRect()> area = {});

// The colour of the mark on a control: the highlight colour, standing out against both.
QColor FocusFrameColor(const QColor& inside, const QColor& outside);

} // namespace vcl
