#include "LeaseOrBuyView.h"

#include "CostChart.h"
#include "FieldCaptions.h"
#include "LeaseOrBuyFigures.h"
#include "OfferBook.h"
#include "OfferListModel.h"
#include "TabStops.h"
#include "WindowUndoKeys.h"

#include "core/Cents.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvex::offers {

namespace {

QTableWidget* NewTable(int columns, const QStringList& headers, QWidget* parent)
{
    auto* table = new QTableWidget(0, columns, parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    return table;
}

QTableWidgetItem* ValueItem(const QString& caption, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(Qt::AccessibleTextRole, CaptionAndText(caption, text));
    return item;
}

} // namespace

LeaseOrBuyView::LeaseOrBuyView(OfferBook& book, QWidget* parent) : QWidget(parent), m_book(book)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_lease = new QComboBox(this);
    m_lease->setObjectName(QStringLiteral("leaseChoice"));
    m_lease->setAccessibleName(tr("Lease offer"));
    m_loan = new QComboBox(this);
    m_loan->setObjectName(QStringLiteral("loanChoice"));
    m_loan->setAccessibleName(tr("Loan offer"));
    m_horizon = new QLineEdit(this);
    m_horizon->setObjectName(kHorizonMonths);
    m_horizon->setAccessibleName(FieldCaption(kHorizonMonths));
    m_horizon->setPlaceholderText(FieldHint(kHorizonMonths));
    m_horizon->setAlignment(Qt::AlignRight);
    m_resale = new QLineEdit(this);
    m_resale->setObjectName(kResaleValue);
    m_resale->setAccessibleName(FieldCaption(kResaleValue));
    m_resale->setPlaceholderText(FieldHint(kResaleValue));
    m_resale->setAlignment(Qt::AlignRight);
    m_cash = new QLineEdit(this);
    m_cash->setObjectName(kCashRate);
    m_cash->setAccessibleName(FieldCaption(kCashRate));
    m_cash->setPlaceholderText(FieldHint(kCashRate));
    m_cash->setAlignment(Qt::AlignRight);
    for (QLineEdit* field : {m_horizon, m_resale, m_cash}) {
        InstallWindowUndoKeys(field);
    }
    m_form = form;
    form->addRow(tr("&Lease offer:"), m_lease);
    form->addRow(tr("Lo&an offer:"), m_loan);
    for (const QString& key : {kLoanRate, kLoanMonths, kLoanDown}) {
        auto* field = new QLineEdit(this);
        field->setObjectName(key);
        field->setAccessibleName(FieldCaption(key));
        field->setPlaceholderText(FieldHint(key));
        field->setAlignment(Qt::AlignRight);
        InstallWindowUndoKeys(field);
        form->addRow(CaptionBefore(FieldCaption(key)), field);
        m_purchase.push_back(field);
    }
    form->addRow(tr("Compared over (&months):"), m_horizon);
    form->addRow(tr("Resale val&ue then:"), m_resale);
    form->addRow(tr("Cash would earn (% a &year):"), m_cash);
    // The loan's fields are made after the months and the value but shown above them.
    const QList<QWidget*> order{m_lease,          m_loan,    m_purchase.at(0), m_purchase.at(1),
                                m_purchase.at(2), m_horizon, m_resale,         m_cash};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order.at(i - 1), order.at(i));
    }
    layout->addLayout(form);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("verdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setAccessibleName(tr("Lease or buy"));
    layout->addWidget(m_verdict);

    // The tables as wide as their columns, the chart taking the rest.
    auto* row = new QHBoxLayout;
    m_figures = NewTable(2, {tr("Figure"), tr("Value")}, this);
    m_figures->setObjectName(QStringLiteral("leaseOrBuyFigures"));
    m_figures->setAccessibleName(tr("Costs of leasing and buying"));
    m_chart = new CostChart(this);
    m_chart->setObjectName(QStringLiteral("costChart"));
    m_series = NewTable(3, {tr("Month"), tr("Leasing"), tr("Buying")}, this);
    m_series->setObjectName(QStringLiteral("costSeries"));
    m_series->setAccessibleName(tr("Cumulative cost by month"));
    TabStopWhileFilled(m_figures);
    TabStopWhileFilled(m_series);
    row->addWidget(m_figures);
    row->addWidget(m_chart, 1);
    row->addWidget(m_series);
    layout->addLayout(row, 1);

    connect(m_lease, &QComboBox::activated, this, &LeaseOrBuyView::refresh);
    connect(m_loan, &QComboBox::activated, this, &LeaseOrBuyView::refresh);
    const auto edit = [this](const QString& key) {
        return [this, key](const QString& text) {
            const int row = chosen(m_lease);
            if (row >= 0) {
                m_book.setValue(row, key, text);
            }
        };
    };
    connect(m_horizon, &QLineEdit::textEdited, this, edit(kHorizonMonths));
    connect(m_resale, &QLineEdit::textEdited, this, edit(kResaleValue));
    connect(m_cash, &QLineEdit::textEdited, this, edit(kCashRate));
    for (QLineEdit* field : m_purchase) {
        connect(field, &QLineEdit::textEdited, this, edit(field->objectName()));
    }
    // Worked out while the page shows, and once more when it is shown again after edits: the
    // window's start and every keystroke on other pages pay nothing for it.
    const auto reread = [this] {
        m_stale = true;
        if (isVisible()) {
            refillChoices();
            refresh();
        }
    };
    connect(&m_book, &OfferBook::valuesChanged, this, reread);
    connect(&m_book, &OfferBook::offerInserted, this, reread);
    connect(&m_book, &OfferBook::offerRemoved, this, reread);
    connect(&m_book, &OfferBook::bookReset, this, reread);
}

