#pragma once
// What every control of the component layer shares: its Tag, its alignment within the
// parent, its place in the parent's keyboard order, its colour and its font settings.
// Each control class derives from a Qt widget and from TControl.

#include "TColor.h"

#include <QFlags>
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
    // What a control may put off until it is first shown. While the window is built, most
    // controls sit on pages not shown yet, and their fonts, texts, sizes and colours arrive in
    // steps: doing the work of every step at once would load fonts, lay out text and work out
    // colours that nobody sees.
    enum class Part : unsigned
    {
        Font = 1,   // giving the font to the laid-out text
        Lines = 2,  // laying out the text itself
        Size = 4,   // sizing to the font and text
        Colors = 8, // putting the colours into the palette
    };
    Q_DECLARE_FLAGS(Parts, Part)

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
    // Does now what was put off until first shown; from then on nothing is put off. Each
    // control calls it when shown, and the window asks it of the controls not yet shown once
    // its first frame is out, so that showing a page later costs no more than showing it again.
    void Prepare();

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
    // Not answering it saves 0.5 M instructions before the first frame (callgrind).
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

    // The parts this control puts off until first shown; none unless it says so. Controls
    // that hold others (panels, pages) put nothing off: doing it later would walk their
    // children. Beside each part a control notes what putting it off saves, counted with
    // bench/startup/instructions.sh against that part alone done at once.
    void setPutOffUntilShown(Parts parts) { m_putOff = parts; }
    // Whether `part` is to wait now: the control puts it off and has not been shown or
    // prepared. The part is then owed, and Prepare() does it.
    bool PutOffUntilShown(Part part);
    // Does the owed parts but the colours, which Prepare() puts in last (a text's colour may
    // depend on what lies under the control once it has its size).
    virtual void DoPutOff(Parts owed);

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
    bool m_settingPalette = false;
    Parts m_putOff; // what still waits for the first show: nothing once prepared
    Parts m_owed;   // what was put off and is still to be done

    void setOwnPalette(const QPalette& palette);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TControl::Parts)

} // namespace vcl
