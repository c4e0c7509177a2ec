#include "OfferEditor.h"

#include "FieldCaptions.h"
#include "KeypadDecimal.h"
#include "NotesField.h"
#include "OfferBook.h"
#include "TabStops.h"
#include "WindowUndoKeys.h"

#include "core/ContractLines.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvex::offers {

namespace {

// The date edit shows this as "No date": an offer's date may be left out.
const QDate kNoDate(2000, 1, 1);

const QString kQuote = QStringLiteral("quote");

} // namespace

OfferEditor::OfferEditor(OfferBook& book, QWidget* parent) : QWidget(parent), m_book(book)
{
    auto* outer = new QHBoxLayout(this);
    // The whole deal has many fields: they scroll, the figures beside them stay.
    auto* scroll = new QScrollArea(this);
    m_inputsScroll = scroll;
    scroll->setObjectName(QStringLiteral("inputsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A frame for the fields, not a stop of its own for Tab.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inputs = new QWidget(scroll);
    auto* inputsLayout = new QVBoxLayout(inputs);

    auto* offerBox = new QGroupBox(tr("Offer"), inputs);
    auto* offerForm = new QFormLayout(offerBox);
    m_dealer = new QLineEdit(offerBox);
    m_dealer->setAccessibleName(FieldCaption(kDealer));
    m_dealer->setPlaceholderText(tr("who made the offer"));
    offerForm->addRow(tr("&Dealer:"), m_dealer);
    m_date = new DateField(offerBox);
    m_date->setCalendarPopup(true);
    m_date->setMinimumDate(kNoDate);
    m_date->setSpecialValueText(tr("No date"));
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setAccessibleName(FieldCaption(kDate));
    offerForm->addRow(tr("Da&te:"), m_date);
    m_notes = new NotesField(offerBox);
    m_notes->setAccessibleName(FieldCaption(kNotes));
    m_notes->setMaximumHeight(m_notes->fontMetrics().lineSpacing() * 5);
    offerForm->addRow(tr("&Notes:"), m_notes);
    inputsLayout->addWidget(offerBox);
    for (QWidget* w : std::initializer_list<QWidget*>{m_dealer, m_notes}) {
        InstallWindowUndoKeys(w);
    }

    m_dealBox = new QGroupBox(tr("Deal"), inputs);
    auto* dealLayout = new QVBoxLayout(m_dealBox);
    // The quote stays while the fields below it are laid out again for the other command.
    auto* quoteForm = new QFormLayout;
    m_quote = new QComboBox(m_dealBox);
    m_quote->setObjectName(kQuote);
    m_quote->setAccessibleName(tr("The dealer quoted"));
    m_quote->addItem(tr("a money factor or rate"), kLease);
    m_quote->addItem(tr("a monthly payment"), kLeaseImplied);
    m_quoteLabel = new QLabel(tr("The dealer &quoted:"), m_dealBox);
    m_quoteLabel->setBuddy(m_quote);
    quoteForm->addRow(m_quoteLabel, m_quote);
    m_dealForm = new QFormLayout;
    // A long caption (in some languages) puts its field below it rather than widen the window.
    m_dealForm->setRowWrapPolicy(QFormLayout::WrapLongRows);
    dealLayout->addLayout(quoteForm);
    dealLayout->addLayout(m_dealForm);
    connect(m_quote, &QComboBox::activated, this, [this](int index) {
        // The quote decides the command: a rate to compute from, or a payment to read back.
        m_book.setValues(m_row, {{kCommand, m_quote->itemData(index).toString()}},
                         tr("Change Quote"));
    });
    inputsLayout->addWidget(m_dealBox);
    m_contractBox = makeContractBox(inputs);
    inputsLayout->addWidget(m_contractBox);
    m_fieldErrors = new QLabel(inputs);
    m_fieldErrors->setObjectName(QStringLiteral("fieldErrors"));
    m_fieldErrors->setWordWrap(true);
    m_fieldErrors->setAccessibleName(tr("Fields that cannot be read"));
    inputsLayout->addWidget(m_fieldErrors);
    inputsLayout->addStretch(1);

    auto* resultsBox = new QGroupBox(tr("Figures"), this);
    auto* resultsLayout = new QVBoxLayout(resultsBox);
    m_status = new QLabel(resultsBox);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setAccessibleName(tr("Notices"));
    m_results = new QTableWidget(0, 2, resultsBox);
    m_results->setObjectName(QStringLiteral("results"));
    m_results->setAccessibleName(tr("Figures of the offer"));
    m_results->setHorizontalHeaderLabels({tr("Figure"), tr("Value")});
    m_results->verticalHeader()->hide();
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setTabKeyNavigation(false);
    m_results->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_results->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_keyForm = new QFormLayout;
    QFont bold = resultsBox->font();
    bold.setBold(true);
    for (const char* key :
         {"monthlyPayment", "dueAtSigning", "totalCost", "effectiveMonthlyCost"}) {
        auto* value = new QLabel(resultsBox);
        value->setObjectName(QStringLiteral("key-") + QLatin1String(key));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFont(bold);
        m_keyForm->addRow(new QLabel(resultsBox), value);
        m_keyFigures.push_back({QLatin1String(key), value});
    }
    resultsLayout->addLayout(m_keyForm);
    resultsLayout->addWidget(m_status);
    resultsLayout->addWidget(m_results, 1);
    TabStopWhileFilled(m_results);
    // The contract check is made when an offer first has one: most never do.
    m_resultsBox = resultsBox;

    scroll->setWidget(inputs);
    // They scroll up and down only, so the area is as wide as they need.
    inputs->installEventFilter(this);
    outer->addWidget(scroll, 3);
    outer->addWidget(resultsBox, 2);

    connect(m_dealer, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_row >= 0) {
            m_book.setValue(m_row, kDealer, text);
        }
    });
    connect(m_date, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (m_row >= 0) {
            const QString text = date == kNoDate ? QString() : date.toString(Qt::ISODate);
            m_book.setValues(m_row, {{kDate, text}}, tr("Change Date"));
        }
    });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (m_row >= 0) {
            m_book.setValue(m_row, kNotes, m_notes->toPlainText());
        }
    });
    connect(&m_book, &OfferBook::valuesChanged, this, [this](int row) {
        if (row == m_row) {
            refresh();
        }
    });
    setRow(-1);
}