void LeaseOrBuyView::showEvent(QShowEvent* event)
{
    if (m_stale) {
        refillChoices();
        refresh();
    }
    QWidget::showEvent(event);
}

int LeaseOrBuyView::chosen(const QComboBox* combo) const
{
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1;
}

void LeaseOrBuyView::setSelectedOffer(int row)
{
    m_selected = row;
    m_stale = true;
    if (isVisible()) {
        refillChoices();
        refresh();
    }
}

int LeaseOrBuyView::chosenLease()
{
    if (m_stale) {
        refillChoices();
    }
    return chosen(m_lease);
}

int LeaseOrBuyView::chosenLoan()
{
    if (m_stale) {
        refillChoices();
    }
    return chosen(m_loan);
}

void LeaseOrBuyView::choose(int lease, int loan)
{
    // A book of its own: nothing chosen in the one before carries over.
    for (QComboBox* combo : {m_lease, m_loan}) {
        const QSignalBlocker block(combo);
        combo->clear();
    }
    refillChoices();
    for (const auto& [combo, row] : {std::pair{m_lease, lease}, std::pair{m_loan, loan}}) {
        if (const int index = combo->findData(row); index >= 0) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(index);
        }
    }
    m_stale = true;
    if (isVisible()) {
        refresh();
    }
}

void LeaseOrBuyView::refillChoices()
{
    for (QComboBox* combo : {m_lease, m_loan}) {
        const auto wanted = [&](int row) {
            const Offer& offer = m_book.offer(row);
            return combo == m_loan ? offer.isLoan() : offer.isLease();
        };
        // The offer just selected in the list, else the one chosen here before.
        const bool selected = m_selected >= 0 && m_selected < m_book.count() && wanted(m_selected);
        const int keep = selected ? m_selected : chosen(combo);
        const QSignalBlocker block(combo);
        combo->clear();
        for (int row = 0; row < m_book.count(); ++row) {
            if (wanted(row)) {
                combo->addItem(OfferListModel::OfferName(m_book, row), row);
            }
        }
        if (combo == m_loan) {
            combo->addItem(tr("Buy the leased vehicle with a loan"), kBuyLeasedVehicle);
        }
        const int index = combo->findData(keep);
        combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
    }
    m_selected = -1;
}

void LeaseOrBuyView::refresh()
{
    m_stale = false;
    const int leaseRow = chosen(m_lease);
    const int loanRow = chosen(m_loan);
    for (QLineEdit* field : m_purchase) {
        m_form->setRowVisible(field, loanRow == kBuyLeasedVehicle);
    }
    for (QLineEdit* field : m_purchase + QList<QLineEdit*>{m_horizon, m_resale, m_cash}) {
        field->setEnabled(leaseRow >= 0);
        const QString key = field->objectName();
        const QString text = leaseRow >= 0 ? m_book.value(leaseRow, key) : QString();
        if (field->text() != text) {
            field->setText(text);
        }
    }
    const LeaseOrBuyFigures f = ComputeLeaseOrBuy(m_book, leaseRow, loanRow);
    m_verdict->setText(f.refusal.isEmpty() ? f.verdict + QLatin1Char('\n') + f.turning : f.refusal);
    // Its name says what it is; the description is what a screen reader reads out.
    m_verdict->setAccessibleDescription(m_verdict->text());
    m_figures->setRowCount(static_cast<int>(f.rows.size()));
    for (int i = 0; i < f.rows.size(); ++i) {
        const Figure& figure = f.rows.at(i);
        m_figures->setItem(i, 0, new QTableWidgetItem(figure.caption));
        QTableWidgetItem* value = ValueItem(figure.caption, figure.text);
        value->setData(Qt::UserRole, figure.key);
        m_figures->setItem(i, 1, value);
    }
    m_chart->setSeries(f.leasing, f.buying, m_book.separators());
    const std::size_t months = std::max(f.leasing.size(), f.buying.size());
    m_series->setRowCount(static_cast<int>(months));
    const QString leasing = tr("Leasing");
    const QString buying = tr("Buying");
    for (std::size_t m = 0; m < months; ++m) {
        const int row = static_cast<int>(m);
        const QString month = QString::number(m);
        m_series->setItem(row, 0, ValueItem(tr("Month"), month));
        const auto cell = [&](const std::vector<std::int64_t>& series, const QString& caption) {
            const QString text =
                m < series.size()
                    ? QString::fromStdString(FormatCents(series[m], m_book.separators()))
                    : QStringLiteral("—");
            return ValueItem(tr("%1, month %2").arg(caption, month), text);
        };
        m_series->setItem(row, 1, cell(f.leasing, leasing));
        m_series->setItem(row, 2, cell(f.buying, buying));
    }
    // Each table as wide as its columns sized to their contents: every column shows, and the
    // chart takes the width left.
    for (QTableWidget* table : {m_figures, m_series}) {
        table->resizeColumnsToContents();
        int columns = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            columns += table->columnWidth(c);
        }
        table->setFixedWidth(columns + table->verticalScrollBar()->sizeHint().width() +
                             2 * table->frameWidth());
    }
}

} // namespace quorvex::offers
