#pragma once
// Every offer side by side, one row each, the cheapest marked in words: the least effective
// monthly cost, which compares a lease with a loan. Sorting reads Qt::UserRole: the figure
// itself, not its text; a figure that cannot be computed sorts after every other. An edit
// changes its own row, and the cheapest's where that moves: the views keep their selection.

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
    static constexpr int kNotKnown = -2;

    // The cheapest offer's row, -1 for none: worked out when first asked for, so that a book
    // whose comparison is never shown never has every offer's figures worked out for it.
    int cheapestRow() const;
    // After an edit: the changed row, and those whose mark of the cheapest came or went
    // (before: the cheapest's row as it stands now, kNotKnown when nobody has asked), are
    // read again.
    void refreshRows(int changed, int before);

    OfferBook& m_book;
    mutable int m_cheapest = kNotKnown;
};

} // namespace quorvex::offers
