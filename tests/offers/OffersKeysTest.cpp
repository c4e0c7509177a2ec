// The offer window by the keyboard alone: every Alt+letter on every page lands where its
// underlined letter says, and a whole book typed with Tab and keys holds every field typed.

#include "Mnemonics.h"
#include "WindowDriving.h"

#include "MainWindow.h"
#include "OfferBook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvex::offers;
using namespace quorvex::offers::test;

namespace {

// What Alt+letter leads to, letter by letter; a letter missing leaves the focus in the list.
using Landings = QMap<QChar, QString>;
// A field's key and what is typed into it: a text, an item of a choice, "true" for a flag.
using Typed = QList<QPair<QString, QString>>;

const char kBook[] = R"({"schema": 1, "offers": [
 {"dealer": "Northside Motors", "deal": {"command": "lease", "msrp": 30000, "cap-cost": 27000,
  "down": 2000, "term": 36, "rate": 6}},
 {"dealer": "City Credit Union", "deal": {"command": "loan payment", "price": 25000,
  "down": 5000, "years": 5, "rate": 6.5}}]})";

// What every page shares: the menus, and the tabs with the first field of their page (the
// page shown stays, its first field taking the focus).
Landings Everywhere(int page, const QString& schedule)
{
    const QStringList firsts{u"Dealer"_s, u"compare"_s, schedule, u"leaseChoice"_s};
    Landings landings{{u'F', u"menu &File"_s},
                      {u'E', u"menu &Edit"_s},
                      {u'O', u"menu &Offer"_s},
                      {u'V', u"menu &View"_s}};
    const QString tabKeys = u"RCSB"_s;
    for (int tab = 0; tab < firsts.size(); ++tab) {
        landings[tabKeys.at(tab)] =
            (tab == page ? QString() : u"tab %1 "_s.arg(tab)) + firsts.at(tab);
    }
    return landings;
}

Landings With(Landings landings, const Landings& more)
{
    for (auto it = more.begin(); it != more.end(); ++it) {
        landings[it.key()] = it.value();
    }
    return landings;
}

// A widget as the test names it: by its object name, else by its accessible name.
QString Name(const QWidget* widget)
{
    if (widget == nullptr) {
        return u"nothing"_s;
    }
    return !widget->objectName().isEmpty() ? widget->objectName() : widget->accessibleName();
}

} // namespace

class OffersKeysTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> dir;

    QTabWidget* tabs() const { return window->findChild<QTabWidget*>(u"tabs"_s); }
    QListView* list() const { return window->findChild<QListView*>(u"offerList"_s); }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target != nullptr);
        QTest::keyClick(target, key, modifiers);
        // A tab's key moves the focus once the page shows.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Where the focus went, the tab shown when it changed, or the menu that opened.
    QString landing(int tabBefore) const
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            return u"menu "_s + menu->menuAction()->text();
        }
        QString where = Name(QApplication::focusWidget());
        if (tabs()->currentIndex() != tabBefore) {
            where = u"tab %1 "_s.arg(tabs()->currentIndex()) + where;
        }
        return where;
    }

    // Closes what a key opened: the menu, then the menu bar's keyboard mode.
    void closeMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        if (QApplication::focusWidget() == window->menuBar()) {
            QTest::keyClick(window->menuBar(), Qt::Key_Escape);
        }
    }

    void selectOffer(int row)
    {
        list()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list(), Qt::Key_Home);
        for (int i = 0; i < row; ++i) {
            QTest::keyClick(list(), Qt::Key_Down);
        }
        QCOMPARE(list()->currentIndex().row(), row);
    }

    // Tabs on from the widget with the focus through the deal, typing what is given for each
    // field reached; every field given must be reached once, in the order shown.
    void typeDeal(const Typed& typed)
    {
        auto* editor = window->findChild<QWidget*>(u"editor"_s);
        auto* inputs = window->findChild<QScrollArea*>(u"inputsScroll"_s)->widget();
        QStringList reached;
        int lastTop = -1;
        int lastLeft = -1;
        for (int stops = 0; stops < 200; ++stops) {
            press(Qt::Key_Tab);
            QWidget* field = QApplication::focusWidget();
            QVERIFY(field != nullptr);
            if (!inputs->isAncestorOf(field)) {
                // Past the inputs: to the figures beside them, never elsewhere first.
                QVERIFY2(editor->isAncestorOf(field), qPrintable(Name(field)));
                break;
            }
            // Down the form as it is shown, and left to right where a row holds two (a loan's
            // length and its unit).
            const QPoint at = field->mapTo(inputs, QPoint());
            QVERIFY2(at.y() > lastTop || (at.y() == lastTop && at.x() > lastLeft),
                     qPrintable(Name(field)));
            lastTop = at.y();
            lastLeft = at.x();
            // Shown without scrolling by hand.
            QVERIFY2(field->visibleRegion().boundingRect().height() == field->height(),
                     qPrintable(Name(field)));
            const QString key = field->objectName();
            reached.push_back(key);
            const auto it = std::find_if(typed.begin(), typed.end(),
                                         [&](const auto& entry) { return entry.first == key; });
            if (it == typed.end()) {
                continue;
            }
            if (auto* combo = qobject_cast<QComboBox*>(field)) {
                const int wanted = combo->findText(it->second);
                QVERIFY2(wanted >= 0, qPrintable(it->second));
                while (combo->currentIndex() != wanted) {
                    press(combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
                }
            } else if (qobject_cast<QCheckBox*>(field) != nullptr) {
                press(Qt::Key_Space);
            } else {
                QTest::keyClicks(field, it->second);
            }
        }
        for (const auto& [key, text] : typed) {
            QVERIFY2(reached.count(key) == 1,
                     qPrintable(key + u" reached "_s + QString::number(reached.count(key))));
        }
    }

    // Types one offer from the dealer's name on: its name, date and notes, then its deal.
    void typeOffer(const QString& dealer, const QString& date, const QString& notes,
                   const Typed& deal)
    {
        QCOMPARE(Name(QApplication::focusWidget()), u"Dealer"_s);
        QTest::keyClicks(QApplication::focusWidget(), dealer);
        press(Qt::Key_Tab);
        QCOMPARE(Name(QApplication::focusWidget()), u"Date"_s);
        // Year first, with its separators or without: the field steps on by itself.
        QTest::keyClicks(QApplication::focusWidget(), date);
        press(Qt::Key_Tab);
        QCOMPARE(Name(QApplication::focusWidget()), u"Notes"_s);
        QTest::keyClicks(QApplication::focusWidget(), notes);
        typeDeal(deal);
    }

    // The fields of the selected offer as the editor shows them.
    QString shown(const QString& key) const
    {
        auto* editor = window->findChild<QWidget*>(u"editor"_s);
        for (QWidget* w : editor->findChildren<QWidget*>()) {
            if (Name(w) != key) {
                continue;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                return edit->text();
            }
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                return combo->currentText();
            }
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                return box->isChecked() ? u"true"_s : QString();
            }
            if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
                return text->toPlainText();
            }
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
                return spin->text();
            }
        }
        return u"(no field %1)"_s.arg(key);
    }

