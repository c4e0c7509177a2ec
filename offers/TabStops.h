#pragma once
// Keys that reach what the window shows: a table is a Tab stop only while it holds rows, a
// date field is one Tab stop (its sections by the arrow keys), and a page shown by its key
// takes the focus at its first field.

#include <QDateEdit>

class QAbstractItemView;
class QWidget;

namespace quorvex::offers {

// The view keeps its focus policy while its model (the one it has now, for good) has rows and
// takes none while it is empty, so that Tab never lands where nothing can be seen.
void TabStopWhileFilled(QAbstractItemView* view);

// The first widget Tab reaches inside the page; the page itself when it holds none.
QWidget* FirstTabStop(QWidget* page);

// Moves a widget made late, with everything inside it, to just after `before` in the focus
// chain: where it would be had it been made then.
void PlaceInFocusChain(QWidget* before, QWidget* made);

// A date edit that Tab leaves at once, where Qt's moves from section to section first, and
// that takes a date typed with its separators ("2024-05-02") as it takes one without.
class DateField : public QDateEdit
{
    Q_OBJECT

public:
    using QDateEdit::QDateEdit;

protected:
    bool event(QEvent* event) override;

private:
    // The last key typed filled its section and the field stepped on by itself.
    bool m_steppedOn = false;
};

} // namespace quorvex::offers
