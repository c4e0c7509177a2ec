#pragma once
// The right-aligned numeric entry field. It keeps its number (Value) apart from the text it
// shows, shows the number through its display mask, lets through only keystrokes that can
// belong to a number, changes colour while it has the focus, empties itself on entry when
// it holds zero, reads its text back when the focus leaves it, and turns Enter into Tab.
// The keypad's decimal key types the decimal separator of the user's settings.

#include "vcl/TCustomEdit.h"

#include <QString>

#include <cstdint>

class TKvAlignNumEdit : public vcl::TCustomEdit
{
    Q_OBJECT
public:
    explicit TKvAlignNumEdit(QWidget* owner = nullptr);
    ~TKvAlignNumEdit() override;

    double Value() const { return FValue; }
    void setValue(double value);
    // The value with its fraction dropped towards zero, held within the 32-bit range.
    std::int32_t ValueAsInt() const;
    void setValueAsInt(std::int32_t value);

    QString Mask() const { return FMask; }
    // Stores the mask only: the text is formatted again at the next write, entry or exit.
    void setMask(const QString& mask) { FMask = mask; }

    vcl::TColor NormalColor() const { return FNormalColor; }
    void setNormalColor(vcl::TColor color);
    vcl::TColor FocusedColor() const { return FFocusedColor; }
    void setFocusedColor(vcl::TColor color);

protected:
    Qt::Alignment CreateAlignment() const override;
    void DoEnter() override;
    void DoExit() override;
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(const QString& character) override;
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons held) override;
    // The keypad's decimal key types the user's decimal separator, as spreadsheets do; the
    // main keyboard's keys go through the key filter as they are.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetFocused(bool focused);
    QString Formatted() const;

    QString FMask;
    double FValue = 0;
    bool FFocused = false;
    vcl::TColor FNormalColor = vcl::clWindow;
    vcl::TColor FFocusedColor = vcl::clInfoBk;
};
