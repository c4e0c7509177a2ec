#pragma once
// The faces the program's layout names, mapped to installed metric-compatible faces.

#include <QStringList>

namespace vcl {

// "MS Sans Serif" and "Arial" become Liberation Sans, "Calligraphic" a calligraphic face.
void InstallFontSubstitutions();

// The families a control asks for when the layout names `face`: its substitutes, in order,
// or the face itself when it has none. Faces that stand for the same installed face thus
// ask for the same families and share one loaded font.
QStringList FaceFamilies(const QString& face);

} // namespace vcl
