#include "CompareModel.h"

#include "FieldCaptions.h"
#include "OfferBook.h"
#include "OfferListModel.h"

#include "core/Cents.h"
#include "core/NumText.h"

#include <QFont>
#include <QStringList>

#include <limits>

namespace quorvex::offers {

namespace {

bool SameStanding(const OfferStanding& a, const OfferStanding& b)
{
    return a.group == b.group && a.judgedMonthly == b.judgedMonthly && a.leftAtEnd == b.leftAtEnd &&
           a.cheapest == b.cheapest;
}

QString Months(const std::vector<std::int32_t>& terms)
{
    QStringList texts;
    for (const std::int32_t term : terms) {
        texts.push_back(QString::number(term));
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

CompareModel::CompareModel(OfferBook& book, QObject* parent)
    : QAbstractTableModel(parent), m_book(book)
{
    connect(&book, &OfferBook::valuesChanged, this, [this](int row) { refreshRows(row); });
    // The rows move under the standings: they are worked out again once the rows have moved.
    connect(&book, &OfferBook::offerInserted, this, [this](int row) {
        m_ranking.reset();
        beginInsertRows({}, row, row);
        endInsertRows();
        refreshRows(-1);
    });
    connect(&book, &OfferBook::offerRemoved, this, [this](int row) {
        m_ranking.reset();
        beginRemoveRows({}, row, row);
        endRemoveRows();
        refreshRows(-1);
    });
    connect(&book, &OfferBook::bookReset, this, [this] {
        beginResetModel();
        m_ranking.reset();
        endResetModel();
        Q_EMIT basisChanged();
    });
}

const OfferRanking& CompareModel::ranking() const
{
    if (!m_ranking) {
        std::vector<ComparedOffer> offers(static_cast<std::size_t>(m_book.count()));
        for (int row = 0; row < m_book.count(); ++row) {
            const OfferFigures& f = m_book.figures(row);
            ComparedOffer& o = offers[static_cast<std::size_t>(row)];
            o.computed = f.computed() && f.effectiveMonthlyCost && f.termMonths;
            if (!o.computed) {
                continue;
            }
            o.loan = m_book.offer(row).isLoan();
            o.termMonths = *f.termMonths;
            o.totalCost = f.totalCost.value_or(0);
            o.effectiveMonthly = *f.effectiveMonthlyCost;
            o.residualValue = f.residualValue.value_or(0);
            o.atSigning = f.dueAtSigning.value_or(0);
            // Kept by the book until this offer changes, when the ranking goes too.
            o.schedule = f.schedule ? &*f.schedule : nullptr;
        }
        m_ranking = RankOffers(offers);
    }
    return *m_ranking;
}

void CompareModel::refreshRows(int changed)
{
    std::optional<OfferRanking> before = std::move(m_ranking);
    m_ranking.reset();
    const auto rowChanged = [this](int row) {
        if (row >= 0 && row < rowCount()) {
            Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    };
    rowChanged(changed);
    if (before) {
        const OfferRanking& after = ranking();
        for (int row = 0; row < rowCount(); ++row) {
            const auto i = static_cast<std::size_t>(row);
            if (row != changed &&
                (i >= before->offers.size() || !SameStanding(before->offers[i], after.offers[i]))) {
                rowChanged(row);
            }
        }
    }
    Q_EMIT basisChanged();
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
    return row >= 0 && row < m_book.count() &&
           ranking().offers[static_cast<std::size_t>(row)].cheapest;
}

QString CompareModel::basis() const
{
    const OfferRanking& r = ranking();
    QStringList lines;
    const auto name = [this](std::optional<std::size_t> row) {
        return OfferListModel::OfferName(m_book, static_cast<int>(*row));
    };
    const QString money = QString::fromStdString(FormatCents(r.vehicleValue, m_book.separators()));
    if (!r.leaseTerms.empty() && r.loansApart == LoansApart::NotApart && !r.loanTerms.empty()) {
        lines.push_back(tr("Leases and loans judged on their cost a month over %1 months, the "
                           "leases' term: a loan's cash at signing and payments until then, "
                           "less what the buyer owns then (the vehicle at the leases' residual, "
                           "%2, less the balance).")
                            .arg(*r.horizonMonths)
                            .arg(money));
    } else if (!r.leaseTerms.empty()) {
        lines.push_back(r.horizonMonths
                            ? tr("Leases judged on their effective monthly cost (total cost ÷ "
                                 "term) over %n months.",
                                 nullptr, *r.horizonMonths)
                            : tr("Leases judged on their effective monthly cost (total cost ÷ "
                                 "term) over their own terms: %1 months.")
                                  .arg(Months(r.leaseTerms)));
    }
    if (r.cheapest) {
        lines.push_back(tr("Cheapest: %1.").arg(name(r.cheapest)));
    }
    if (!r.loanTerms.empty() && r.loansApart != LoansApart::NotApart) {
        QString why;
        switch (r.loansApart) {
        case LoansApart::NoLeases:
            why = tr("there is no lease to set them against");
            break;
        case LoansApart::LeaseTermsDiffer:
            why = tr("the leases' terms differ, so there is no common horizon");
            break;
        case LoansApart::ResidualsDiffer:
            why = tr("the leases' residual values differ, so the vehicle's value then is not "
                     "known");
            break;
        case LoansApart::NotApart:
            break;
        }
        lines.push_back(
            r.loanTerms.size() == 1
                ? tr("Loans stand apart (%1): judged on their effective monthly cost over %2 "
                     "months.")
                      .arg(why)
                      .arg(r.loanTerms.front())
                : tr("Loans stand apart (%1), and loans of different lengths (%2 months) are "
                     "not ranked.")
                      .arg(why, Months(r.loanTerms)));
        if (r.cheapestLoan) {
            lines.push_back(tr("Cheapest loan: %1.").arg(name(r.cheapestLoan)));
        }
    }
    if (!r.cheapest && !r.cheapestLoan && !lines.isEmpty()) {
        lines.push_back(tr("No offer is called cheapest: it takes two that compare fairly."));
    }
    return lines.join(QLatin1Char(' '));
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
        return index.column() >= Term && index.column() <= Judged
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    }
    if (role == Qt::AccessibleTextRole) {
        // Read with its column's caption: a screen reader walking cells hears what each is.
        const QString shown = data(index, Qt::DisplayRole).toString();
        return CaptionAndText(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole)
                                  .toString()
                                  .replace(QLatin1Char('\n'), QLatin1Char(' ')),
                              shown.isEmpty() ? tr("no") : shown);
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
    case Term:
        if (role == Qt::UserRole) {
            return f.termMonths ? QVariant(*f.termMonths) : missing;
        }
        return f.termMonths ? QString::number(*f.termMonths) : QStringLiteral("—");
    case EffectiveMonthly:
        return cents(f.effectiveMonthlyCost);
    case LeftAtEnd: {
        // A loan not set against the leases leaves the vehicle, worth what nobody has said.
        const OfferStanding& s = ranking().offers[static_cast<std::size_t>(row)];
        if (!s.leftAtEnd && s.group == ComparedGroup::Loans) {
            return role == Qt::UserRole ? missing : QVariant(tr("the vehicle"));
        }
        if (s.leftAtEnd == 0 && !loan) {
            return role == Qt::UserRole ? QVariant(0.0) : QVariant(tr("nothing"));
        }
        return cents(s.leftAtEnd);
    }
    case Judged:
        return cents(ranking().offers[static_cast<std::size_t>(row)].judgedMonthly);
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
    case Cheapest: {
        const OfferStanding& s = ranking().offers[static_cast<std::size_t>(row)];
        if (!s.cheapest) {
            return role == Qt::UserRole ? QVariant(0) : QVariant(QString());
        }
        if (role == Qt::UserRole) {
            return 1;
        }
        switch (s.group) {
        case ComparedGroup::Leases:
            return tr("cheapest lease");
        case ComparedGroup::Loans:
            return tr("cheapest loan");
        default:
            return tr("cheapest");
        }
    }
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
    case Term:
        return tr("Term\n(months)");
    case EffectiveMonthly:
        return tr("Effective\nmonthly");
    case LeftAtEnd:
        return tr("Left at\nthe end");
    case Judged:
        return tr("Judged\na month");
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
