#include "Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace vcl {

void ShellOpen(const QString& link)
{
    // The link is handed over as a URL, never as a command line.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

} // namespace vcl
