// What the window shows of a book comes back with it: the offer selected, Compare's sort and
// the two sides of Lease or Buy, saved in the book and set again when it is opened.

#include "ModalAnswer.h"
#include "WindowDriving.h"

#include "CompareModel.h"
#include "LeaseOrBuyFigures.h"
#include "MainWindow.h"
#include "OfferBook.h"
#include "WindowState.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvex::offers;
using namespace quorvex::offers::test;

// QTest::addColumn and QFETCH carry a WindowState as a metatype. The macro specializes a Qt
// template, so it stands at global scope, ahead of the first use.
Q_DECLARE_METATYPE(quorvex::offers::WindowState)

namespace {

// Two leases and two loans, so that no choice is the one a book opens to by itself.
const char kFourOffers[] = R"({"schema": 1, "offers": [
 {"dealer": "Northside Motors", "deal": {"command": "lease", "msrp": 30000, "cap-cost": 27000,
  "down": 2000, "term": 36, "rate": 6}},
 {"dealer": "Lakeview Auto", "deal": {"command": "lease", "msrp": 31000, "cap-cost": 28000,
  "down": 1000, "term": 36, "money-factor": 0.0021}},
 {"dealer": "City Credit Union", "deal": {"command": "loan payment", "price": 25000,
  "down": 5000, "years": 5, "rate": 6.5}},
 {"dealer": "Harbor Credit", "deal": {"command": "loan payment", "price": 26000,
  "down": 3000, "months": 48, "rate": 4.9}}]})";

// The braces fill the state by position. Four of the five values are plain ints, so two of them
// swapped would still compile and only show as a wrong state.
WindowState State(int selected, int column, Qt::SortOrder order, int lease, int loan)
{
    return {selected, column, order, lease, loan};
}

} // namespace

namespace QTest {
// QCOMPARE looks for this specialization to print both states when they differ; without it a
// failure would name the expressions but not their values.
template <> char* toString(const WindowState& s)
{
    // The text lives in a temporary that ends with this statement, hence the copy by qstrdup,
    // which QTest frees after printing.
    return qstrdup(qPrintable(u"selected %1, sort %2 %3, lease %4, loan %5"_s.arg(s.selected)
                                  .arg(s.sortColumn)
                                  .arg(s.sortOrder == Qt::DescendingOrder ? u"down"_s : u"up"_s)
                                  .arg(s.lease)
                                  .arg(s.loan)));
}
} // namespace QTest

// Drives a real window by keys and clicks, saves the book, and reads the choices back in a second
// window; the last test checks the JSON conversion alone, with no window. A test that needs a
// window calls newWindow first, and cleanup takes it down again. The directory is shared by all
// tests, so each uses file names of its own.
class OffersKeptTest : public QObject
{
    Q_OBJECT

private:
    // Null before newWindow and after cleanup; the finders below dereference it, so they need a
    // window.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString& name) const { return dir->filePath(name); }
    // Looked up by object name on each call, so no pointer is kept from a window already
    // destroyed. A widget renamed in the window gives null here.
    QTabWidget* tabs() const { return window->findChild<QTabWidget*>(u"tabs"_s); }
    QListView* list() const { return window->findChild<QListView*>(u"offerList"_s); }
    QTableView* compare() const { return window->findChild<QTableView*>(u"compare"_s); }
    QComboBox* combo(const QString& name) const { return window->findChild<QComboBox*>(name); }

    // make_unique builds the new window before the assignment deletes an old one, so a test that
    // wants no two alive at once resets the pointer first.
    void newWindow()
    {
        window = std::make_unique<MainWindow>();
        ShowActive(window.get());
    }

    // Called after each file dialog: the keys that follow go to QApplication::focusWidget(), which
    // is null while no window of the application is active.
    void reactivate() { Activate(window.get()); }

    void openByDialog(const QString& name)
    {
        // The answer is arranged before the shortcut is sent, since a modal dialog would hold up
        // keySequence until it closes.
        AnswerFileDialog(path(name));
        QTest::keySequence(window.get(), QKeySequence::Open);
        reactivate();
    }

    // A choice of a combo box by keys: its own key, then up or down to the item.
    void chooseByKeys(Qt::Key mnemonic, const QString& name, int wanted)
    {
        QTest::keyClick(QApplication::focusWidget(), mnemonic, Qt::AltModifier);
        QComboBox* box = combo(name);
        QCOMPARE(QApplication::focusWidget(), box);
        // Found by the item's data, not its row: the data names an offer by its index in the book,
        // or is kBuyLeasedVehicle. findData gives -1 when no item holds it.
        const int index = box->findData(wanted);
        QVERIFY(index >= 0);
        ChooseByKeys(box, index);
    }

    void clickHeader(int column)
    {
        QHeaderView* header = compare()->horizontalHeader();
        // The middle of the section, as a press near its edge would resize the column instead of
        // sorting. With the section at 200 and 80 wide, x is 240.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        // A header is a scroll area, so its viewport is what takes mouse events.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

private Q_SLOTS:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        UseOwnSettings(*dir, u"Quorvex Offers Kept Test"_s);
    }

    // Runs after each test, a failed one too. The window is null after the JSON test, which builds
    // none.
    void cleanup()
    {
        if (window) {
            window->book().undoStack()->setClean();
        }
        window.reset();
    }

