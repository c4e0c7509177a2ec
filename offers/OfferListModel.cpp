#include "OfferListModel.h"

#include "OfferBook.h"

namespace quorvex::offers {

OfferListModel::OfferListModel(OfferBook& book, QObject* parent)
    : QAbstractListModel(parent), m_book(book)
{
    connect(&book, &OfferBook::valuesChanged, this,
            [this](int row) { Q_EMIT dataChanged(index(row), index(row)); });
    connect(&book, &OfferBook::offerInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        endInsertRows();
    });
    connect(&book, &OfferBook::offerRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        endRemoveRows();
    });
    connect(&book, &OfferBook::bookReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int OfferListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_book.count();
}

QString OfferListModel::OfferName(const OfferBook& book, int row)
{
    // Longer names are cut: no list, menu or title has room for them, and laying out a name
    // of megabytes for every cell would stall the window.
    constexpr qsizetype kLongest = 80;
    const QString value = book.value(row, kDealer);
    QStringView dealer = QStringView(value).trimmed();
    if (dealer.isEmpty()) {
        return tr("Offer %1").arg(row + 1);
    }
    if (dealer.size() <= kLongest) {
        return dealer.toString().simplified();
    }
    dealer.truncate(kLongest);
    if (dealer.back().isHighSurrogate()) {
        dealer.chop(1);
    }
    return dealer.toString().simplified() + u'…';
}

QString OfferListModel::WidestKindLine()
{
    const QString lease = tr("lease");
    const QString loan = tr("loan");
    const QString payment = tr("%1 a month").arg(QStringLiteral("9,999.99"));
    return tr("%1\n%2 · %3").arg(QString(), lease.size() > loan.size() ? lease : loan, payment);
}

QVariant OfferListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_book.count()) {
        return {};
    }
    const int row = index.row();
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    const OfferFigures& figures = m_book.figures(row);
    const QString kind = m_book.offer(row).isLoan() ? tr("loan") : tr("lease");
    const QString payment =
        figures.monthlyPayment
            ? tr("%1 a month").arg(MoneyText(*figures.monthlyPayment, m_book.separators()))
            : tr("incomplete");
    if (role == Qt::AccessibleTextRole) {
        return tr("%1, %2, %3").arg(OfferName(m_book, row), kind, payment);
    }
    return tr("%1\n%2 · %3").arg(OfferName(m_book, row), kind, payment);
}

} // namespace quorvex::offers
