#pragma once
// The main window as the window tests start from, and the steps they share on it.

#include "TestSupport.h"

#include "ui/QuorvexMainUnit.h"

#include <QObject>

#include <memory>

namespace quorvex::test {

// A new main window, shown; false where the desktop never makes it active.
[[nodiscard]] bool OpenWindow(std::unique_ptr<TForm1>& form);

// Every value row of the results panel holds a value as wide as the results show.
void FillResultRows(TForm1& form);

// Before each test the window is open and active, and from then on every message box and
// beep is recorded; after it, both are gone.
class WindowTest : public QObject
{
    Q_OBJECT

protected:
    // Opens the window, then starts recording; false where the window never became active.
    [[nodiscard]] bool open();
    // Once a message box has closed, the desktop activates the window again.
    [[nodiscard]] bool settle() const;
    [[nodiscard]] bool clickNext() const;

    std::unique_ptr<TForm1> form;
    std::unique_ptr<UserWatch> watch;

protected Q_SLOTS:
    void init();
    void cleanup();
};

} // namespace quorvex::test
