#include "MainWindow.h"

#include "BalanceChart.h"
#include "CompareModel.h"
#include "DealSheet.h"
#include "FirstShow.h"
#include "LeaseOrBuyView.h"
#include "LocaleSeparators.h"
#include "OfferBook.h"
#include "OfferEditor.h"
#include "OfferListModel.h"
#include "ScheduleModel.h"
#include "TabStops.h"

#include "core/Cents.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace quorvex::offers {

namespace {

constexpr int kMaxRecentFiles = 8;
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kStateKey = QStringLiteral("window/state");
const QString kSplitterKey = QStringLiteral("window/splitter");
const QString kRecentKey = QStringLiteral("recentFiles");

// The desktop's binding of a standard key; where the desktop has none (Save As and Quit
// outside GNOME and KDE), the binding both of them use.
QList<QKeySequence> StandardOr(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QList<QKeySequence>{fallback} : bindings;
}

QString BookFilter()
{
    return MainWindow::tr("Offer books (*.quorvex);;All files (*)");
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_book(new OfferBook(SeparatorsOf(QLocale()), this))
{
    setObjectName(QStringLiteral("offersWindow"));
    m_listModel = new OfferListModel(*m_book, this);
    m_compareModel = new CompareModel(*m_book, this);
    m_compareSort = new QSortFilterProxyModel(this);
    m_compareSort->setSortRole(Qt::UserRole);
    m_scheduleModel = new ScheduleModel(this);

    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    m_list = new QListView(splitter);
    m_list->setObjectName(QStringLiteral("offerList"));
    m_list->setAccessibleName(tr("Offers"));
    m_list->setModel(m_listModel);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumWidth(fontMetrics().averageCharWidth() * 22);
    m_list->setSpacing(2);
    // Every offer takes two lines: a long book is laid out from the first alone.
    m_list->setUniformItemSizes(true);
    TabStopWhileFilled(m_list);

    m_tabs = new QTabWidget(splitter);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_editor = new OfferEditor(*m_book, m_tabs);
    m_editor->setObjectName(QStringLiteral("editor"));
    // Alt+F and Alt+O open the File and Offer menus.
    m_tabs->addTab(m_editor, tr("Offe&r"));

    auto* comparePage = new QWidget(m_tabs);
    auto* compareLayout = new QVBoxLayout(comparePage);
    compareLayout->setContentsMargins(0, 0, 0, 0);
    m_compare = new QTableView(comparePage);
    m_compare->setObjectName(QStringLiteral("compare"));
    m_compare->setAccessibleName(tr("Comparison of all offers"));
    m_compare->setModel(m_compareSort);
    m_compare->setSortingEnabled(true);
    m_compare->sortByColumn(CompareModel::Judged, Qt::AscendingOrder);
    m_compare->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_compare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_compare->setTabKeyNavigation(false);
    m_compare->verticalHeader()->hide();
    m_compare->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_compare->horizontalHeader()->setStretchLastSection(true);
    // Sized to the rows in sight and a few pages more, not to a thousand rows at every edit.
    m_compare->horizontalHeader()->setResizeContentsPrecision(100);
    // What "cheapest" was judged on, and over how many months.
    auto* basis = new QLabel(comparePage);
    basis->setObjectName(QStringLiteral("compareBasis"));
    basis->setWordWrap(true);
    basis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    basis->setAccessibleName(tr("How the offers were compared"));
    TabStopWhileFilled(m_compare);
    compareLayout->addWidget(m_compare, 1);
    compareLayout->addWidget(basis);
    comparePage->setFocusProxy(m_compare);
    connect(m_compareModel, &CompareModel::basisChanged, basis, [this, basis] {
        // Only once the table is shown: the basis needs every offer's figures.
        if (m_compareSort->sourceModel() != nullptr) {
            basis->setText(m_compareModel->basis());
            basis->setAccessibleDescription(basis->text());
        }
    });
    m_tabs->addTab(comparePage, tr("&Compare"));
    // Sorted and sized when first seen: every offer's figures are needed for it.
    OnFirstShow(m_compare, [this] {
        m_compareSort->setSourceModel(m_compareModel);
        Q_EMIT m_compareModel->basisChanged();
    });

    auto* schedulePage = new QWidget(m_tabs);
    schedulePage->setObjectName(QStringLiteral("schedulePage"));
    auto* scheduleLayout = new QVBoxLayout(schedulePage);
    m_scheduleTitle = new QLabel(schedulePage);
    m_scheduleTitle->setWordWrap(true);
    auto* scheduleSplit = new QSplitter(Qt::Horizontal, schedulePage);
    m_schedule = new QTableView(scheduleSplit);
    m_schedule->setObjectName(QStringLiteral("schedule"));
    m_schedule->setAccessibleName(tr("Schedule of the loan"));
    m_schedule->setModel(m_scheduleModel);
    m_schedule->setTabKeyNavigation(false);
    m_schedule->verticalHeader()->hide();
    m_schedule->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TabStopWhileFilled(m_schedule);
    m_chart = new BalanceChart(scheduleSplit);
    m_chart->setObjectName(QStringLiteral("chart"));
    scheduleSplit->setStretchFactor(1, 1);
    scheduleLayout->addWidget(m_scheduleTitle);
    scheduleLayout->addWidget(scheduleSplit, 1);
    m_tabs->addTab(schedulePage, tr("&Schedule"));
    m_leaseOrBuy = new LeaseOrBuyView(*m_book, m_tabs);
    m_leaseOrBuy->setObjectName(QStringLiteral("leaseOrBuy"));
    m_tabs->addTab(m_leaseOrBuy, tr("Lease or &Buy"));

    // A tab's own key, as View's keys do, puts the focus in the page it shows.
    m_tabs->tabBar()->installEventFilter(this);

    splitter->addWidget(m_list);
    splitter->addWidget(m_tabs);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    // The smallest size is the layout's own: every field and figure shows whole.

    createActions();
    createMenus();
    statusBar();

    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                m_editor->setRow(current.isValid() ? current.row() : -1);
                m_removeAction->setEnabled(current.isValid());
                m_exportPdfAction->setEnabled(current.isValid());
                m_printAction->setEnabled(current.isValid());
                refreshSchedule();
                m_leaseOrBuy->setSelectedOffer(current.isValid() ? current.row() : -1);
            });
    connect(m_book, &OfferBook::valuesChanged, this, [this](int row) {
        if (row == currentRow()) {
            refreshSchedule();
        }
    });
    connect(m_book, &OfferBook::offerInserted, this, [this](int row) { selectRow(row); });
    connect(m_book, &OfferBook::offerRemoved, this,
            [this](int row) { selectRow(std::min(row, m_book->count() - 1)); });
    connect(m_book, &OfferBook::bookReset, this, &MainWindow::restoreWindowState);
    connect(m_book, &OfferBook::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_book, &OfferBook::filePathChanged, this, &MainWindow::updateTitle);

