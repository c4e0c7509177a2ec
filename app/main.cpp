// Quorvex: a lease and loan calculator for people about to lease or buy a vehicle.

#include "CommandLine.h"
#include "display/DisplayGuard.h"
#include "quorvex/Version.h"
#include "ui/QuorvexMainUnit.h"
#include "vcl/FontConfigLoad.h"
#include "vcl/TApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationVersion(QString::fromLatin1(quorvex::kVersion));
    QApplication::setOrganizationName(QStringLiteral("Quorvex"));
    QApplication::setDesktopFileName(QStringLiteral("org.quorvex.Quorvex"));
    if (const auto exitCode = quorvex::app::AnswerCommandLine(argc, argv)) {
        return *exitCode;
    }
    vcl::FontConfigLoad fontConfig;
    quorvex::display::DisplayGuard displayGuard(argv[0]);
    QApplication qtApp(argc, argv);
    displayGuard.Release();

    vcl::TApplication application;
    application.Initialize();
    application.setTitle(QStringLiteral("Quorvex"));
    fontConfig.Wait();
    application.CreateForm(Form1);
    return application.Run();
}
