#pragma once
// Every offer side by side, one row each, the cheapest marked in words: the least effective
// monthly cost, which compares a lease with a loan. Sorting reads Qt::UserRole: the figure
// itself, not its text; a figure that cannot be computed sorts after every other.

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
        EffectiveMonthly,
        TotalCost,
        DueAtSigning,
        MonthlyPayment,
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

    // Whether the offer has the least effective monthly cost of all.
    bool isCheapest(int row) const;

private:
    OfferBook& m_book;
};

} // namespace quorvex::offers
