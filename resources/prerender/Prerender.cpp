// Renders a picture ahead of time, with the code the program draws it with, so that starting
// the program copies its pixels instead of drawing the SVG.
// Usage: quorvex_prerender SVG OUTPUT_STEM VARIANT...
//   VARIANT "@2x" is the picture at two device pixels per pixel, "@16px" a 16 x 16 icon;
//   each is written to OUTPUT_STEM + VARIANT + ".argb" (vcl/Prerendered.h).

#include "vcl/FontMap.h"
#include "vcl/Picture.h"
#include "vcl/Prerendered.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>

namespace {

// The device size a variant asks for, or an empty size for a variant not understood.
QSize DeviceSize(const QString& variant, QSize pictureSize)
{
    static const QRegularExpression form(QStringLiteral("^@([1-9][0-9]*)(x|px)$"));
    const QRegularExpressionMatch match = form.match(variant);
    if (!match.hasMatch()) {
        return {};
    }
    const int n = match.captured(1).toInt();
    if (match.captured(2) == QStringLiteral("px")) {
        return {n, n};
    }
    return pictureSize * n;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        err << "usage: quorvex_prerender SVG OUTPUT_STEM VARIANT...\n";
        return 2;
    }
    // Text in a picture finds its fonts as it does in the program.
    vcl::InstallFontSubstitutions();
    const QString& svg = args.at(1);
    const QString& stem = args.at(2);
    const QSize pictureSize = QSvgRenderer(svg).viewBox().size();
    if (pictureSize.isEmpty()) {
        err << "quorvex_prerender: cannot read " << svg << '\n';
        return 1;
    }
    for (const QString& variant : args.mid(3)) {
        const QSize device = DeviceSize(variant, pictureSize);
        if (device.isEmpty()) {
            err << "quorvex_prerender: unknown variant " << variant << '\n';
            return 2;
        }
        const QString out = stem + variant + QStringLiteral(".argb");
        const QByteArray bytes = vcl::EncodePrerendered(vcl::RenderSvg(svg, device));
        QFile file(out);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size()) {
            err << "quorvex_prerender: cannot write " << out << '\n';
            return 1;
        }
    }
    return 0;
}
