#pragma once
// What the window shows of a book and is kept in its file beside the offers (the "window"
// object; see the manual page, FILE FORMAT): the offer selected, Compare's sort, and the two
// sides Lease or Buy sets against each other. Offers are counted from 0 in the list's order.

#include <QJsonObject>
#include <QString>

namespace quorvex::offers {

inline const QString kWindowStateKey = QStringLiteral("window");

struct WindowState
{
    int selected = -1;
    int sortColumn = -1; // a CompareModel column; -1 for the first window's sort
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    int lease = -1;
    int loan = -1; // an offer, or kBuyLeasedVehicle

    bool operator==(const WindowState&) const = default;
};

// Written over `kept`, so that keys a later version adds stay.
QJsonObject WindowStateJson(const WindowState& state, QJsonObject kept);
// Whatever does not fit a book of `offers` offers is left out, so that a hand-edited or
// stale object opens the book as if it were not there.
WindowState WindowStateOf(const QJsonObject& object, int offers);

} // namespace quorvex::offers
