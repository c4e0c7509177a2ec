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
    connect(&book, &OfferBook::valuesChanged, this,
            [this](int row) { refreshRows(row, m_cheapest); });
    // The rows move under the cheapest's mark: it moves with them, then is worked out again.
    connect(&book, &OfferBook::offerInserted, this, [this](int row) {
        const int before = m_cheapest >= row ? m_cheapest + 1 : m_cheapest;
        m_cheapest = kNotKnown;
        beginInsertRows({}, row, row);
        endInsertRows();
        refreshRows(-1, before);
    });
    connect(&book, &OfferBook::offerRemoved, this, [this](int row) {
        int before = m_cheapest;
        if (m_cheapest == row) {
            before = -1;
        } else if (m_cheapest > row) {
            before = m_cheapest - 1;
        }
        m_cheapest = kNotKnown;
        beginRemoveRows({}, row, row);
        endRemoveRows();
        refreshRows(-1, before);
    });
    connect(&book, &OfferBook::bookReset, this, [this] {
        beginResetModel();
        m_cheapest = kNotKnown;
        endResetModel();
    });
}

void CompareModel::refreshRows(int changed, int before)
{
    int after = kNotKnown;
    if (before != kNotKnown) {
        m_cheapest = kNotKnown;
        after = cheapestRow();
    }
    const auto rowChanged = [this](int row) {
        if (row >= 0 && row < rowCount()) {
            Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    };
    rowChanged(changed);
    if (after != before) {
        for (const int row : {before, after}) {
            if (row != changed) {
                rowChanged(row);
            }
        }
    }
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
    return row >= 0 && row == cheapestRow();
}

int CompareModel::cheapestRow() const
{
    if (m_cheapest != kNotKnown) {
        return m_cheapest;
    }
    int best = -1;
    std::int64_t least = 0;
    for (int row = 0; row < m_book.count(); ++row) {
        const auto cost = m_book.figures(row).effectiveMonthlyCost;
        // Ties go to the first offer in the book.
        if (cost && (best < 0 || *cost < least)) {
            best = row;
            least = *cost;
        }
    }
    m_cheapest = best;
    return best;
}

QVariant CompareModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_book.count()) {
        return {};
    }
    const int row = index.row();
    const OfferFigures& f = m_book.figures(row);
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
