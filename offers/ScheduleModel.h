#pragma once
// The schedule of a loan offer as a table, the core's rows to the cent.

#include "core/LoanSchedule.h"
#include "core/NumText.h"

#include <QAbstractTableModel>

#include <optional>

namespace quorvex::offers {

class ScheduleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSchedule(const std::optional<LoanSchedule>& schedule, const NumSeparators& seps);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::optional<LoanSchedule> m_schedule;
    NumSeparators m_seps;
};

} // namespace quorvex::offers