QGroupBox* OfferEditor::makeContractBox(QWidget* parent)
{
    auto* box = new QGroupBox(tr("Contract (the lease disclosure's lines, to check)"), parent);
    box->setObjectName(QStringLiteral("contract"));
    auto* form = new QFormLayout(box);
    for (const ContractLineKey& line : ContractLineKeys()) {
        const QString key = ContractKey(line.name);
        const QString caption =
            QString::fromLatin1(line.caption.data(), static_cast<qsizetype>(line.caption.size()));
        auto* field = new QLineEdit(box);
        field->setObjectName(key);
        field->setAccessibleName(tr("Contract: %1").arg(caption));
        field->setAlignment(Qt::AlignRight);
        if (!line.required) {
            field->setPlaceholderText(tr("if the contract prints it"));
        }
        InstallWindowUndoKeys(field);
        form->addRow(CaptionBefore(caption), field);
        m_contractFields[key] = field;
        connect(field, &QLineEdit::textEdited, this,
                [this, key](const QString& text) { m_book.setValue(m_row, key, text); });
    }
    return box;
}

void OfferEditor::makeCheckBox()
{
    m_checkBox = new QGroupBox(tr("Contract check"), m_resultsBox);
    auto* checkLayout = new QVBoxLayout(m_checkBox);
    m_check = new QTableWidget(0, 4, m_checkBox);
    m_check->setObjectName(QStringLiteral("contractCheck"));
    m_check->setAccessibleName(tr("The contract's lines checked"));
    m_check->setHorizontalHeaderLabels({tr("Line"), tr("Given"), tr("Computed"), tr("Check")});
    m_check->verticalHeader()->hide();
    m_check->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_check->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_check->setTabKeyNavigation(false);
    m_check->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column) {
        m_check->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    m_checkSummary = new QLabel(m_checkBox);
    m_checkSummary->setObjectName(QStringLiteral("contractSummary"));
    m_checkSummary->setWordWrap(true);
    m_checkSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_checkSummary->setAccessibleName(tr("What the contract's differences cost"));
    checkLayout->addWidget(m_check, 1);
    checkLayout->addWidget(m_checkSummary);
    TabStopWhileFilled(m_check);
    static_cast<QBoxLayout*>(m_resultsBox->layout())->addWidget(m_checkBox, 1);
    // In the focus chain as if made with the figures above it.
    PlaceInFocusChain(m_keyForm->labelForField(m_keyFigures.back().second), m_checkBox);
}

