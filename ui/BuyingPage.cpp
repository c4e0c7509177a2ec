// The Buying page: the monthly payment and affordable vehicle calculators.

#include "NoticeDialog.h"
#include "QuorvexMainUnit.h"

#include "core/LoanCalculators.h"

void TForm1::AskFor(quorvex::LoanNotice missing)
{
    quorvex::ui::ShowNotice(missing);
    TKvAlignNumEdit* field = nullptr;
    switch (missing) {
    case quorvex::LoanNotice::PriceMissing:
        field = EdtLoanPrice;
        break;
    case quorvex::LoanNotice::YearsMissing:
        field = EdtLoanYears;
        break;
    case quorvex::LoanNotice::RateMissing:
        field = EdtLoanRate;
        break;
    case quorvex::LoanNotice::AffordableMonthlyMissing:
        field = EdtAffMonthly;
        break;
    case quorvex::LoanNotice::AffordableYearsMissing:
        field = EdtAffYears;
        break;
    case quorvex::LoanNotice::AffordableRateMissing:
        field = EdtAffRate;
        break;
    }
    field->setFocus(Qt::OtherFocusReason);
}

void TForm1::BtnTabSht34_1Click(QObject*)
{
    if (const auto missing = quorvex::MissingPaymentInput(
            EdtLoanPrice->Value(), EdtLoanYears->Value(), EdtLoanRate->Value())) {
        AskFor(*missing);
        return;
    }
    FVehiclePrice = EdtLoanPrice->Value();
    FDownPayment = EdtLoanDown->Value();
    FAmountFinanced = quorvex::AmountFinanced(FVehiclePrice, FDownPayment);
    FLoanMonths = quorvex::LoanMonths(EdtLoanYears->ValueAsInt());
    FAnnualRate = EdtLoanRate->Value();
    FMonthlyPayment = quorvex::MonthlyPayment(FLoanMonths, FAmountFinanced, FAnnualRate);
    EdtLoanMonthly->setValue(FMonthlyPayment);
    FTotalCost = quorvex::TotalCost(FLoanMonths, FMonthlyPayment, FDownPayment);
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
    if (const auto missing = quorvex::MissingAffordableInput(
            EdtAffMonthly->Value(), EdtAffYears->Value(), EdtAffRate->Value())) {
        AskFor(*missing);
        return;
    }
    FMonthlyPayment = EdtAffMonthly->Value();
    const std::int32_t months = quorvex::LoanMonths(EdtAffYears->ValueAsInt());
    FAnnualRate = EdtAffRate->Value();
    FDownPayment = EdtAffDown->Value();
    // The price is not kept in the form state.
    EdtAffPrice->setValue(
        quorvex::AffordablePrice(months, FMonthlyPayment, FAnnualRate, FDownPayment));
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
