#pragma once
// Every offer side by side, one row each, with the core's fair ranking (RankOffers): leases
// among themselves by effective monthly cost, loans with them only over a common horizon
// with what the buyer owns then counted, or in their own group; "cheapest" is said only of a
// group of two or more. Sorting reads Qt::UserRole: the figure itself, not its text; a figure
// that cannot be computed sorts after every other. An edit changes its own row and those
// whose standing it moves: the views keep their selection.

#include "core/OfferComparison.h"

#include <QAbstractTableModel>

#include <optional>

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
        Term,
        EffectiveMonthly,
        TotalCost,
        LeftAtEnd,
        DueAtSigning,
        MonthlyPayment,
        AnnualRate,
        MarkupCost,
        Judged,
        Cheapest,
        ColumnCount
    };

    explicit CompareModel(OfferBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether the offer is the cheapest of a fair comparison.
    bool isCheapest(int row) const;
    // What the ranking was judged on and over how many months, for the line under the table.
    QString basis() const;

Q_SIGNALS:
    void basisChanged();

private:
    // Worked out when first asked for, so that a book whose comparison is never shown never
    // has every offer's figures worked out for it.
    const OfferRanking& ranking() const;
    // After an edit: the changed row, and those whose standing moved, are read again.
    void refreshRows(int changed);

    OfferBook& m_book;
    mutable std::optional<OfferRanking> m_ranking;
};

} // namespace quorvex::offers
