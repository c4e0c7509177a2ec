#pragma once
// Says something to the user's screen reader without moving the focus: what a page change
// or a calculation brought, the way a desktop notification is spoken. The announcer is an
// invisible one-pixel control of the kind notification; each announcement gives it the
// text as its name and shows it anew, which screen readers speak as it appears.

#include <QWidget>

namespace vcl {

class TAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& text);
};

} // namespace vcl
