#pragma once
// Text in a box too narrow for it is never cut silently, where a cut number could read as
// another (a lost minus sign, a lost leading digit): it is drawn in a smaller font, down to
// three quarters of its size, and beyond that shortened in the middle with an ellipsis, so
// that both ends stay in sight.

#include <QFont>
#include <QString>

class QPainter;
class QRect;

namespace vcl {

struct FittedText
{
    QFont font; // the font to draw with
    QFont own;  // the text's own font, whose baseline the drawn text keeps
    QString text;
    bool whole = true; // the text fits at its own size and is drawn unchanged
};

// How text is drawn in a box `width` pixels wide.
FittedText FitText(const QFont& font, const QString& text, int width);

// Draws fitted text into box, with the painter's pen, on the baseline the text would have
// at its own size.
void DrawFittedText(QPainter& painter, const QRect& box, const FittedText& fitted,
                    Qt::Alignment alignment);

} // namespace vcl
