#pragma once
// The list of offers on the left of the window: each offer's dealer, kind and monthly
// payment, as the book computes it.

#include <QAbstractListModel>

namespace quorvex::offers {

class OfferBook;

class OfferListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit OfferListModel(OfferBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // "Northside Motors", or "Offer 2" for an offer with no dealer yet; on one line, and cut
    // with "…" after 80 characters.
    static QString OfferName(const OfferBook& book, int row);
    // The second line of an offer at its widest (the longer kind, a payment in the
    // thousands), in the user's language: what the list is made wide enough for.
    static QString WidestKindLine();

private:
    OfferBook& m_book;
};

} // namespace quorvex::offers
