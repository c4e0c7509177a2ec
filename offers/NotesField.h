#pragma once
// An offer's notes. A note is laid out as one paragraph per line, and Qt lays out a whole
// paragraph at once, in time that grows with the square of its length when it has nowhere to
// break: so a note longer than any typed by hand is shown cut and read-only, said so, and kept
// whole in the book.

#include <QPlainTextEdit>

namespace quorvex::offers {

class NotesField : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The most characters shown; the length Qt's own line edits hold.
    static constexpr qsizetype kLongestShown = 32767;

    explicit NotesField(QWidget* parent = nullptr);

    // Shows the note without emitting textChanged; the text being typed stays as it is.
    void showNote(const QString& note);

private:
    // The note shown cut; empty while the note is shown whole.
    QString m_cutFrom;
};

} // namespace quorvex::offers