bool OfferEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_inputsScroll->widget() && event->type() == QEvent::LayoutRequest) {
        m_inputsScroll->setMinimumWidth(m_inputsScroll->widget()->minimumSizeHint().width() +
                                        m_inputsScroll->verticalScrollBar()->sizeHint().width());
    }
    return QWidget::eventFilter(watched, event);
}

void OfferEditor::setRow(int row)
{
    m_row = row;
    setEnabled(row >= 0);
    m_shownCommand.clear();
    refresh();
}

void OfferEditor::focusFirstField()
{
    m_dealer->setFocus(Qt::OtherFocusReason);
}

QLineEdit* OfferEditor::addNumberField(const QString& key)
{
    auto* field = new QLineEdit(m_dealBox);
    field->setObjectName(key);
    const QString caption = FieldCaption(key, m_shownCommand);
    field->setAccessibleName(caption);
    field->setPlaceholderText(FieldHint(key, m_shownCommand));
    field->setAlignment(Qt::AlignRight);
    InstallWindowUndoKeys(field);
    InstallKeypadDecimal(field);
    QWidget* row = field;
    if (key == kLoanTerm) {
        // The unit is part of the length: "60" means nothing until it says months or years.
        QComboBox* unit =
            makeChoice(kLoanTermUnit, tr("Length of loan counted in"), ChoiceItems(kLoanTermUnit));
        row = new QWidget(m_dealBox);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(field, 1);
        layout->addWidget(unit);
    }
    m_dealForm->addRow(CaptionBefore(caption), row);
    m_numbers[key] = field;
    connect(field, &QLineEdit::textEdited, this,
            [this, key](const QString& text) { m_book.setValue(m_row, key, text); });
    return field;
}

QComboBox* OfferEditor::addChoice(const QString& key, const QString& caption,
                                  const QList<std::pair<QString, QString>>& items)
{
    QComboBox* combo = makeChoice(key, caption, items);
    m_dealForm->addRow(CaptionBefore(caption), combo);
    return combo;
}

QComboBox* OfferEditor::makeChoice(const QString& key, const QString& caption,
                                   const QList<std::pair<QString, QString>>& items)
{
    auto* combo = new QComboBox(m_dealBox);
    combo->setObjectName(key);
    combo->setAccessibleName(caption);
    for (const auto& [value, text] : items) {
        combo->addItem(text, value);
    }
    m_choices[key] = combo;
    connect(combo, &QComboBox::activated, this, [this, key, combo, caption](int index) {
        const QString value = combo->itemData(index).toString();
        if (key == kLoanTermUnit) {
            m_book.setValues(m_row, {{key, value}}, tr("Change Unit"));
        } else {
            m_book.setValues(m_row, {{key, value}}, tr("Change %1").arg(caption));
        }
    });
    return combo;
}

QCheckBox* OfferEditor::addFlag(const QString& key, const QString& caption)
{
    auto* box = new QCheckBox(caption, m_dealBox);
    box->setObjectName(key);
    m_dealForm->addRow(QString(), box);
    m_flags[key] = box;
    connect(box, &QCheckBox::toggled, this, [this, key, caption](bool on) {
        m_book.setValues(m_row, {{key, on ? kTrue : QString()}}, tr("Change %1").arg(caption));
    });
    return box;
}

