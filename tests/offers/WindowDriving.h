#pragma once
// Driving the offer window as a user does, for its tests: typing over a field, picking an
// item by keys, waiting for the window to be the active one, reading a figure shown, and
// running quorvex-cli beside it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class QAbstractItemView;
class QComboBox;
class QTableWidget;
class QTemporaryDir;
class QWidget;

namespace quorvex::offers::test {

// Settings kept in the folder for this run only, under the test's own application name, so
// that no test reads another's or the user's.
void UseOwnSettings(const QTemporaryDir& dir, const QString& applicationName);

// Makes the window the active one and waits until it is, as a desktop does when it is shown
// or a dialog over it has closed.
void Activate(QWidget* window);
void ShowActive(QWidget* window);

// Clicks into the line edit named key within the widget, selects what it holds and types
// text over it (an empty text deletes it); scrolled to first, as a user scrolls to a field
// below the fold.
void TypeOver(QWidget* within, const QString& key, const QString& text);

// Clicks the first cell of the view's row.
void ClickRow(QAbstractItemView* view, int row);

// Moves the combo box to the item at index by Down and Up, from the focus Tab gives it.
void ChooseByKeys(QComboBox* combo, int index);

// The text a figures table shows for the figure key (its value cell's Qt::UserRole), empty
// when it does not show it.
QString FigureText(const QTableWidget* table, const QString& key);

// An amount in cents as the window shows it in C conventions: "1,234.50".
QString Cents(std::int64_t cents);

struct ProgramRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The program run with args and input on its standard input, waited for up to a minute.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QByteArray& input = {});

} // namespace quorvex::offers::test
