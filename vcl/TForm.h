#pragma once
// A top-level window built from a stored layout. It lays out its aligned children and moves
// the keyboard focus along the controls' keyboard order, parent by parent.

#include "TControl.h"

#include <QWidget>

namespace vcl {

class TForm : public QWidget, public TControl
{
    Q_OBJECT
public:
    using TControl::setTabOrder;
    explicit TForm(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // The fixed client size: the window cannot be resized, by its border or by maximising.
    void setClientSize(int width, int height);

    // The control after (or before) `from` in the window's keyboard order that Tab may stop
    // at, wrapping round; nullptr when there is none. Enter acting as Tab passes over the
    // controls that Enter would open (links), so that Enter in a field never lands on one.
    TControl* FindNextControl(QWidget* from, bool forward, bool byEnter = false) const;
    // Moves the focus as Tab (forward) or Shift+Tab does.
    void SelectNext(bool forward, bool byEnter = false);

    QRect ClientRect() const override;

Q_SIGNALS:
    void Show();

protected:
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepOnScreen();
    void prepareHiddenControls();

    bool m_shown = false;
    bool m_prepareQueued = false;
};

} // namespace vcl