    void everyChoiceComesBackWithTheBook()
    {
        QFile file(path(u"four.quorvex"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(kFourOffers) > 0);
        // Closed here so that the bytes are flushed to disk before the window reads them.
        file.close();
        newWindow();
        openByDialog(u"four.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 4);

        // The last loan selected in the list.
        list()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list(), Qt::Key_End);
        QCOMPARE(list()->currentIndex().row(), 3);
        // Compare sorted by total cost, dearest first: two clicks on its header.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(tabs()->currentIndex(), 1);
        // The first click makes this the sort column, ascending; the second turns the order
        // around.
        clickHeader(CompareModel::TotalCost);
        clickHeader(CompareModel::TotalCost);
        QCOMPARE(compare()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Lease or Buy: the second lease against buying the leased vehicle itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        chooseByKeys(Qt::Key_L, u"leaseChoice"_s, 1);
        chooseByKeys(Qt::Key_A, u"loanChoice"_s, kBuyLeasedVehicle);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"24"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"18000"_s);
        // Back from resale-value: the first Shift+Tab reaches horizon-months, the second
        // loan-down. Two more below reach loan-months for 60 and loan-rate for 5.5. These loan
        // fields show because the leased vehicle is the one bought.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"loan-down"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"60"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"5.5"_s);

        AnswerFileDialog(path(u"kept.quorvex"_s));
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        reactivate();
        // The typed figures edited the book, so the flag clearing tells that the save is done.
        QTRY_VERIFY(!window->isWindowModified());

        // A window of its own, as after a restart, opens the saved book.
        window.reset();
        newWindow();
        openByDialog(u"kept.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 4);
        QCOMPARE(list()->currentIndex().row(), 3);
        QCOMPARE(compare()->horizontalHeader()->sortIndicatorSection(),
                 int(CompareModel::TotalCost));
        QCOMPARE(compare()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // The page must be showing, or isVisible() below would be false for its fields.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(combo(u"leaseChoice"_s)->currentData().toInt(), 1);
        QCOMPARE(combo(u"loanChoice"_s)->currentData().toInt(), kBuyLeasedVehicle);
        const QStringList shown{u"horizon-months"_s, u"resale-value"_s, u"loan-rate"_s,
                                u"loan-months"_s};
        QStringList texts;
        for (const QString& name : shown) {
            auto* field = window->findChild<QLineEdit*>(name);
            QVERIFY(field != nullptr && field->isVisible());
            texts.push_back(field->text());
        }
        // The inner parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(texts, (QStringList{u"24"_s, u"18000"_s, u"5.5"_s, u"60"_s}));
    }

    // Opening a book selects an offer by itself; that alone must not add the window's key to the
    // file.
    void bookSavedUnchangedGetsNoWindowObject()
    {
        QFile file(path(u"plain.quorvex"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(kFourOffers) > 0);
        file.close();
        newWindow();
        openByDialog(u"plain.quorvex"_s);
        QTRY_COMPARE(window->book().count(), 4);
        AnswerFileDialog(path(u"plain-saved.quorvex"_s));
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        reactivate();
        // Nothing was edited, so the modified flag could not tell when the save is done; the new
        // file's appearance does.
        QTRY_VERIFY(QFile::exists(path(u"plain-saved.quorvex"_s)));
        QFile saved(path(u"plain-saved.quorvex"_s));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(!QJsonDocument::fromJson(saved.readAll()).object().contains(kWindowStateKey));
    }

    void windowObjectRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<WindowState>("state");
        // What an absent or rejected key reads as: -1 for each number, and ascending order.
        const WindowState none = State(-1, -1, Qt::AscendingOrder, -1, -1);
        QTest::newRow("empty") << QByteArray("{}") << none;
        QTest::newRow("every choice")
            << QByteArray(R"({"selected": 3, "compare-sort": "total-cost",
                 "compare-descending": true, "lease-or-buy-lease": 1,
                 "lease-or-buy-loan": "buy-the-leased-vehicle"})")
            << State(3, CompareModel::TotalCost, Qt::DescendingOrder, 1, kBuyLeasedVehicle);
        // A number is an offer's index, here 2 for the third offer, while buying the leased
        // vehicle is written as a text.
        QTest::newRow("a loan offer")
            << QByteArray(R"({"compare-sort": "dealer", "lease-or-buy-loan": 2})")
            << State(-1, CompareModel::Dealer, Qt::AscendingOrder, -1, 2);
        // A stale or hand-edited object opens the book as if it were not there.
        QTest::newRow("past the last offer")
            << QByteArray(R"({"selected": 4, "lease-or-buy-lease": 9})") << none;
        // Each value has the wrong form for its key: below zero, not whole, a text of digits where
        // a number belongs, a number where a column's name belongs.
        QTest::newRow("negative, fractional, texts")
            << QByteArray(R"({"selected": -1, "lease-or-buy-lease": 1.5,
                 "lease-or-buy-loan": "2", "compare-sort": 3})")
            << none;
        QTest::newRow("unknown column") << QByteArray(R"({"compare-sort": "colour"})") << none;
        // Far beyond an int, so it has to be rejected while still a double.
        QTest::newRow("huge") << QByteArray(R"({"selected": 1e300})") << none;
    }

    void windowObjectRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(WindowState, state);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // The 4 is the number of offers: indexes 0 to 3 are kept, so the rows with 4 and 9 read as
        // -1.
        QCOMPARE(WindowStateOf(object, 4), state);
        // Written back, it reads the same; keys of a later version stay.
        QJsonObject later = object;
        later.insert(u"zoom"_s, 2);
        // The state is written over the object it came from, rejected values included, so a stale
        // entry must not come back as a choice.
        const QJsonObject written = WindowStateJson(state, later);
        QCOMPARE(WindowStateOf(written, 4), state);
        QCOMPARE(written.value(u"zoom"_s).toInt(), 2);
    }
};

// Makes a QApplication, which widgets need; the guiless main would not do.
QTEST_MAIN(OffersKeptTest)
#include "OffersKeptTest.moc"
