// The lease wizard: the Next action of each page, Back, Calculate, Clear and the messages.

#include "FormText.h"
#include "QuorvexMainUnit.h"

#include "core/Lease.h"
#include "core/LeaseMessages.h"
#include "core/NumText.h"
#include "vcl/Dialogs.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

using quorvex::ui::Format;

void TForm1::ErrMessage(int n)
{
    const std::string text = quorvex::LeaseMessageText(n);
    if (text.empty()) {
        return;
    }
    vcl::MessageDlg(QString::fromStdString(text),
                    quorvex::LeaseMessageKind(n) == quorvex::MessageKind::Warning ? vcl::mtWarning
                                                                                  : vcl::mtError);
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
    case 1: {
        const auto rule = quorvex::LeaseStep1Msrp(EdtMSRP->Value());
        if (!rule.moveOn) {
            ErrMessage(rule.notice);
            EdtMSRP->setFocus(Qt::OtherFocusReason);
            return false;
        }
        FMSRP = *rule.value;
        SetRowValue(LblVal_1, EdtMSRP->Text());
        ShowWizardPage(2);
        EdtCapCost->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case 2: {
        const auto rule = quorvex::LeaseStep2CapCost(EdtCapCost->Value());
        if (!rule.moveOn) {
            ErrMessage(rule.notice);
            EdtCapCost->setFocus(Qt::OtherFocusReason);
            return false;
        }
        FCapCost = *rule.value;
        SetRowValue(LblVal_2, EdtCapCost->Text());
        ShowWizardPage(3);
        EdtDownPayment->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case 3: {
        const auto rule = quorvex::LeaseStep3Reduction(EdtDownPayment->Value(), EdtTradeIn->Value(),
                                                       EdtRebates->Value());
        if (rule.notice != 0) {
            ErrMessage(rule.notice);
        }
        FCapCostReduction = *rule.value;
        SetRowValue(LblVal_3, Format(",##0.00", FCapCostReduction));
        ShowWizardPage(4);
        EdtLeaseTerm->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case 4: {
        const auto rule =
            quorvex::LeaseStep4Term(EdtLeaseTerm->Value(), EdtLeaseTerm->ValueAsInt());
        if (!rule.moveOn) {
            ErrMessage(rule.notice);
            EdtLeaseTerm->setFocus(Qt::OtherFocusReason);
            return false;
        }
        FTermMonths = *rule.value;
        SetRowValue(LblVal_4, QString::number(FTermMonths));
        ShowWizardPage(5);
        EdtResidual->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case 5: {
        const double amount = EdtResidual->Value();
        const auto rule =
            quorvex::LeaseStep5Residual(amount, EdtResidualPct->Value(), FMSRP, FTermMonths);
        if (rule.notice != 0) {
            ErrMessage(rule.notice);
        }
        FResidualValue = *rule.value;
        SetRowValue(LblVal_5,
                    amount != 0 ? EdtResidual->Text() : Format(",##0.00", FResidualValue));
        ShowWizardPage(6);
        EdtMoneyFactor->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case 6: {
        const double factor = EdtMoneyFactor->Value();
        const auto rule = quorvex::LeaseStep6MoneyFactor(factor, EdtInterestRate->Value());
        if (!rule.moveOn) {
            ErrMessage(rule.notice);
            EdtMoneyFactor->setFocus(Qt::OtherFocusReason);
            return false;
        }
        FMoneyFactor = *rule.value;
        SetRowValue(LblVal_6,
                    factor != 0 ? EdtMoneyFactor->Text() : Format("#0.000000", FMoneyFactor));
        ShowWizardPage(7);
        return true;
    }
    case 7:
        SetRowValue(LblVal_7, QStringLiteral("Not included"));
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
    quorvex::CalcLeasePaymentInto(FCapCost, FCapCostReduction, FResidualValue, FMoneyFactor,
                                  FTermMonths, FNetCapCost, FDepreciationFee, FFinanceFee,
                                  FLeasePayment);
    SetRowValue(LblVal_8, Format(",##0.00", FDepreciationFee));
    SetRowValue(LblVal_9, Format(",##0.00", FFinanceFee));
    SetRowValue(LblVal_10, Format(",##0.00", FLeasePayment));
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
