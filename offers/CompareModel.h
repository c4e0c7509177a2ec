#pragma once
// Every offer side by side, one row each, with the cheapest lease and the cheapest loan
// marked. Sorting reads Qt::UserRole: the figure itself, not its text.

#include <QAbstractTableModel>

namespace quorvex::offers {

class OfferBook;

class CompareModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Dealer,
        Kind,
        Date,
        MonthlyPayment,
        TotalOfPayments,
        TotalPaid,
        AnnualRate,
        MarkupCost,
        Cheapest,
        ColumnCount
    };

    explicit CompareModel(OfferBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether the offer pays least in total among the offers of its kind.
    bool isCheapest(int row) const;

private:
    OfferBook& m_book;
};

} // namespace quorvex::offers
