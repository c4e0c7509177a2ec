// Quorvex Offers: --help and --version answer before any window system is needed; a file
// named on the command line opens in the window.

#include "MainWindow.h"
#include "Translations.h"
#include "display/DisplayGuard.h"
#include "quorvex/Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kUsage[] =
    "Usage: quorvex-offers [FILE]\n"
    "Collect dealers' lease and loan offers, check each one and compare them.\n"
    "\n"
    "  FILE           an offer book (.quorvex) to open\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are accepted too. See quorvex-offers(1).\n";

} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("quorvex-offers %s\n", quorvex::kVersion);
            return 0;
        }
    }
    quorvex::display::DisplayGuard displayGuard(argv[0]);
    QApplication app(argc, argv);
    displayGuard.Release();
    QApplication::setOrganizationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationName(QStringLiteral("Quorvex Offers"));
    QApplication::setApplicationVersion(QString::fromLatin1(quorvex::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.quorvex.offers"));
    quorvex::offers::InstallTranslations(app, QLocale());
    // The prerendered sizes: drawing the SVG for the window manager cost a tenth of the start.
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/offers-icons/%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    // What Qt left: the program's name and at most one file.
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("offer book to open"));
    if (!parser.parse(QApplication::arguments()) || parser.positionalArguments().size() > 1) {
        std::fputs(parser.errorText().isEmpty() ? "quorvex-offers: at most one file\n"
                                                : qPrintable(QStringLiteral("quorvex-offers: ") +
                                                             parser.errorText() + u'\n'),
                   stderr);
        std::fputs(kUsage, stderr);
        return 2;
    }

    quorvex::offers::MainWindow window;
    // Filled while hidden: the offer's form is laid out once, for the first frame, rather than
    // again for every field added to a window on screen.
    if (!parser.positionalArguments().isEmpty()) {
        window.openFile(parser.positionalArguments().front());
    }
    window.show();
    return QApplication::exec();
}
