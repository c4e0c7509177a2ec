#include "FontMap.h"

#include <QFont>
#include <QStringList>

namespace vcl {

void InstallFontSubstitutions()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Calligraphic"),
                               {QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"),
                                QStringLiteral("URW Chancery L")});
}

QStringList FaceFamilies(const QString& face)
{
    QStringList families = QFont::substitutes(face);
    if (families.isEmpty()) {
        families.append(face);
    }
    return families;
}

} // namespace vcl