void OfferEditor::rebuildDeal()
{
    while (m_dealForm->rowCount() > 0) {
        m_dealForm->removeRow(0);
    }
    m_numbers.clear();
    m_choices.clear();
    m_flags.clear();
    if (m_row < 0) {
        return;
    }
    const QString command = m_book.offer(m_row).command();
    m_dealBox->setTitle(command == kLoanPayment ? tr("Loan") : tr("Lease"));
    m_quote->setVisible(command != kLoanPayment);
    m_quoteLabel->setVisible(command != kLoanPayment);
    for (const QString& key : NumberKeys(command)) {
        if (IsLeaseOrBuyKey(key)) {
            continue; // on the Lease or Buy page
        }
        addNumberField(key);
        if (key == KeyText(keys::kPayment) && command == kLeaseImplied) {
            addFlag(KeyText(keys::kPaymentIncludesTax),
                    FieldCaption(KeyText(keys::kPaymentIncludesTax)));
        }
        if (key == kDueAtSigning) {
            addFlag(kDueAtSigningIncludesTax, FieldCaption(kDueAtSigningIncludesTax));
        }
    }
    if (command == kLease || command == kLeaseImplied) {
        addChoice(KeyText(keys::kTaxMethod), FieldCaption(KeyText(keys::kTaxMethod)),
                  ChoiceItems(KeyText(keys::kTaxMethod)));
        addFlag(KeyText(keys::kTaxReduction), FieldCaption(KeyText(keys::kTaxReduction)));
        for (const std::string_view key :
             {keys::kCapitalizeFees, keys::kTaxFees, keys::kNoFirstPaymentAtSigning}) {
            addFlag(KeyText(key), FieldCaption(KeyText(key)));
        }
    } else if (command == kLoanPayment) {
        for (const std::string_view key :
             {keys::kFeesPaid, keys::kTaxPaid, keys::kTaxTradeInCredit}) {
            addFlag(KeyText(key), FieldCaption(KeyText(key)));
        }
    }
    // Fields made now would come last in the focus chain: Tab goes down the form as shown,
    // then to the figures beside it.
    QWidget* previous = m_quote;
    for (int i = 0; i < m_dealForm->rowCount(); ++i) {
        if (QLayoutItem* item = m_dealForm->itemAt(i, QFormLayout::FieldRole)) {
            if (QWidget* field = item->widget()) {
                setTabOrder(previous, field);
                previous = field;
            }
        }
    }
    setTabOrder(previous, m_results);
}

void OfferEditor::refresh()
{
    if (m_row < 0) {
        m_shownCommand.clear();
        rebuildDeal();
        const QSignalBlocker b1(m_dealer), b2(m_date), b3(m_notes);
        m_dealer->clear();
        m_date->setDate(kNoDate);
        m_notes->showNote({});
        m_results->setRowCount(0);
        for (const auto& entry : m_keyFigures) {
            m_keyForm->setRowVisible(entry.second, false);
        }
        // A hint, not a notice to copy: a selectable label lays out a text document, which
        // the window's start would pay for.
        m_status->setTextInteractionFlags(Qt::NoTextInteraction);
        m_status->setText(tr("Add an offer with Offer ▸ New Lease Offer or New Loan Offer."));
        m_fieldErrors->clear();
        if (m_checkBox != nullptr) {
            m_checkBox->hide();
        }
        return;
    }
    const Offer& offer = m_book.offer(m_row);
    if (offer.command() != m_shownCommand) {
        m_shownCommand = offer.command();
        rebuildDeal();
    }
    if (m_dealer->text() != offer.value(kDealer)) {
        const QSignalBlocker block(m_dealer);
        m_dealer->setText(offer.value(kDealer));
    }
    const QDate date = QDate::fromString(offer.value(kDate), Qt::ISODate);
    if (m_date->date() != (date.isValid() ? date : kNoDate)) {
        const QSignalBlocker block(m_date);
        m_date->setDate(date.isValid() ? date : kNoDate);
    }
    m_notes->showNote(offer.value(kNotes));
    for (auto it = m_numbers.begin(); it != m_numbers.end(); ++it) {
        if (it.value()->text() != offer.value(it.key())) {
            it.value()->setText(offer.value(it.key()));
        }
    }
    m_contractBox->setVisible(offer.isLease());
    for (auto it = m_contractFields.begin(); it != m_contractFields.end(); ++it) {
        if (it.value()->text() != offer.value(it.key())) {
            it.value()->setText(offer.value(it.key()));
        }
    }
    {
        const QSignalBlocker block(m_quote);
        m_quote->setCurrentIndex(std::max(0, m_quote->findData(offer.command())));
    }
    for (auto it = m_choices.begin(); it != m_choices.end(); ++it) {
        const QSignalBlocker block(it.value());
        it.value()->setCurrentIndex(std::max(0, it.value()->findData(offer.value(it.key()))));
    }
    for (auto it = m_flags.begin(); it != m_flags.end(); ++it) {
        const QSignalBlocker block(it.value());
        it.value()->setChecked(offer.value(it.key()) == kTrue);
    }
    refreshResults();
}

