#pragma once
// Modal message boxes with a single OK button.

#include <QString>

namespace vcl {

enum TMsgDlgType
{
    mtWarning,
    mtError,
    mtInformation
};

// The message dialog: the kind gives the caption ("Warning", "Error") and the icon; the box
// is centred on the screen. Lines separated by a carriage return alone are separate lines.
void MessageDlg(const QString& text, TMsgDlgType type);

// The box of the general report of errors: error icon, the given title, one OK button.
void ShowErrorBox(const QString& title, const QString& text);

// Carriage returns that stand alone become line breaks.
QString DialogLines(const QString& text);

} // namespace vcl
