// The comparison of a book while its offers are edited: each edit changes its own row and the
// cheapest's mark, never resets the table, and the row selected stays selected.

#include "CompareModel.h"
#include "MainWindow.h"
#include "OfferBook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvex::offers;

class OffersCompareTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;

    void showTab(int index)
    {
        auto* tabs = window->findChild<QTabWidget*>(u"tabs"_s);
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QTRY_COMPARE(tabs->currentIndex(), index);
    }

    QTableView* compare() const { return window->findChild<QTableView*>(u"compare"_s); }

    // The compare table's row showing the dealer, -1 when none does.
    int compareRow(const QString& dealer) const
    {
        const QAbstractItemModel* model = compare()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, CompareModel::Dealer).data().toString() == dealer) {
                return row;
            }
        }
        return -1;
    }

    QString cheapestDealer() const
    {
        const QAbstractItemModel* model = compare()->model();
        QStringList marked;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!model->index(row, CompareModel::Cheapest).data().toString().isEmpty()) {
                marked << model->index(row, CompareModel::Dealer).data().toString();
            }
        }
        return marked.join(u", "_s);
    }

    void clickCompareRow(const QString& dealer)
    {
        const int row = compareRow(dealer);
        QVERIFY2(row >= 0, qPrintable(dealer));
        QTableView* table = compare();
        const QModelIndex index = table->model()->index(row, CompareModel::Kind);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    }

    QString selectedDealer() const
    {
        const QModelIndexList rows =
            compare()->selectionModel()->selectedRows(CompareModel::Dealer);
        return rows.size() == 1 ? rows.front().data().toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->filePath(u"cfg"_s));
        QApplication::setOrganizationName(u"Quorvex"_s);
        QApplication::setApplicationName(u"Quorvex Offers Compare Test"_s);
    }

    void init()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(window->openFile(QStringLiteral(QUORVEX_OFFERS_EXAMPLE_BOOK)));
    }

    void cleanup()
    {
        window->book().undoStack()->setClean();
        window.reset();
    }

    void editsKeepTheSelectionAndMoveTheMark_data()
    {
        QTest::addColumn<int>("listRow");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cheapest");
        // The example book: Lakeview Auto is the cheapest (351.60 a month in effect), then
        // City Credit Union (474.66), then Northside Motors (496.22).
        QTest::newRow("a dearer offer made the cheapest")
            << 0 << u"payment"_s << u"230"_s << u"Northside Motors"_s;
        QTest::newRow("the cheapest made unreadable")
            << 1 << u"cap-cost"_s << u"27x"_s << u"City Credit Union"_s;
        QTest::newRow("the cheapest dearer, still the cheapest")
            << 1 << u"cap-cost"_s << u"27100"_s << u"Lakeview Auto"_s;
        QTest::newRow("the selected offer edited, the mark stays")
            << 2 << u"down"_s << u"6000"_s << u"Lakeview Auto"_s;
    }

    void editsKeepTheSelectionAndMoveTheMark()
    {
        QFETCH(int, listRow);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, cheapest);
        showTab(1);
        QCOMPARE(cheapestDealer(), u"Lakeview Auto"_s);
        clickCompareRow(u"City Credit Union"_s);
        QCOMPARE(selectedDealer(), u"City Credit Union"_s);
        QSignalSpy resets(compare()->model(), &QAbstractItemModel::modelReset);

        auto* list = window->findChild<QListView*>(u"offerList"_s);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(listRow, 0)).center());
        showTab(0);
        auto* edit = window->findChild<QWidget*>(u"editor"_s)->findChild<QLineEdit*>(field);
        QVERIFY2(edit != nullptr, qPrintable(field));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        showTab(1);

        QCOMPARE(cheapestDealer(), cheapest);
        QCOMPARE(selectedDealer(), u"City Credit Union"_s);
        QCOMPARE(resets.count(), 0);
        // Taken back, the table is as it was.
        while (window->book().undoStack()->canUndo()) {
            QTest::keySequence(window.get(), QKeySequence::Undo);
        }
        QCOMPARE(cheapestDealer(), u"Lakeview Auto"_s);
        QCOMPARE(selectedDealer(), u"City Credit Union"_s);
    }

    void offersAddedAndRemovedKeepTheSelection()
    {
        showTab(1);
        clickCompareRow(u"Northside Motors"_s);
        QSignalSpy resets(compare()->model(), &QAbstractItemModel::modelReset);
        // A new lease, empty and so never the cheapest, then the cheapest removed from the
        // list by its Delete key.
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        QTRY_COMPARE(window->book().count(), 4);
        showTab(1);
        QCOMPARE(compare()->model()->rowCount(), 4);
        QCOMPARE(selectedDealer(), u"Northside Motors"_s);
        QCOMPARE(cheapestDealer(), u"Lakeview Auto"_s);
        auto* list = window->findChild<QListView*>(u"offerList"_s);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(window->book().count(), 3);
        QCOMPARE(compareRow(u"Lakeview Auto"_s), -1);
        QCOMPARE(cheapestDealer(), u"City Credit Union"_s);
        QCOMPARE(selectedDealer(), u"Northside Motors"_s);
        QCOMPARE(resets.count(), 0);
    }
};

QTEST_MAIN(OffersCompareTest)
#include "OffersCompareTest.moc"
