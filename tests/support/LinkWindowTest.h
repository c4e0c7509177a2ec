#pragma once
// The window tests of the links: every link the desktop is asked to open is kept, none
// reaches a browser or a mail program.

#include "WindowTest.h"

#include <QList>
#include <QObject>
#include <QUrl>

namespace quorvex::test {

// Stands in for the browser and the mail program.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

// Before each test the links go to `links` and the window is open, as WindowTest opens it;
// after it, the desktop's own handlers are back and nothing is kept.
class LinkWindowTest : public WindowTest
{
    Q_OBJECT

protected:
    LinkRecorder links;

protected Q_SLOTS:
    void init();
    void cleanup();
};

} // namespace quorvex::test