void OfferEditor::refreshResults()
{
    const OfferFigures figures = m_book.figures(m_row);
    QStringList errors;
    for (auto it = m_numbers.begin(); it != m_numbers.end(); ++it) {
        QLineEdit* field = it.value();
        const QString error = figures.fieldErrors.value(it.key());
        const auto marks = field->actions();
        for (QAction* mark : marks) {
            field->removeAction(mark);
            mark->deleteLater();
        }
        // A value that is most likely a slip is marked as well, more gently.
        const QString warning = figures.fieldWarnings.value(it.key());
        field->setToolTip(error.isEmpty() ? warning : error);
        field->setAccessibleDescription(error.isEmpty() ? warning : error);
        if (error.isEmpty() && !warning.isEmpty()) {
            auto* mark = new QAction(style()->standardIcon(QStyle::SP_MessageBoxInformation),
                                     warning, field);
            field->addAction(mark, QLineEdit::TrailingPosition);
        }
        if (!error.isEmpty()) {
            auto* mark =
                new QAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), error, field);
            field->addAction(mark, QLineEdit::TrailingPosition);
            errors.push_back(CaptionAndText(FieldCaption(it.key(), m_shownCommand), error));
        }
    }
    m_fieldErrors->setText(errors.join(QLatin1Char('\n')));
    m_fieldErrors->setAccessibleDescription(m_fieldErrors->text());
    m_fieldErrors->setVisible(!errors.isEmpty());

    QStringList status;
    if (!figures.refusal.isEmpty()) {
        status.push_back(figures.refusal);
    }
    for (const QString& warning : figures.warnings) {
        status.push_back(tr("Note: %1").arg(warning));
    }
    if (!figures.scheduleRefusal.isEmpty()) {
        status.push_back(figures.scheduleRefusal);
    }
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setText(status.join(QStringLiteral("\n\n")));
    // Named "Notices"; what they say is read as the description.
    m_status->setAccessibleDescription(m_status->text());
    m_status->setVisible(!status.isEmpty());

    // However many rows the table holds, these show at the top without scrolling.
    for (const auto& [key, value] : m_keyFigures) {
        const Figure* figure = figures.row(key);
        m_keyForm->setRowVisible(value, figure != nullptr);
        if (figure != nullptr) {
            qobject_cast<QLabel*>(m_keyForm->labelForField(value))
                ->setText(CaptionBefore(figure->caption));
            value->setText(figure->text);
            value->setAccessibleName(figure->caption);
        }
    }

    m_results->setRowCount(static_cast<int>(figures.rows.size()));
    for (int i = 0; i < figures.rows.size(); ++i) {
        const Figure& figure = figures.rows.at(i);
        auto* caption = new QTableWidgetItem(figure.caption);
        auto* value = new QTableWidgetItem(figure.text);
        value->setData(Qt::UserRole, figure.key);
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setData(Qt::AccessibleTextRole, CaptionAndText(figure.caption, figure.text));
        m_results->setItem(i, 0, caption);
        m_results->setItem(i, 1, value);
    }
    refreshContract(figures);
}

void OfferEditor::refreshContract(const OfferFigures& figures)
{
    if (!figures.contract) {
        if (m_checkBox != nullptr) {
            m_checkBox->hide();
        }
        return;
    }
    if (m_checkBox == nullptr) {
        makeCheckBox();
    }
    m_checkBox->show();
    const ContractFigures& c = *figures.contract;
    m_check->setRowCount(static_cast<int>(c.lines.size()));
    for (int i = 0; i < c.lines.size(); ++i) {
        const ContractCheckRow& line = c.lines.at(i);
        const QStringList cells{line.caption, line.given, line.computed, line.check};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            if (column > 0 && column < 3) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (!line.ok) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            item->setData(
                Qt::AccessibleTextRole,
                CaptionAndText(m_check->horizontalHeaderItem(column)->text(),
                               cells.at(column).isEmpty() ? tr("none") : cells.at(column)));
            m_check->setItem(i, column, item);
        }
    }
    // The first line that differs in sight: it is what the check is for.
    for (int i = 0; i < c.lines.size(); ++i) {
        if (!c.lines.at(i).ok) {
            m_check->scrollToItem(m_check->item(i, 0));
            break;
        }
    }
    QString summary = c.refusal.isEmpty() ? c.summary : c.refusal;
    if (c.refusal.isEmpty()) {
        summary += QLatin1Char('\n') + tr("Implied money factor: %1").arg(c.impliedMoneyFactor);
    }
    m_checkSummary->setText(summary);
    m_checkSummary->setAccessibleDescription(summary);
}

} // namespace quorvex::offers
