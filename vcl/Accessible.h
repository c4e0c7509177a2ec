#pragma once
// What screen readers are told about the component layer's own controls: labels are static
// text named by their caption, or links that can be pressed; a label that another label
// names (its buddy) is a value read with that caption; pictures are graphics described by
// their accessible name; decorative controls (shapes, the copies of an embossed title) are
// left out of the tree.

class QWidget;

namespace vcl {

// Leaves the control out of the accessibility tree: it only decorates.
void SetDecorative(QWidget* widget);
bool IsDecorative(const QWidget* widget);

// Makes the component layer's accessible interfaces known. Install once.
void InstallAccessibility();

} // namespace vcl
