#include "CompareModel.h"

#include "OfferBook.h"
#include "OfferListModel.h"

#include "core/Cents.h"
#include "core/NumText.h"

#include <QFont>

#include <limits>

namespace quorvex::offers {

CompareModel::CompareModel(OfferBook& book, QObject* parent)
    : QAbstractTableModel(parent), m_book(book)
{
    // Any edit may change which offer is cheapest: every row is read again.
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(&book, &OfferBook::valuesChanged, this, reset);
    connect(&book, &OfferBook::offerInserted, this, reset);
    connect(&book, &OfferBook::offerRemoved, this, reset);
    connect(&book, &OfferBook::bookReset, this, reset);
}

int CompareModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_book.count();
}

int CompareModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool CompareModel::isCheapest(int row) const
{
    const OfferFigures mine = m_book.figures(row);
    if (!mine.effectiveMonthlyCost) {
        return false;
    }
    for (int other = 0; other < m_book.count(); ++other) {
        if (other == row) {
            continue;
        }
        const auto theirs = m_book.figures(other).effectiveMonthlyCost;
        // Ties go to the first offer in the book.
        if (theirs && (*theirs < *mine.effectiveMonthlyCost ||
                       (*theirs == *mine.effectiveMonthlyCost && other < row))) {
            return false;
        }
    }
    return true;
}

QVariant CompareModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_book.count()) {
        return {};
    }
    const int row = index.row();
    const OfferFigures f = m_book.figures(row);
    const bool loan = m_book.offer(row).isLoan();
    // Missing figures sort last, after the dearest.
    const QVariant missing(std::numeric_limits<double>::max());
    const auto money = [&](const std::optional<double>& value) -> QVariant {
        if (role == Qt::UserRole) {
            return value ? QVariant(*value) : missing;
        }
        return value ? MoneyText(*value, m_book.separators()) : QStringLiteral("—");
    };
    const auto cents = [&](const std::optional<std::int64_t>& value) -> QVariant {
        if (role == Qt::UserRole) {
            return value ? QVariant(FromCents(*value)) : missing;
        }
        return value ? QString::fromStdString(FormatCents(*value, m_book.separators()))
                     : QStringLiteral("—");
    };
    if (role == Qt::FontRole) {
        if (isCheapest(row)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return index.column() >= EffectiveMonthly && index.column() <= MarkupCost
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    }
    if (role == Qt::AccessibleTextRole) {
        // Read with its column's caption: a screen reader walking cells hears what each is.
        const QString shown = data(index, Qt::DisplayRole).toString();
        return headerData(index.column(), Qt::Horizontal, Qt::DisplayRole)
                   .toString()
                   .replace(QLatin1Char('\n'), QLatin1Char(' ')) +
               QStringLiteral(": ") + (shown.isEmpty() ? tr("no") : shown);
    }
    if (role != Qt::DisplayRole && role != Qt::UserRole) {
        return {};
    }
    switch (index.column()) {
    case Dealer:
        return OfferListModel::OfferName(m_book, row);
    case Kind:
        return loan ? tr("Loan") : tr("Lease");
    case Date:
        return m_book.value(row, kDate);
    case EffectiveMonthly:
        return cents(f.effectiveMonthlyCost);
    case TotalCost:
        return cents(f.totalCost);
    case DueAtSigning:
        return cents(f.dueAtSigning);
    case MonthlyPayment:
        return money(f.monthlyPayment);
    case AnnualRate:
        if (role == Qt::UserRole) {
            return f.annualRate ? QVariant(*f.annualRate) : missing;
        }
        return f.annualRate ? QString::fromStdString(
                                  FormatNumText("#0.0000", *f.annualRate, m_book.separators()))
                            : QStringLiteral("—");
    case MarkupCost:
        return money(f.markupCost);
    case Cheapest:
        if (!isCheapest(row)) {
            return role == Qt::UserRole ? QVariant(0) : QVariant(QString());
        }
        if (role == Qt::UserRole) {
            return 1;
        }
        return tr("cheapest");
    default:
        return {};
    }
}

QVariant CompareModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Two lines where the caption is long, so that the columns are as wide as their figures.
    switch (section) {
    case Dealer:
        return tr("Dealer");
    case Kind:
        return tr("Kind");
    case Date:
        return tr("Date");
    case EffectiveMonthly:
        return tr("Effective\nmonthly");
    case TotalCost:
        return tr("Total\ncost");
    case DueAtSigning:
        return tr("Due at\nsigning");
    case MonthlyPayment:
        return tr("Monthly\npayment");
    case AnnualRate:
        return tr("Annual\nrate (%)");
    case MarkupCost:
        return tr("Markup\ncost");
    case Cheapest:
        return tr("Cheapest");
    default:
        return {};
    }
}

} // namespace quorvex::offers
