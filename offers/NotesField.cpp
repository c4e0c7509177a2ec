/*
 * Shows a note whole and editable up to a length limit, or cut and read-only beyond it, with the
 * tooltip and the accessible description saying so.
 */
#include "NotesField.h"

#include <QSignalBlocker>

namespace quorvex::offers {

NotesField::NotesField(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // A long word breaks rather than running past the field's edge.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void NotesField::showNote(const QString& note)
{
    const bool whole = note.size() <= kLongestShown;
    // A cut note is compared by its full text, since the field holds only its start. Returning
    // early keeps the cursor and the field's own undo history, which setPlainText would reset.
    if (whole ? (m_cutFrom.isNull() && toPlainText() == note) : note == m_cutFrom) {
        return;
    }
    // Without the block, a listener on textChanged would receive the cut text as if the user had
    // typed it.
    const QSignalBlocker block(this);
    m_cutFrom = whole ? QString() : note;
    setReadOnly(!whole);
    setPlainText(whole ? note : note.left(kLongestShown) + u'…');
    const QString notice =
        whole ? QString()
              : tr("This note is %L1 characters long: the first %L2 are shown, read-only, and "
                   "the whole note is kept.")
                    .arg(note.size())
                    .arg(kLongestShown);
    setToolTip(notice);
    setAccessibleDescription(notice);
}

} // namespace quorvex::offers
