// The Buying page: the monthly payment and affordable vehicle calculators.

#include "FormText.h"
#include "QuorvexMainUnit.h"

#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/Loan.h"
#include "core/LoanMessages.h"
#include "vcl/Dialogs.h"

using quorvex::ui::Format;
using quorvex::ui::Text;

bool TForm1::RequiredFieldsGiven(std::initializer_list<RequiredField> fields)
{
    // Only the first empty field is reported; the focus then goes to it.
    for (const RequiredField& required : fields) {
        if (required.field->Value() == 0) {
            vcl::MessageDlg(Text(required.message), vcl::mtError);
            required.field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void TForm1::BtnTabSht34_1Click(QObject*)
{
    if (!RequiredFieldsGiven({{EdtLoanPrice, quorvex::loan_messages::kPriceMissing},
                              {EdtLoanYears, quorvex::loan_messages::kYearsMissing},
                              {EdtLoanRate, quorvex::loan_messages::kRateMissing}})) {
        return;
    }
    FVehiclePrice = EdtLoanPrice->Value();
    FDownPayment = EdtLoanDown->Value();
    FAmountFinanced =
        quorvex::fp::ToDouble(static_cast<quorvex::fp::Extended>(FVehiclePrice) - FDownPayment);
    FLoanMonths = quorvex::SaturatingMul(EdtLoanYears->ValueAsInt(), 12);
    FAnnualRate = EdtLoanRate->Value();
    FMonthlyPayment = quorvex::CalcPayment(FLoanMonths, 12, FAmountFinanced, FAnnualRate);
    EdtLoanMonthly->setValue(FMonthlyPayment);
    FTotalCost = quorvex::fp::ToDouble(
        static_cast<quorvex::fp::Extended>(FLoanMonths) * FMonthlyPayment + FDownPayment);
    EdtLoanTotal->setValue(FTotalCost);
    AnnounceLoanResult();
}

void TForm1::BtnTabSht34_2Click(QObject*)
{
    for (TKvAlignNumEdit* field :
         {EdtLoanPrice, EdtLoanDown, EdtLoanYears, EdtLoanRate, EdtLoanMonthly, EdtLoanTotal}) {
        field->setValue(0);
    }
    EdtLoanPrice->setFocus(Qt::OtherFocusReason);
}

void TForm1::BtnTabSht35_1Click(QObject*)
{
    if (!RequiredFieldsGiven({{EdtAffMonthly, quorvex::loan_messages::kAffMonthlyMissing},
                              {EdtAffYears, quorvex::loan_messages::kAffYearsMissing},
                              {EdtAffRate, quorvex::loan_messages::kAffRateMissing}})) {
        return;
    }
    FMonthlyPayment = EdtAffMonthly->Value();
    const std::int32_t months = quorvex::SaturatingMul(EdtAffYears->ValueAsInt(), 12);
    FAnnualRate = EdtAffRate->Value();
    FDownPayment = EdtAffDown->Value();
    const double principal = quorvex::CalcPrincipal(months, 12, FMonthlyPayment, FAnnualRate);
    EdtAffPrice->setValue(
        quorvex::fp::ToDouble(static_cast<quorvex::fp::Extended>(principal) + FDownPayment));
    AnnounceAffordResult();
}

void TForm1::BtnTabSht35_2Click(QObject*)
{
    for (TKvAlignNumEdit* field :
         {EdtAffMonthly, EdtAffYears, EdtAffRate, EdtAffDown, EdtAffPrice}) {
        field->setValue(0);
    }
    EdtAffMonthly->setFocus(Qt::OtherFocusReason);
}

void TForm1::PageControl3Change(QObject*)
{
    if (PageControl3->ActivePage() == TabSheet4) {
        EdtLoanPrice->setFocus(Qt::OtherFocusReason);
    } else if (PageControl3->ActivePage() == TabSheet5) {
        EdtAffMonthly->setFocus(Qt::OtherFocusReason);
    }
}
