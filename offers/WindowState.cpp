#include "WindowState.h"

#include "CompareModel.h"
#include "LeaseOrBuyFigures.h"

#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace quorvex::offers {

namespace {

const QString kSelected = QStringLiteral("selected");
const QString kCompareSort = QStringLiteral("compare-sort");
const QString kDescending = QStringLiteral("compare-descending");
const QString kLeaseSide = QStringLiteral("lease-or-buy-lease");
const QString kLoanSide = QStringLiteral("lease-or-buy-loan");
const QString kBuyLeased = QStringLiteral("buy-the-leased-vehicle");

// Compare's columns by name, in CompareModel's order: a file keeps meaning what it said when
// columns are added.
const QStringList kColumns{QStringLiteral("dealer"),
                           QStringLiteral("kind"),
                           QStringLiteral("date"),
                           KeyText(keys::kTerm),
                           QStringLiteral("effective-monthly-cost"),
                           QStringLiteral("total-cost"),
                           QStringLiteral("left-at-end"),
                           KeyText(keys::kDueAtSigning),
                           QStringLiteral("monthly-payment"),
                           QStringLiteral("annual-rate"),
                           QStringLiteral("markup-cost"),
                           QStringLiteral("judged-monthly"),
                           QStringLiteral("cheapest")};
static_assert(CompareModel::ColumnCount == 13, "every column of Compare has its name here");

int OfferOf(const QJsonValue& value, int offers)
{
    const double number = value.toDouble(-1);
    if (!(number >= 0 && number < offers) || number != std::floor(number)) {
        return -1;
    }
    return static_cast<int>(number);
}

} // namespace

QJsonObject WindowStateJson(const WindowState& state, QJsonObject kept)
{
    for (const QString& key : {kSelected, kCompareSort, kDescending, kLeaseSide, kLoanSide}) {
        kept.remove(key);
    }
    if (state.selected >= 0) {
        kept.insert(kSelected, state.selected);
    }
    if (state.sortColumn >= 0 && state.sortColumn < kColumns.size()) {
        kept.insert(kCompareSort, kColumns.at(state.sortColumn));
        kept.insert(kDescending, state.sortOrder == Qt::DescendingOrder);
    }
    if (state.lease >= 0) {
        kept.insert(kLeaseSide, state.lease);
    }
    if (state.loan == kBuyLeasedVehicle) {
        kept.insert(kLoanSide, kBuyLeased);
    } else if (state.loan >= 0) {
        kept.insert(kLoanSide, state.loan);
    }
    return kept;
}

WindowState WindowStateOf(const QJsonObject& object, int offers)
{
    WindowState state;
    state.selected = OfferOf(object.value(kSelected), offers);
    state.sortColumn = static_cast<int>(kColumns.indexOf(object.value(kCompareSort).toString()));
    state.sortOrder = object.value(kDescending).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder;
    state.lease = OfferOf(object.value(kLeaseSide), offers);
    const QJsonValue loan = object.value(kLoanSide);
    state.loan = loan.toString() == kBuyLeased ? kBuyLeasedVehicle : OfferOf(loan, offers);
    return state;
}

} // namespace quorvex::offers