    QSettings settings;
    // The list as wide as an offer's two lines at their widest in the user's language, with
    // room for the frame and scroll bar; the pages the rest.
    const int list =
        std::max(fontMetrics().averageCharWidth() * 30,
                 fontMetrics().boundingRect(QRect(), 0, OfferListModel::WidestKindLine()).width() +
                     fontMetrics().averageCharWidth() * 6);
    // Never narrower: the pages grow wider once an offer's form is laid out, and would take
    // the width from the list.
    m_list->setMinimumWidth(list);
    if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
        // Room for Lease or Buy's figures, chart and cumulative table side by side, for
        // Compare's columns with dealers' names of 24 characters and for the longest captions
        // of a language beside the list, within the screen less its window frame.
        QSize wanted(fontMetrics().averageCharWidth() * 200, fontMetrics().height() * 50);
        wanted.setWidth(std::max(
            {wanted.width(), list + compareWidth(),
             list + m_tabs->minimumSizeHint().width() + fontMetrics().averageCharWidth() * 2}));
        const QSize frame(fontMetrics().height() * 2, fontMetrics().height() * 3);
        resize(wanted.boundedTo(screen()->availableGeometry().size() - frame));
    }
    restoreState(settings.value(kStateKey).toByteArray());
    if (!splitter->restoreState(settings.value(kSplitterKey).toByteArray())) {
        splitter->setSizes({list, width() - list});
    }
    updateRecentMenu();
    updateTitle();
    restoreWindowState();
}

MainWindow::~MainWindow() = default;

