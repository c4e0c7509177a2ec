#pragma once
// The underlined letters of the offer window: the menus, the tabs and the captions of every
// page for a lease and for a loan selected, each of which must be the only one with its letter.

#include "MainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

namespace quorvex::offers::test {

// Every text with a mnemonic that the window shows with the offer of each row selected.
inline QStringList MnemonicTexts(MainWindow& window, const QList<int>& rows)
{
    QStringList texts;
    for (QAction* action : window.menuBar()->actions()) {
        texts.push_back(action->text());
    }
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs"));
    for (int i = 0; i < tabs->count(); ++i) {
        texts.push_back(tabs->tabText(i));
    }
    auto* list = window.findChild<QListView*>(QStringLiteral("offerList"));
    for (const int row : rows) {
        list->setCurrentIndex(list->model()->index(row, 0));
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                texts.push_back(label->text());
            }
        }
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            texts.push_back(button->text());
        }
    }
    return texts;
}

// "A and B" for the first two texts that underline the same letter; empty when none do.
inline QString SharedMnemonic(const QStringList& texts)
{
    QMap<QChar, QString> owner;
    for (const QString& text : texts) {
        const qsizetype amp = text.indexOf(u'&');
        if (amp < 0 || amp + 1 >= text.size() || text.at(amp + 1) == u'&') {
            continue;
        }
        const QChar letter = text.at(amp + 1).toUpper();
        if (owner.contains(letter) && owner.value(letter) != text) {
            return owner.value(letter) + QStringLiteral(" and ") + text;
        }
        owner[letter] = text;
    }
    return {};
}

} // namespace quorvex::offers::test
