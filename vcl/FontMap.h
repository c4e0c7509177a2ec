#pragma once
// The faces the program's layout names, mapped to installed metric-compatible faces.

namespace vcl {

// "MS Sans Serif" and "Arial" become Liberation Sans, "Calligraphic" a calligraphic face.
void InstallFontSubstitutions();

} // namespace vcl