int MainWindow::compareWidth() const
{
    // Estimated from the captions and the widest figures rather than measured from the rows:
    // sizing the hidden table's columns to its contents would cost the start.
    QFont bold = m_compare->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int padding = metrics.averageCharWidth() * 3;
    // In the columns' order: dealer, kind, date, term, effective monthly, total cost, left at
    // the end, due at signing, payment, rate, markup, judged a month, cheapest.
    const int widest[] = {metrics.averageCharWidth() * 24,
                          metrics.horizontalAdvance(CompareModel::tr("Lease")),
                          metrics.horizontalAdvance(QStringLiteral("2024-05-02")),
                          metrics.horizontalAdvance(QStringLiteral("999")),
                          metrics.horizontalAdvance(QStringLiteral("99,999.99")),
                          metrics.horizontalAdvance(QStringLiteral("999,999.99")),
                          metrics.horizontalAdvance(QStringLiteral("99,999.99")),
                          metrics.horizontalAdvance(QStringLiteral("99,999.99")),
                          metrics.horizontalAdvance(QStringLiteral("9,999.99")),
                          metrics.horizontalAdvance(QStringLiteral("99.9999")),
                          metrics.horizontalAdvance(QStringLiteral("9,999.99")),
                          metrics.horizontalAdvance(QStringLiteral("99,999.99")),
                          metrics.horizontalAdvance(CompareModel::tr("cheapest lease"))};
    int width = 2 * m_compare->frameWidth() + m_compare->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_compareModel->columnCount(); ++column) {
        const QString caption =
            m_compareModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int text = static_cast<std::size_t>(column) < std::size(widest) ? widest[column] : 0;
        for (const QString& line : caption.split(QLatin1Char('\n'))) {
            // The sort indicator beside the caption.
            text = std::max(text, metrics.horizontalAdvance(line) + metrics.height());
        }
        width += text + padding;
    }
    return width;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs->tabBar() && event->type() == QEvent::Shortcut) {
        const bool handled = QMainWindow::eventFilter(watched, event);
        QMetaObject::invokeMethod(
            this,
            [this] { FirstTabStop(m_tabs->currentWidget())->setFocus(Qt::ShortcutFocusReason); },
            Qt::QueuedConnection);
        return handled;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::createActions()
{
    m_newAction = new QAction(tr("&New"), this);
    m_newAction->setShortcut(QKeySequence::New);
    connect(m_newAction, &QAction::triggered, this, &MainWindow::newBook);
    m_openAction = new QAction(tr("&Open…"), this);
    m_openAction->setShortcut(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, &MainWindow::open);
    m_saveAction = new QAction(tr("&Save"), this);
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &MainWindow::save);
    m_saveAsAction = new QAction(tr("Save &As…"), this);
    m_saveAsAction->setShortcuts(
        StandardOr(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    connect(m_saveAsAction, &QAction::triggered, this, &MainWindow::saveAs);
    m_exportCsvAction = new QAction(tr("Export &CSV…"), this);
    connect(m_exportCsvAction, &QAction::triggered, this, &MainWindow::exportCsv);
    m_exportPdfAction = new QAction(tr("Export P&DF…"), this);
    connect(m_exportPdfAction, &QAction::triggered, this, &MainWindow::exportPdf);
    m_printAction = new QAction(tr("&Print…"), this);
    m_printAction->setShortcut(QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, &MainWindow::print);
    m_quitAction = new QAction(tr("&Quit"), this);
    m_quitAction->setShortcuts(StandardOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(m_quitAction, &QAction::triggered, this, &QWidget::close);

    m_undoAction = m_book->undoStack()->createUndoAction(this, tr("&Undo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = m_book->undoStack()->createRedoAction(this, tr("&Redo"));
    m_redoAction->setShortcut(QKeySequence::Redo);

    m_newLeaseAction = new QAction(tr("New &Lease Offer"), this);
    m_newLeaseAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(m_newLeaseAction, &QAction::triggered, this, [this] { addOffer(false); });
    m_newLoanAction = new QAction(tr("New Loa&n Offer"), this);
    m_newLoanAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(m_newLoanAction, &QAction::triggered, this, [this] { addOffer(true); });
    m_removeAction = new QAction(tr("&Remove Offer"), this);
    // Delete belongs to the text fields; in the list it removes the offer.
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_removeAction->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(m_removeAction);
    connect(m_removeAction, &QAction::triggered, this, &MainWindow::removeOffer);

    const QStringList views{tr("&Offer"), tr("&Compare"), tr("&Schedule"), tr("Lease or &Buy")};
    for (int i = 0; i < views.size(); ++i) {
        auto* action = new QAction(views.at(i), this);
        action->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        connect(action, &QAction::triggered, this, [this, i] {
            m_tabs->setCurrentIndex(i);
            FirstTabStop(m_tabs->currentWidget())->setFocus(Qt::ShortcutFocusReason);
        });
        m_viewActions.push_back(action);
    }
    auto* listAction = new QAction(tr("Offer &List"), this);
    listAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_0));
    connect(listAction, &QAction::triggered, this,
            [this] { m_list->setFocus(Qt::ShortcutFocusReason); });
    m_viewActions.push_front(listAction);
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(m_newAction);
    file->addAction(m_openAction);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    file->addAction(m_saveAction);
    file->addAction(m_saveAsAction);
    file->addSeparator();
    file->addAction(m_exportCsvAction);
    file->addAction(m_exportPdfAction);
    file->addAction(m_printAction);
    file->addSeparator();
    file->addAction(m_quitAction);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(m_undoAction);
    edit->addAction(m_redoAction);

    QMenu* offer = menuBar()->addMenu(tr("&Offer"));
    offer->addAction(m_newLeaseAction);
    offer->addAction(m_newLoanAction);
    offer->addSeparator();
    offer->addAction(m_removeAction);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addActions(m_viewActions);
}

int MainWindow::currentRow() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MainWindow::selectRow(int row)
{
    if (row >= 0 && row < m_book->count()) {
        m_list->setCurrentIndex(m_listModel->index(row));
    } else {
        m_list->setCurrentIndex({});
        m_editor->setRow(-1);
        m_removeAction->setEnabled(false);
        m_exportPdfAction->setEnabled(false);
        m_printAction->setEnabled(false);
        refreshSchedule();
    }
}

void MainWindow::refreshSchedule()
{
    const int row = currentRow();
    std::optional<LoanSchedule> schedule;
    if (row < 0 || !m_book->offer(row).isLoan()) {
        m_scheduleTitle->setText(tr("Select a loan offer to see its schedule."));
    } else {
        const OfferFigures figures = m_book->figures(row);
        schedule = figures.schedule;
        if (schedule) {
            m_scheduleTitle->setText(
                tr("%1: %2 months, total interest %3.")
                    .arg(OfferListModel::OfferName(*m_book, row))
                    .arg(schedule->rows.size())
                    .arg(MoneyText(FromCents(schedule->totalInterest), m_book->separators())));
        } else {
            m_scheduleTitle->setText(!figures.scheduleRefusal.isEmpty() ? figures.scheduleRefusal
                                                                        : figures.refusal);
        }
    }
    m_scheduleModel->setSchedule(schedule, m_book->separators());
    m_chart->setSchedule(schedule, m_book->separators());
    // The table shows all its columns; the chart takes the rest of the width.
    m_schedule->resizeColumnsToContents();
    m_schedule->setMinimumWidth(m_schedule->horizontalHeader()->length() +
                                m_schedule->verticalScrollBar()->sizeHint().width() +
                                2 * m_schedule->frameWidth());
}

void MainWindow::updateTitle()
{
    const QString name =
        m_book->filePath().isEmpty() ? tr("Untitled") : QFileInfo(m_book->filePath()).fileName();
    setWindowTitle(tr("%1[*] — Quorvex Offers").arg(name));
    setWindowFilePath(m_book->filePath());
}

void MainWindow::showError(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text);
}

bool MainWindow::maybeSave()
{
    if (!m_book->isModified()) {
        return true;
    }
    const auto answer = QMessageBox::warning(
        this, tr("Unsaved Changes"),
        tr("The offer book has changes that are not saved. Save them first?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        return save();
    }
    return answer == QMessageBox::Discard;
}

void MainWindow::newBook()
{
    if (maybeSave()) {
        m_book->clear();
    }
}

void MainWindow::open()
{
    if (!maybeSave()) {
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open Offer Book"), QString(), BookFilter());
    if (!path.isEmpty()) {
        openFile(path);
    }
}

bool MainWindow::openFile(const QString& path)
{
    QString error;
    if (!m_book->load(path, error)) {
        const QString text =
            tr("“%1” cannot be opened.\n\n%2").arg(QFileInfo(path).fileName(), error);
        if (isVisible()) {
            showError(tr("Cannot Open"), text);
        } else {
            // Opened before the window shows: the message comes over it, not alone.
            QTimer::singleShot(0, this, [this, text] { showError(tr("Cannot Open"), text); });
        }
        return false;
    }
    addRecentFile(m_book->filePath());
    statusBar()->showMessage(tr("Opened %1").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

bool MainWindow::save()
{
    return m_book->filePath().isEmpty() ? saveAs() : saveTo(m_book->filePath());
}

bool MainWindow::saveAs()
{
    QString path =
        QFileDialog::getSaveFileName(this, tr("Save Offer Book"), m_book->filePath(), BookFilter());
    if (path.isEmpty()) {
        return false;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".quorvex");
    }
    return saveTo(path);
}

WindowState MainWindow::windowState()
{
    WindowState state;
    state.selected = currentRow();
    state.sortColumn = m_compare->horizontalHeader()->sortIndicatorSection();
    state.sortOrder = m_compare->horizontalHeader()->sortIndicatorOrder();
    state.lease = m_leaseOrBuy->chosenLease();
    state.loan = m_leaseOrBuy->chosenLoan();
    return state;
}

void MainWindow::restoreWindowState()
{
    const WindowState state = WindowStateOf(m_book->fileObject(kWindowStateKey), m_book->count());
    selectRow(state.selected >= 0 ? state.selected : (m_book->count() > 0 ? 0 : -1));
    if (state.sortColumn >= 0) {
        m_compare->sortByColumn(state.sortColumn, state.sortOrder);
    } else {
        m_compare->sortByColumn(CompareModel::Judged, Qt::AscendingOrder);
    }
    m_leaseOrBuy->choose(state.lease, state.loan);
    m_openedState = windowState();
}

bool MainWindow::saveTo(const QString& path)
{
    if (const WindowState state = windowState();
        state != m_openedState || m_book->hasFileObject(kWindowStateKey)) {
        m_book->setFileObject(kWindowStateKey,
                              WindowStateJson(state, m_book->fileObject(kWindowStateKey)));
    }
    QString error;
    if (!m_book->save(path, error)) {
        showError(tr("Cannot Save"), tr("The offer book was not saved.\n\n%1").arg(error));
        return false;
    }
    addRecentFile(m_book->filePath());
    statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

void MainWindow::exportCsv()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Export CSV"), QString(),
                                                tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".csv");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(OffersCsv(*m_book)) < 0 || !file.commit()) {
        showError(tr("Cannot Export"),
                  tr("The CSV file was not written: %1.").arg(file.errorString()));
    }
}

void MainWindow::exportPdf()
{
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    QString path = QFileDialog::getSaveFileName(this, tr("Export PDF"), QString(),
                                                tr("PDF files (*.pdf);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    QString error;
    if (!ExportDealSheetPdf(*m_book, row, path, error)) {
        showError(tr("Cannot Export"), error);
    }
}

void MainWindow::print()
{
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Deal Sheet"));
    if (dialog.exec() == QDialog::Accepted) {
        PrintDealSheet(*m_book, row, printer);
    }
}

void MainWindow::addOffer(bool loan)
{
    Offer offer = loan ? NewLoanOffer() : NewLeaseOffer();
    offer.values[kDate] = QDate::currentDate().toString(Qt::ISODate);
    m_book->addOffer(offer, loan ? tr("New Loan Offer") : tr("New Lease Offer"));
    m_tabs->setCurrentWidget(m_editor);
    m_editor->focusFirstField();
}

void MainWindow::removeOffer()
{
    const int row = currentRow();
    if (row >= 0) {
        m_book->removeOffer(row);
    }
}

void MainWindow::addRecentFile(const QString& path)
{
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kMaxRecentFiles) {
        recent.removeLast();
    }
    settings.setValue(kRecentKey, recent);
    updateRecentMenu();
}

void MainWindow::updateRecentMenu()
{
    m_recentMenu->clear();
    const QStringList recent = QSettings().value(kRecentKey).toStringList();
    for (int i = 0; i < recent.size(); ++i) {
        const QString& path = recent.at(i);
        QAction* action = m_recentMenu->addAction(tr("&%1 %2").arg(i + 1).arg(
            QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (maybeSave()) {
                openFile(path);
            }
        });
    }
    m_recentMenu->setEnabled(!recent.isEmpty());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveState());
    if (auto* splitter = qobject_cast<QSplitter*>(centralWidget())) {
        settings.setValue(kSplitterKey, splitter->saveState());
    }
    event->accept();
}

} // namespace quorvex::offers
