#include "ScheduleModel.h"

#include "core/Cents.h"

namespace quorvex::offers {

void ScheduleModel::setSchedule(const std::optional<LoanSchedule>& schedule,
                                const NumSeparators& seps)
{
    beginResetModel();
    m_schedule = schedule;
    m_seps = seps;
    endResetModel();
}

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_schedule ? 0 : static_cast<int>(m_schedule->rows.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_schedule) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    const LoanScheduleRow& r = m_schedule->rows.at(static_cast<std::size_t>(index.row()));
    const auto money = [this](std::int64_t cents) {
        return QString::fromStdString(FormatCents(cents, m_seps));
    };
    switch (index.column()) {
    case 0:
        return r.month;
    case 1:
        return money(r.payment);
    case 2:
        return money(r.interest);
    case 3:
        return money(r.principal);
    case 4:
        return money(r.balance);
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case 0:
        return tr("Month");
    case 1:
        return tr("Payment");
    case 2:
        return tr("Interest");
    case 3:
        return tr("Principal");
    case 4:
        return tr("Balance");
    default:
        return {};
    }
}

} // namespace quorvex::offers
