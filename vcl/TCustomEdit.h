#pragma once
// The single-line edit control that input fields derive from. It turns the widget's focus,
// key and mouse events into the steps a field overrides: focus entered, focus left, key
// down, character typed and mouse down, each run through the application's guard so that
// an error ends the step and is reported. Focus moving to another window (or a menu) is
// not a change of the window's focused control and runs no step.

#include "FitText.h"
#include "TControl.h"

#include <QLineEdit>

namespace vcl {

class TCustomEdit : public QLineEdit, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TCustomEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SelectAll() { selectAll(); }
    // Where the selection starts, or the caret when nothing is selected.
    int SelStart() const;

    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // How the text is drawn: without the focus, a text too wide for the box is shrunk or
    // shortened visibly, never cut at one end; the tooltip then holds the whole text. With
    // the focus it scrolls as usual while the user edits it.
    FittedText Shown() const;

    // Whether the control is the focused control of its window, as the steps see it.
    bool IsEntered() const { return m_entered; }

Q_SIGNALS:
    void Enter();
    void Exit();

protected:
    // The alignment the control's window is created with.
    virtual Qt::Alignment CreateAlignment() const { return Qt::AlignLeft; }
    // Focus entered; the base selects all unless the focus came by a mouse click.
    virtual void DoEnter();
    // Focus left.
    virtual void DoExit();
    // A key going down, before any character it produces.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    // A character typed; throw quorvex::EAbort to discard it.
    virtual void KeyPress(const QString& character);
    // A mouse button pressed, after the edit control has placed its caret.
    virtual void MouseDown(Qt::MouseButton button, Qt::MouseButtons held);

    // Whether the focus arrived by a press of the left button.
    bool EnteredByMouse() const { return m_enteredByMouse; }

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void ColorChanged() override;
    void DoPutOff(Parts owed) override;

private:
    void adjustHeight();
    // Where the edit control draws its text.
    QRect textBox() const;

    bool m_autoSelect = true;
    bool m_autoSize = true;
    bool m_entered = false;
    bool m_enteredByMouse = false;
};

} // namespace vcl
