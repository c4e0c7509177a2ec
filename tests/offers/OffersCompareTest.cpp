// Books as they grow: the comparison while offers are edited (each edit changes its own row and
// the cheapest's mark, never resets the table, and the row selected stays selected), and a
// note longer than the notes field shows.

#include "CompareModel.h"
#include "MainWindow.h"
#include "NotesField.h"
#include "OfferBook.h"
#include "WindowDriving.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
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
using namespace quorvex::offers::test;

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
        UseOwnSettings(*dir, u"Quorvex Offers Compare Test"_s);
    }

    void init()
    {
        window = std::make_unique<MainWindow>();
        ShowActive(window.get());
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
        // The example book: two 36-month leases of one residual and a loan, set against them
        // over 36 months: City Credit Union is the cheapest (its 5,000 down and 36 payments
        // less what the buyer owns then), then Lakeview Auto (351.60), then Northside Motors
        // (496.22).
        QTest::newRow("a dearer offer made the cheapest")
            << 1 << u"cap-cost"_s << u"22000"_s << u"Lakeview Auto"_s;
        QTest::newRow("the cheapest made unreadable")
            << 2 << u"price"_s << u"25x"_s << u"Lakeview Auto"_s;
        QTest::newRow("the cheapest dearer, still the cheapest")
            << 2 << u"price"_s << u"25100"_s << u"City Credit Union"_s;
        QTest::newRow("the selected offer edited, the mark stays")
            << 2 << u"down"_s << u"6000"_s << u"City Credit Union"_s;
        // Told apart by a term, the leases are ranked alone and the loan stands apart.
        QTest::newRow("a lease of another term") << 0 << u"term"_s << u"39"_s << u"Lakeview Auto"_s;
    }

    void editsKeepTheSelectionAndMoveTheMark()
    {
        QFETCH(int, listRow);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, cheapest);
        showTab(1);
        QCOMPARE(cheapestDealer(), u"City Credit Union"_s);
        clickCompareRow(u"City Credit Union"_s);
        QCOMPARE(selectedDealer(), u"City Credit Union"_s);
        QSignalSpy resets(compare()->model(), &QAbstractItemModel::modelReset);

        ClickRow(window->findChild<QListView*>(u"offerList"_s), listRow);
        showTab(0);
        TypeOver(window->findChild<QWidget*>(u"editor"_s), field, text);
        showTab(1);

        QCOMPARE(cheapestDealer(), cheapest);
        QCOMPARE(selectedDealer(), u"City Credit Union"_s);
        QCOMPARE(resets.count(), 0);
        // Taken back, the table is as it was.
        while (window->book().undoStack()->canUndo()) {
            QTest::keySequence(window.get(), QKeySequence::Undo);
        }
        QCOMPARE(cheapestDealer(), u"City Credit Union"_s);
        QCOMPARE(selectedDealer(), u"City Credit Union"_s);
    }

    void offersAddedAndRemovedKeepTheSelection()
    {
        showTab(1);
        clickCompareRow(u"Northside Motors"_s);
        QSignalSpy resets(compare()->model(), &QAbstractItemModel::modelReset);
        // A new lease, empty and so never the cheapest, then the cheapest removed from the
        // list by its Delete key: the leases are left, ranked among themselves.
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        QTRY_COMPARE(window->book().count(), 4);
        showTab(1);
        QCOMPARE(compare()->model()->rowCount(), 4);
        QCOMPARE(selectedDealer(), u"Northside Motors"_s);
        QCOMPARE(cheapestDealer(), u"City Credit Union"_s);
        auto* list = window->findChild<QListView*>(u"offerList"_s);
        ClickRow(list, 2);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(window->book().count(), 3);
        QCOMPARE(compareRow(u"City Credit Union"_s), -1);
        QCOMPARE(cheapestDealer(), u"Lakeview Auto"_s);
        QCOMPARE(compare()
                     ->model()
                     ->index(compareRow(u"Lakeview Auto"_s), CompareModel::Cheapest)
                     .data()
                     .toString(),
                 u"cheapest lease"_s);
        QCOMPARE(selectedDealer(), u"Northside Motors"_s);
        QCOMPARE(resets.count(), 0);
    }

    void longNoteIsShownCutAndKeptWhole_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("cut");
        QTest::newRow("as long as is shown") << int{NotesField::kLongestShown} << false;
        QTest::newRow("one more") << int{NotesField::kLongestShown} + 1 << true;
        QTest::newRow("7 MiB") << 7 * 1024 * 1024 << true;
    }

    void longNoteIsShownCutAndKeptWhole()
    {
        QFETCH(int, length);
        QFETCH(bool, cut);
        QString note(length, u'n');
        note[0] = u'A';
        const QString path = dir->filePath(u"note.quorvex"_s);
        const QString saved = dir->filePath(u"saved.quorvex"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"schema": 1, "offers": [{"notes": ")" + note.toUtf8() +
                       R"(", "deal": {"command": "loan payment"}}]})");
        }
        QVERIFY(window->openFile(path));
        auto* field = window->findChild<NotesField*>();
        QVERIFY(field != nullptr);
        QCOMPARE(field->isReadOnly(), cut);
        QCOMPARE(field->toPlainText().size(), cut ? NotesField::kLongestShown + 1 : length);
        QCOMPARE(field->accessibleDescription().isEmpty(), !cut);
        // Keys typed into it: a note shown whole takes them, a cut one is left as it is.
        QTest::mouseClick(field->viewport(), Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(field, u"x"_s);
        const QString expected = cut ? note : u"x"_s + note;
        QCOMPARE(window->book().value(0, u"notes"_s), expected);
        QString error;
        QVERIFY2(window->book().save(saved, error), qPrintable(error));
        OfferBook reread{quorvex::NumSeparators{}};
        QVERIFY2(reread.load(saved, error), qPrintable(error));
        QCOMPARE(reread.value(0, u"notes"_s), expected);
    }
};

QTEST_MAIN(OffersCompareTest)
#include "OffersCompareTest.moc"
