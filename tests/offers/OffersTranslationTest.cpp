// Quorvex Offers in the user's language, run under LANG of a language it ships: the window's
// menus, their entries and the tabs are all translated, their underlined letters stay unique,
// Qt's own buttons speak the language too, and so do the core's notices and warnings.

#include "Mnemonics.h"
#include "WindowDriving.h"

#include "MainWindow.h"
#include "OfferBook.h"
#include "Translations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvex::offers;
using namespace quorvex::offers::test;

namespace {

const char kBook[] = R"({"schema": 1, "offers": [
 {"dealer": "Northside Motors", "deal": {"command": "lease", "msrp": 30000, "term": 36}},
 {"dealer": "City Credit Union", "deal": {"command": "loan payment", "price": 25000}}]})";

// The menu titles, every entry of every menu but the recent files, and the tabs, in order.
QStringList MenusAndTabs(MainWindow& window)
{
    QStringList texts;
    for (QAction* action : window.menuBar()->actions()) {
        texts.push_back(action->text());
        for (QAction* entry : action->menu()->actions()) {
            if (!entry->isSeparator()) {
                texts.push_back(entry->text());
            }
        }
    }
    auto* tabs = window.findChild<QTabWidget*>(u"tabs"_s);
    for (int i = 0; i < tabs->count(); ++i) {
        texts.push_back(tabs->tabText(i));
    }
    return texts;
}

QStringList ButtonTexts()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QStringList texts;
    for (const auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}) {
        texts.push_back(box.button(which)->text().remove(u'&'));
    }
    return texts;
}

} // namespace

class OffersTranslationTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;

private Q_SLOTS:
    void initTestCase()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        UseOwnSettings(*dir, u"Quorvex Offers Translation Test"_s);
        QFile file(dir->filePath(u"two.quorvex"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(kBook) > 0);
        // Run under the language's LANG: a test run in English would prove nothing.
        const QLocale::Language language = QLocale().language();
        QVERIFY2(language == QLocale::Spanish || language == QLocale::French,
                 qPrintable(QLocale().name()));
    }

    void menusTabsAndQtsButtonsAreTranslated()
    {
        // The same window in English first, before the translations are installed.
        QStringList english;
        QStringList englishButtons = ButtonTexts();
        {
            MainWindow window;
            english = MenusAndTabs(window);
        }
        InstallTranslations(*qApp, QLocale());
        MainWindow window;
        const QStringList translated = MenusAndTabs(window);
        QCOMPARE(translated.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i) {
            QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i)));
        }
        const QStringList buttons = ButtonTexts();
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            QVERIFY2(buttons.at(i) != englishButtons.at(i), qPrintable(englishButtons.at(i)));
        }

        // Each underlined letter still leads to one place only.
        QVERIFY(window.openFile(dir->filePath(u"two.quorvex"_s)));
        const QString shared = quorvex::offers::test::SharedMnemonic(
            quorvex::offers::test::MnemonicTexts(window, {0, 1}));
        QVERIFY2(shared.isEmpty(), qPrintable(shared));
        window.book().undoStack()->setClean();
    }

    // Every caption before a field or figure ends in its language's colon: French sets a
    // no-break space before it, Spanish none. A colon added in code takes neither rule.
    void captionsEndInTheLanguagesColon()
    {
        InstallTranslations(*qApp, QLocale());
        MainWindow window;
        QVERIFY(window.openFile(dir->filePath(u"two.quorvex"_s)));
        const bool french = QLocale().language() == QLocale::French;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = window.findChild<QAbstractItemView*>(u"offerList"_s);
        list->setFocus();
        // The lease, then the loan, each with its own form.
        for (const int row : {0, 1}) {
            if (row > 0) {
                QTest::keyClick(list, Qt::Key_Down);
            }
            QCOMPARE(list->currentIndex().row(), row);
            int captions = 0;
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                const QString text = label->text();
                if (!text.endsWith(u':')) {
                    continue;
                }
                ++captions;
                const QChar before = text.at(text.size() - 2);
                QVERIFY2(french ? before == QChar(0x00a0) : !before.isSpace(), qPrintable(text));
            }
            // The offer's own three, the deal's and the contract's fields, Lease or Buy's.
            QVERIFY2(captions > 20, qPrintable(QString::number(captions)));
        }
        window.book().undoStack()->setClean();
    }

    // The core's notices, warnings and refusals, typed into the lease as a user does: each
    // shown in the language, none in the core's English.
    void coreTextsAreTranslated()
    {
        InstallTranslations(*qApp, QLocale());
        MainWindow window;
        QVERIFY(window.openFile(dir->filePath(u"two.quorvex"_s)));
        ShowActive(&window);
        auto* editor = window.findChild<QWidget*>(u"editor"_s);
        auto* status = editor->findChild<QLabel*>(u"status"_s);
        QVERIFY(status != nullptr);
        const bool french = QLocale().language() == QLocale::French;
        const QString decimal = QLocale().decimalPoint();
        struct Step
        {
            QString key, text;
            const char* english; // a part of the core's words
            QString spanish, french;
        };
        const Step steps[] = {
            // The lease as the book has it: no cap cost yet.
            {{},
             {},
             "You must enter the lease price",
             u"Debe ingresar el precio del arrendamiento"_s,
             u"Vous devez entrer le prix de location"_s},
            {u"cap-cost"_s, u"27000"_s, "Since you have not entered any Capitalized Cost",
             u"Como no ingresó ninguna reducción del costo capitalizado"_s,
             u"Comme vous n’avez entré aucune réduction du coût capitalisé"_s},
            {u"money-factor"_s, u"2"_s + decimal + u"15"_s, "looks like a rate",
             u"parece una tasa; ¿quiso decir"_s, u"ressemble à un taux\u00a0; vouliez-vous dire"_s},
            {u"deposits"_s, u"2"_s, "Enter the money factor reduction per deposit",
             u"Ingrese la reducción del factor de dinero por depósito"_s,
             u"Entrez la baisse du facteur monétaire par dépôt"_s},
            // The whole deal's refusal, its numbers as the core gives them.
            {u"deposit-reduction"_s, u"2"_s, "deposits of",
             u"2 depósitos de 2 cada uno bajarían el factor de dinero"_s,
             u"2 dépôts de 2 chacun feraient passer le facteur monétaire"_s},
        };
        for (const Step& step : steps) {
            if (!step.key.isEmpty()) {
                TypeOver(editor, step.key, step.text);
            }
            const QString shown = status->text();
            QVERIFY2(shown.contains(french ? step.french : step.spanish), qPrintable(shown));
            QVERIFY2(!shown.contains(QLatin1String(step.english)), qPrintable(shown));
        }
        window.book().undoStack()->setClean();
    }
};

QTEST_MAIN(OffersTranslationTest)
#include "OffersTranslationTest.moc"
