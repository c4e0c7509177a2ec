#pragma once
// The window of Quorvex Offers: the offer list on the left; the selected offer, the
// comparison of all offers and a loan's schedule in tabs on the right; the File, Edit,
// Offer and View menus. It owns the book and asks before anything replaces unsaved edits.

#include "WindowState.h"

#include <QMainWindow>

class QAction;
class QListView;
class QMenu;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QLabel;

namespace quorvex::offers {

class BalanceChart;
class CompareModel;
class LeaseOrBuyView;
class OfferBook;
class OfferEditor;
class OfferListModel;
class ScheduleModel;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a file as File ▸ Open does, a message box saying why when it cannot (once the
    // window shows, when it is opened before).
    bool openFile(const QString& path);
    OfferBook& book() { return *m_book; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void newBook();
    void open();
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    void exportCsv();
    void exportPdf();
    void print();
    void addOffer(bool loan);
    void removeOffer();
    // Asks whether to save unsaved edits; false when the user cancels.
    bool maybeSave();
    void updateTitle();
    void selectRow(int row);
    int currentRow() const;
    void refreshSchedule();
    void addRecentFile(const QString& path);
    void updateRecentMenu();
    void showError(const QString& title, const QString& text);
    WindowState windowState();
    // What Compare's columns take with dealers' names of 24 characters.
    int compareWidth() const;
    // The book's window object applied: its selection, sort and Lease or Buy's sides.
    void restoreWindowState();

    OfferBook* m_book = nullptr;
    OfferListModel* m_listModel = nullptr;
    CompareModel* m_compareModel = nullptr;
    QSortFilterProxyModel* m_compareSort = nullptr;
    ScheduleModel* m_scheduleModel = nullptr;

    QListView* m_list = nullptr;
    QTabWidget* m_tabs = nullptr;
    OfferEditor* m_editor = nullptr;
    QTableView* m_compare = nullptr;
    QLabel* m_scheduleTitle = nullptr;
    QTableView* m_schedule = nullptr;
    BalanceChart* m_chart = nullptr;
    LeaseOrBuyView* m_leaseOrBuy = nullptr;

    QMenu* m_recentMenu = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_exportCsvAction = nullptr;
    QAction* m_exportPdfAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_quitAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_newLeaseAction = nullptr;
    QAction* m_newLoanAction = nullptr;
    QAction* m_removeAction = nullptr;
    QList<QAction*> m_viewActions;
    // What the book opened to: a book saved unchanged gets no window object it did not have.
    WindowState m_openedState;
};

} // namespace quorvex::offers
