// What a screen reader hears of the wizard's pages and of the calculators' results, where
// the focus does not tell it: spoken once, after the handler that brought it.

#include "QuorvexMainUnit.h"

#include <QApplication>

namespace {

QString Spoken(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&')).simplified();
}

QString Figure(const QString& caption, const QString& value)
{
    return Spoken(caption) + QLatin1Char(' ') + value;
}

} // namespace

void TForm1::AnnounceWizardPage()
{
    const int page = PageControl2->ActivePageIndex();
    if (page == FAnnouncedPage) {
        return;
    }
    FAnnouncedPage = page;
    // Where the focus moved into the page, the screen reader reads the page's title with the
    // control it lands on; said here as well, it would be heard twice.
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* shown = PageControl2->ActivePage();
    if (focus != nullptr && shown != nullptr && shown->isAncestorOf(focus)) {
        return;
    }
    FAnnouncer->Announce(shown != nullptr ? shown->accessibleName() : QString());
}

void TForm1::AnnounceLeaseResult()
{
    FAnnouncer->Announce(Figure(LblRslt_10->Caption(), LblVal_10->Caption()));
}

void TForm1::AnnounceLoanResult()
{
    FAnnouncer->Announce(Figure(LblTabSht34_6->Caption(), EdtLoanMonthly->Text()) +
                         QStringLiteral(", ") +
                         Figure(LblTabSht34_7->Caption(), EdtLoanTotal->Text()));
}

void TForm1::AnnounceAffordResult()
{
    FAnnouncer->Announce(Figure(LblTabSht35_6->Caption(), EdtAffPrice->Text()));
}
