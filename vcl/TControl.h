#pragma once
// What every control of the component layer shares: its Tag, its alignment within the
// parent, its place in the parent's keyboard order, its colour and its font settings.
// Each control class derives from a Qt widget and from TControl.

#include "TColor.h"

#include <QRect>
#include <QString>

class QWidget;

namespace vcl {

enum TAlign
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient
};

enum TFontStyle : unsigned
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8
};

class TControl
{
public:
    explicit TControl(QWidget* self, bool windowed);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* Widget() const { return m_self; }

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    TAlign Align() const { return m_align; }
    void setAlign(TAlign align);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);

    // Windowed controls (panels, pages, edits, buttons, memos) have a place in their parent's
    // keyboard order; labels, shapes and images do not, unless they are tab stops (links).
    bool IsWindowed() const { return m_windowed; }
    // The place in the parent's keyboard order. A new control comes last; giving it place n
    // moves the controls from place n onwards one place back.
    int TabOrder() const;
    void setTabOrder(int order);
    bool TabStop() const;
    void setTabStop(bool stop);
    // Whether Tab may stop here now: a tab stop, shown and enabled.
    virtual bool CanTabFocus() const;
    // Whether Enter leaving a field (Enter acting as Tab) passes over this control.
    virtual bool SkippedByEnter() const { return false; }
    // Does now what the control would do when first shown (a label or a field sizes itself
    // to its font then); the window asks this of the controls not yet shown once its first
    // frame is out.
    virtual void Prepare() {}

    TColor Color() const;
    void setColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool parentColor);

    void setFontName(const QString& name);
    void setFontHeight(int pixels); // character height in pixels
    void setFontSize(int points);
    void setFontStyle(unsigned styles); // TFontStyle flags
    void setFontColor(TColor color);
    // The colour given to the font, clWindowText when none was.
    TColor FontColor() const { return m_fontColor; }
    // Paints the control's colours again from the current palette: they follow it.
    void ThemeChanged();
    // Whether the control is putting its own colours into its palette just now: the palette
    // change that comes back from that needs no answer.
    bool SettingPalette() const { return m_settingPalette; }

    // The area that aligned children share out.
    virtual QRect ClientRect() const;
    // Lays out the aligned children within ClientRect().
    void Realign();

    // The keyboard order of a parent's windowed children.
    static QList<TControl*> TabList(const QWidget* parent);
    static TControl* Of(QWidget* widget);
    // The first control in parent's keyboard order (searching depth first) that Tab may stop at.
    static TControl* FirstTabStop(const QWidget* parent);

protected:
    virtual void ColorChanged();
    // For controls whose colour is the background of their text area (edits, memos).
    void ApplyColorToBase();
    void ApplyFontColor();
    // A control that holds no others (a label, an edit) may put its colours into its palette
    // only when first shown or prepared: while the window is built, most controls are on
    // pages not shown, and each palette set costs a change event and a contrast check.
    // Such a control calls PrepareColors() when shown and from Prepare().
    void setColorsWaitForShow(bool wait) { m_colorsWaitForShow = wait; }
    void PrepareColors();

private:
    void realignParent();
    bool inKeyboardOrder() const { return m_windowed || m_tabStop; }

    QWidget* m_self;
    bool m_windowed;
    int m_tag = 0;
    TAlign m_align = alNone;
    int m_tabOrder = -1; // -1: not placed yet, comes after the placed ones in creation order
    TColor m_color = clBtnFace;
    bool m_parentColor = false;
    bool m_tabStop = false;
    bool m_hasFontColor = false;
    TColor m_fontColor = clWindowText;
    bool m_colorsWaitForShow = false;
    bool m_colorsReady = false;
    bool m_colorsPending = false;
    bool m_settingPalette = false;

    // True when the colours are put off (and marked as owed) instead of set now.
    bool colorsWait();
    void setOwnPalette(const QPalette& palette);
};

} // namespace vcl
