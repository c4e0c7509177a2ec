#include "LinkWindowTest.h"

#include <QDesktopServices>
#include <QStringLiteral>

namespace quorvex::test {

void LinkWindowTest::init()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &links, "open");
    QVERIFY(open());
}

void LinkWindowTest::cleanup()
{
    WindowTest::cleanup();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    links.opened.clear();
}

} // namespace quorvex::test
