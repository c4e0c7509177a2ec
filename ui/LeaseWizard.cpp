// The lease wizard: the Next action of each page, Back, Calculate, Clear and the messages.

#include "FormText.h"
#include "NoticeDialog.h"
#include "QuorvexMainUnit.h"

#include "core/LeaseSteps.h"
#include "core/Masks.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

using quorvex::ui::Format;

void TForm1::ErrMessage(quorvex::LeaseNotice notice)
{
    quorvex::ui::ShowNotice(notice);
}

bool TForm1::StepPassed(const quorvex::LeaseStep& step, TKvAlignNumEdit* field, vcl::TLabel* row)
{
    // The message comes first, also when the step goes on.
    if (step.notice) {
        ErrMessage(*step.notice);
    }
    if (!step.moveOn) {
        if (field != nullptr) {
            field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    switch (step.row.shows) {
    case quorvex::LeaseRow::Shows::Field:
        // Without a field, its value through its mask reads the same as its text would.
        SetRowValue(row, field != nullptr ? field->Text() : Format(step.row.mask, step.row.value));
        break;
    case quorvex::LeaseRow::Shows::Worked:
        SetRowValue(row, Format(step.row.mask, step.row.value));
        break;
    case quorvex::LeaseRow::Shows::Fixed:
        SetRowValue(row, QString::fromStdString(step.row.text));
        break;
    }
    return true;
}

void TForm1::SetRowValue(vcl::TLabel* value, const QString& text)
{
    value->setCaption(text);
    for (const ResultRow& row : FResultRows) {
        if (row.value != value) {
            continue;
        }
        // A gap of a few pixels keeps the value apart from its caption.
        const int roomLeft = row.caption->x() + row.caption->width() + 6;
        const int right = row.designed.x() + row.designed.width();
        const int needed = qCeil(QFontMetricsF(value->font()).horizontalAdvance(text));
        const int width = std::max(row.designed.width(), std::min(needed, right - roomLeft));
        value->setGeometry(right - width, row.designed.y(), width, row.designed.height());
    }
}

void TForm1::ShowWizardPage(int index)
{
    PageControl2->setActivePageIndex(index);
}

bool TForm1::NextAction(int page)
{
    switch (page) {
    case 0:
        BtnBack->setEnabled(true);
        ShowWizardPage(1);
        EdtMSRP->setFocus(Qt::OtherFocusReason);
        return true;
    case 1:
        if (!StepPassed(quorvex::PassMsrp(EdtMSRP->Value(), FLeaseDeal), EdtMSRP, LblVal_1)) {
            return false;
        }
        ShowWizardPage(2);
        EdtCapCost->setFocus(Qt::OtherFocusReason);
        return true;
    case 2:
        if (!StepPassed(quorvex::PassCapCost(EdtCapCost->Value(), FLeaseDeal), EdtCapCost,
                        LblVal_2)) {
            return false;
        }
        ShowWizardPage(3);
        EdtDownPayment->setFocus(Qt::OtherFocusReason);
        return true;
    case 3:
        StepPassed(quorvex::PassReduction(EdtDownPayment->Value(), EdtTradeIn->Value(),
                                          EdtRebates->Value(), FLeaseDeal),
                   EdtDownPayment, LblVal_3);
        ShowWizardPage(4);
        EdtLeaseTerm->setFocus(Qt::OtherFocusReason);
        return true;
    case 4:
        if (!StepPassed(
                quorvex::PassTerm(EdtLeaseTerm->Value(), EdtLeaseTerm->ValueAsInt(), FLeaseDeal),
                EdtLeaseTerm, LblVal_4)) {
            return false;
        }
        ShowWizardPage(5);
        EdtResidual->setFocus(Qt::OtherFocusReason);
        return true;
    case 5:
        StepPassed(quorvex::PassResidual(EdtResidual->Value(), EdtResidualPct->Value(), FLeaseDeal),
                   EdtResidual, LblVal_5);
        ShowWizardPage(6);
        EdtMoneyFactor->setFocus(Qt::OtherFocusReason);
        return true;
    case 6:
        if (!StepPassed(quorvex::PassMoneyFactor(EdtMoneyFactor->Value(), EdtInterestRate->Value(),
                                                 FLeaseDeal),
                        EdtMoneyFactor, LblVal_6)) {
            return false;
        }
        ShowWizardPage(7);
        return true;
    case 7:
        // No field: the step never stays and its row is a fixed text.
        StepPassed(quorvex::PassSalesTaxes(), nullptr, LblVal_7);
        ShowWizardPage(8);
        BtnCalc->setEnabled(true);
        BtnCalc->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void TForm1::SetWizardButtons(int page, bool setBack)
{
    // A focused button that is about to be disabled hands the focus to the button that
    // leads on (Start or Next, else Calculate), never along the keyboard order to Clear,
    // where one more Space or Enter would wipe the deal.
    const bool backOff = setBack && page == 0;
    const bool focusLost = (BtnBack->hasFocus() && backOff) || (BtnNext->hasFocus() && page == 8) ||
                           (BtnCalc->hasFocus() && page != 8);
    if (focusLost) {
        vcl::TBitBtn* const leadsOn = page == 8 ? BtnCalc : BtnNext;
        leadsOn->setEnabled(true);
        leadsOn->setFocus(Qt::OtherFocusReason);
    }
    Shape_1->setVisible(page >= 1 && page <= 7);
    BtnNext->setEnabled(page != 8);
    BtnNext->setCaption(page == 0 ? QStringLiteral("&Start") : QStringLiteral("&Next"));
    BtnCalc->setEnabled(page == 8);
    if (setBack) {
        BtnBack->setEnabled(page != 0);
    }
}

void TForm1::BtnNextClick(QObject*)
{
    const int p = PageControl2->ActivePageIndex();
    if (NextAction(p) && p <= 6) {
        Shape_1->setTop(30 + 24 * p);
    }
    SetWizardButtons(PageControl2->ActivePageIndex(), false);
    AnnounceWizardPage();
}

void TForm1::BtnBackClick(QObject*)
{
    const int p = PageControl2->ActivePageIndex();
    if (p >= 1) {
        ShowWizardPage(p - 1);
    }
    Shape_1->setTop(p <= 2 ? 32 : 32 + 24 * (p - 2));
    SetWizardButtons(PageControl2->ActivePageIndex(), true);
    AnnounceWizardPage();
}

void TForm1::BtnCalcClick(QObject*)
{
    quorvex::CalculateLease(FLeaseDeal);
    SetRowValue(LblVal_8, Format(quorvex::masks::kMoney, FLeaseDeal.depreciationFee));
    SetRowValue(LblVal_9, Format(quorvex::masks::kMoney, FLeaseDeal.financeFee));
    SetRowValue(LblVal_10, Format(quorvex::masks::kMoney, FLeaseDeal.leasePayment));
    AnnounceLeaseResult();
}

void TForm1::BtnClearClick(QObject*)
{
    for (TKvAlignNumEdit* field :
         {EdtMSRP, EdtCapCost, EdtDownPayment, EdtTradeIn, EdtRebates, EdtLeaseTerm, EdtResidual,
          EdtResidualPct, EdtMoneyFactor, EdtInterestRate}) {
        field->setValue(0);
    }
    for (vcl::TLabel* label : {LblVal_1, LblVal_2, LblVal_3, LblVal_4, LblVal_5, LblVal_6, LblVal_7,
                               LblVal_8, LblVal_9, LblVal_10}) {
        SetRowValue(label, QString());
    }
    ShowWizardPage(0);
    BtnNext->setCaption(QStringLiteral("&Start"));
    BtnNext->setEnabled(true);
    BtnNext->setFocus(Qt::OtherFocusReason);
    BtnBack->setEnabled(false);
    BtnCalc->setEnabled(false);
    Shape_1->setVisible(false);
    AnnounceWizardPage();
}
