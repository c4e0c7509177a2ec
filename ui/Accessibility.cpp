// What a screen reader tells of the window: every field named by the caption beside it,
// each result value read with its row's caption, short names for the long texts and the
// pictures, one title per wizard page, and links reached by the keyboard.

#include "FormText.h"
#include "QuorvexMainUnit.h"

#include "vcl/Accessible.h"
#include "vcl/FocusFrame.h"

#include <climits>

using quorvex::ui::Text;

namespace {

QString Spoken(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&')).simplified();
}

// The caption names the field and is its label.
void Caption(vcl::TLabel* caption, QWidget* field)
{
    caption->setBuddy(field);
    field->setAccessibleName(Spoken(caption->Caption()));
}

// A wizard page is read as its step, by the name of its page, which a screen reader speaks
// as the focus moves into it: the number beside the title is left out. The title reads the
// same, unless it captions the step's field: the field is then read as "MSRP" within
// "Step 1: MSRP", not with the step twice.
void StepTitle(vcl::TTabSheet* page, vcl::TLabel* number, vcl::TLabel* title)
{
    const QString name = Text("Step ") + number->Caption() + Text(": ") + Spoken(title->Caption());
    vcl::SetDecorative(number);
    if (title->buddy() == nullptr) {
        title->setAccessibleName(name);
    }
    page->setAccessibleName(name);
}

void Describe(QWidget* widget, const char* name, const char* description)
{
    widget->setAccessibleName(Text(name));
    widget->setAccessibleDescription(Text(description));
}

} // namespace

void TForm1::SetupAccessibility()
{
    // The banner's title is read once: the two copies behind it only emboss it.
    vcl::SetDecorative(Label42);
    vcl::SetDecorative(Label43);

    for (vcl::TTabSheet* page : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5}) {
        page->setAccessibleName(Spoken(page->Caption()));
    }
    TabSheet_1->setAccessibleName(Spoken(Label45->Caption()));
    Caption(LblTabSht2_2, EdtMSRP);
    Caption(LblTabSht3_2, EdtCapCost);
    Caption(LblTabSht4_4, EdtDownPayment);
    Caption(LblTabSht4_5, EdtTradeIn);
    Caption(LblTabSht4_6, EdtRebates);
    Caption(Label13, EdtLeaseTerm);
    EdtLeaseTerm->setAccessibleDescription(Text("In months"));
    Caption(LblTabSht6_3, EdtResidual);
    Caption(LblTabSht6_4, EdtResidualPct);
    Caption(LblTabSht7_3, EdtMoneyFactor);
    Caption(LblTabSht7_4, EdtInterestRate);
    Caption(LblTabSht34_2, EdtLoanPrice);
    Caption(LblTabSht34_3, EdtLoanDown);
    Caption(LblTabSht34_4, EdtLoanYears);
    Caption(LblTabSht34_5, EdtLoanRate);
    Caption(LblTabSht34_6, EdtLoanMonthly);
    Caption(LblTabSht34_7, EdtLoanTotal);
    Caption(LblTabSht35_2, EdtAffMonthly);
    Caption(LblTabSht35_3, EdtAffYears);
    Caption(LblTabSht35_4, EdtAffRate);
    Caption(LblTabSht35_5, EdtAffDown);
    Caption(LblTabSht35_6, EdtAffPrice);
    // After the captions: a title that captions its step's field keeps its caption as name.
    StepTitle(TabSheet_2, LblTabSht2_1, LblTabSht2_2);
    StepTitle(TabSheet_3, LblTabSht3_1, LblTabSht3_2);
    StepTitle(TabSheet_4, LblTabSht4_1, Label11);
    StepTitle(TabSheet_5, LblTabSht5_1, Label13);
    StepTitle(TabSheet_6, LblTabSht6_1, LblTabSht6_2);
    StepTitle(TabSheet_7, LblTabSht7_1, LblTabSht7_2);
    StepTitle(TabSheet_8, LblTabSht8_1, LblTabSht8_2);
    StepTitle(TabSheet_9, LblTabSht9_1, Label16);
    for (QWidget* result : {EdtLoanMonthly, EdtLoanTotal, EdtAffPrice}) {
        result->setAccessibleDescription(Text("Result, filled in by Calculate"));
    }

    // Each value of the results panel is read with its row's caption, right after it.
    const vcl::TLabel* const captions[] = {LblRslt_1, LblRslt_2,  LblRslt_3, LblRslt_4,
                                           LblRslt_5, LblRslt_6,  LblRslt_7, LblRslt_8,
                                           LblRslt_9, LblRslt_10, LblRslt_11};
    vcl::TLabel* const values[] = {LblVal_1, LblVal_2, LblVal_3, LblVal_4, LblVal_5,
                                   LblVal_6, LblVal_7, LblVal_8, LblVal_9, LblVal_10};
    for (std::size_t row = 0; row < std::size(values); ++row) {
        const_cast<vcl::TLabel*>(captions[row])->setBuddy(values[row]);
        // The labels of a row do not overlap, so their drawing order does not show.
        values[row]->stackUnder(const_cast<vcl::TLabel*>(captions[row + 1]));
    }

    MemoTabSht1_1->setAccessibleName(Text("About the lease calculator"));
    MemoTabSht6_1->setAccessibleName(Text("About the residual value"));
    MemoTabSht8_1->setAccessibleName(Text("About sales taxes"));
    MemoTabSht9_1->setAccessibleName(Text("About the calculation"));
    Memo2->setAccessibleName(Text("Buying advice"));
    RichEdit1->setAccessibleName(Text("Disclaimer and licence"));
    // The read-only texts stay in the keyboard order, as their text scrolls by the keyboard,
    // and show a plain mark while they hold the focus.
    for (QWidget* text :
         {static_cast<QWidget*>(MemoTabSht1_1), static_cast<QWidget*>(MemoTabSht6_1),
          static_cast<QWidget*>(MemoTabSht8_1), static_cast<QWidget*>(MemoTabSht9_1),
          static_cast<QWidget*>(Memo2), static_cast<QWidget*>(RichEdit1)}) {
        vcl::ShowFocusFrame(text);
    }
    // A field's own mark, a change of fill, is too faint to find.
    for (QWidget* field : findChildren<TKvAlignNumEdit*>()) {
        vcl::ShowFocusFrame(field);
    }

    Describe(Image1, "Sports car", "A sports car beside the lease calculator's title");
    Describe(Image4, "Auto Loan", "A row of cars with the words Auto Loan");
    Describe(Image2, "Quorvex", "Banknotes, coins and a pocket calculator under the name Quorvex");

    // Links follow the other controls of their panel, top to bottom; the mail link comes
    // before the notice below it.
    for (vcl::TLabel* link :
         {LblURL_0, LblURL_3, LblURL_1, LblURL_2, LblURL_4, LblURL_0a, LblURL_3a, LblURL_10,
          LblURL_11, LblURL_2a, LblURL_5, LblURL_6, LblURL_7, LblURL_8, LblURL_9, LblURL_12}) {
        link->setLink(true);
        link->setTabOrder(INT_MAX);
        link->setAccessibleDescription(link->Tag() == 4 ? Text("Writes an e-mail")
                                                        : Text("Opens the web site"));
    }
    LblURL_4->setTabOrder(0);

    FAnnouncer = new vcl::TAnnouncer(this);
}