private Q_SLOTS:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        UseOwnSettings(*dir, u"Quorvex Offers Keys Test"_s);
        QFile file(dir->filePath(u"two.quorvex"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(kBook) > 0);
    }

    void init()
    {
        window = std::make_unique<MainWindow>();
        ShowActive(window.get());
    }

    void cleanup()
    {
        closeMenus();
        window->book().undoStack()->setClean();
        window.reset();
    }

    void everyAltLetterOnEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("offer");
        QTest::addColumn<Landings>("landings");

        const Landings offerPage{{u'D', u"Dealer"_s}, {u'T', u"Date"_s}, {u'N', u"Notes"_s}};
        QTest::newRow("lease's offer page")
            << 0 << 0
            << With(Everywhere(0, u"schedulePage"_s), With(offerPage, {{u'Q', u"quote"_s}}));
        // A loan is not quoted two ways: that caption is hidden and its key goes nowhere.
        QTest::newRow("loan's offer page")
            << 0 << 1 << With(Everywhere(0, u"schedule"_s), offerPage);
        QTest::newRow("compare") << 1 << 1 << Everywhere(1, u"schedule"_s);
        QTest::newRow("schedule") << 2 << 1 << Everywhere(2, u"schedule"_s);
        QTest::newRow("lease or buy")
            << 3 << 1
            << With(Everywhere(3, u"schedule"_s), {{u'L', u"leaseChoice"_s},
                                                   {u'A', u"loanChoice"_s},
                                                   {u'M', u"horizon-months"_s},
                                                   {u'U', u"resale-value"_s},
                                                   {u'Y', u"cash-rate"_s}});
    }

    void everyAltLetterOnEveryPage()
    {
        QFETCH(int, page);
        QFETCH(int, offer);
        QFETCH(Landings, landings);
        QVERIFY(window->openFile(dir->filePath(u"two.quorvex"_s)));
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            // From the same place each time: the page shown, the focus in the offer list.
            tabs()->setCurrentIndex(page);
            selectOffer(offer);
            const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
            press(key, Qt::AltModifier);
            const QString landed = landing(page);
            closeMenus();
            QCOMPARE(landed, landings.value(QLatin1Char(letter), u"offerList"_s));
        }
    }

    void mnemonicsAreUniqueInTheWindow()
    {
        QVERIFY(window->openFile(dir->filePath(u"two.quorvex"_s)));
        const QString shared = quorvex::offers::test::SharedMnemonic(
            quorvex::offers::test::MnemonicTexts(*window, {0, 1}));
        QVERIFY2(shared.isEmpty(), qPrintable(shared));
    }

    void leaseOrBuyTabsDownItsForm()
    {
        QVERIFY(window->openFile(dir->filePath(u"two.quorvex"_s)));
        selectOffer(0);
        press(Qt::Key_B, Qt::AltModifier);
        QCOMPARE(Name(QApplication::focusWidget()), u"leaseChoice"_s);
        press(Qt::Key_Tab);
        QCOMPARE(Name(QApplication::focusWidget()), u"loanChoice"_s);
        // The last choice buys the leased vehicle: its loan's fields show above the months.
        press(Qt::Key_End);
        QStringList reached;
        for (const QString& text : {u"5.9"_s, u"48"_s, u"1000"_s, u"36"_s, u"16500"_s, u"4"_s}) {
            press(Qt::Key_Tab);
            reached.push_back(Name(QApplication::focusWidget()));
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        QCOMPARE(reached, (QStringList{u"loan-rate"_s, u"loan-months"_s, u"loan-down"_s,
                                       u"horizon-months"_s, u"resale-value"_s, u"cash-rate"_s}));
        const OfferBook& book = window->book();
        QCOMPARE((QStringList{book.value(0, u"loan-rate"_s), book.value(0, u"loan-months"_s),
                              book.value(0, u"loan-down"_s), book.value(0, u"horizon-months"_s),
                              book.value(0, u"resale-value"_s), book.value(0, u"cash-rate"_s)}),
                 (QStringList{u"5.9"_s, u"48"_s, u"1000"_s, u"36"_s, u"16500"_s, u"4"_s}));
        // Then the figures beside the chart, which hold the comparison.
        press(Qt::Key_Tab);
        QCOMPARE(Name(QApplication::focusWidget()), u"leaseOrBuyFigures"_s);
    }

    void threeOffersTypedByTabAndKeys()
    {
        // Ctrl+L and Ctrl+Shift+L add an offer with the focus in its dealer's name.
        press(Qt::Key_L, Qt::ControlModifier);
        typeOffer(u"Northside Motors"_s, u"2024-05-02"_s, u"MF looks high"_s,
                  {{u"quote"_s, u"a monthly payment"_s},
                   {u"msrp"_s, u"30,000"_s},
                   {u"cap-cost"_s, u"27000"_s},
                   {u"down"_s, u"3500"_s},
                   {u"term"_s, u"36"_s},
                   {u"residual"_s, u"17100"_s},
                   {u"payment"_s, u"399"_s},
                   {u"buy-rate"_s, u"0.0025"_s},
                   {u"doc-fee"_s, u"85.50"_s},
                   {u"no-first-payment-at-signing"_s, u"true"_s}});
        press(Qt::Key_L, Qt::ControlModifier);
        typeOffer(u"Lakeview Auto"_s, u"20240503"_s, QString(),
                  {{u"msrp"_s, u"30000"_s},
                   {u"cap-cost"_s, u"27000"_s},
                   {u"down"_s, u"2000"_s},
                   {u"trade-in"_s, u"1000"_s},
                   {u"rebates"_s, u"500"_s},
                   {u"term"_s, u"36"_s},
                   {u"rate"_s, u"6"_s},
                   {u"tax-rate"_s, u"6"_s},
                   {u"tax-method"_s, u"on all payments, at signing"_s},
                   {u"tax-fees"_s, u"true"_s}});
        press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        typeOffer(u"City Credit Union"_s, u"20240504"_s, u"preapproved"_s,
                  {{u"price"_s, u"25000"_s},
                   {u"down"_s, u"5000"_s},
                   {u"loan-term"_s, u"60"_s},
                   {u"loan-term-unit"_s, u"months"_s},
                   {u"rate"_s, u"6.5"_s},
                   {u"tax-rate"_s, u"7.25"_s},
                   {u"tax-paid"_s, u"true"_s}});
        QCOMPARE(window->book().count(), 3);

        // Each offer, selected again in the list, shows every field as typed.
        const QList<QList<QPair<QString, QString>>> expected{
            {{u"Dealer"_s, u"Northside Motors"_s},
             {u"Date"_s, u"2024-05-02"_s},
             {u"Notes"_s, u"MF looks high"_s},
             {u"quote"_s, u"a monthly payment"_s},
             {u"msrp"_s, u"30,000"_s},
             {u"cap-cost"_s, u"27000"_s},
             {u"down"_s, u"3500"_s},
             {u"trade-in"_s, QString()},
             {u"term"_s, u"36"_s},
             {u"residual"_s, u"17100"_s},
             {u"payment"_s, u"399"_s},
             {u"buy-rate"_s, u"0.0025"_s},
             {u"doc-fee"_s, u"85.50"_s},
             {u"payment-includes-tax"_s, QString()},
             {u"no-first-payment-at-signing"_s, u"true"_s}},
            {{u"Dealer"_s, u"Lakeview Auto"_s},
             {u"Date"_s, u"2024-05-03"_s},
             {u"Notes"_s, QString()},
             {u"quote"_s, u"a money factor or rate"_s},
             {u"msrp"_s, u"30000"_s},
             {u"cap-cost"_s, u"27000"_s},
             {u"down"_s, u"2000"_s},
             {u"trade-in"_s, u"1000"_s},
             {u"rebates"_s, u"500"_s},
             {u"term"_s, u"36"_s},
             {u"rate"_s, u"6"_s},
             {u"money-factor"_s, QString()},
             {u"tax-rate"_s, u"6"_s},
             {u"tax-method"_s, u"on all payments, at signing"_s},
             {u"tax-fees"_s, u"true"_s},
             {u"tax-reduction"_s, QString()}},
            {{u"Dealer"_s, u"City Credit Union"_s},
             {u"Date"_s, u"2024-05-04"_s},
             {u"Notes"_s, u"preapproved"_s},
             {u"price"_s, u"25000"_s},
             {u"down"_s, u"5000"_s},
             {u"loan-term"_s, u"60"_s},
             {u"loan-term-unit"_s, u"months"_s},
             {u"rate"_s, u"6.5"_s},
             {u"tax-rate"_s, u"7.25"_s},
             {u"tax-paid"_s, u"true"_s},
             {u"fees-paid"_s, QString()}}};
        for (int row = 0; row < 3; ++row) {
            selectOffer(row);
            for (const auto& [key, text] : expected.at(row)) {
                QCOMPARE(shown(key), text);
            }
        }
        QCOMPARE(window->book().value(0, u"date"_s), u"2024-05-02"_s);
        QCOMPARE(window->book().value(2, u"loan-term-unit"_s), u"months"_s);
    }
};

QTEST_MAIN(OffersKeysTest)
#include "OffersKeysTest.moc"
