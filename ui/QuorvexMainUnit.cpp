#include "QuorvexMainUnit.h"

#include "SiteSettings.h"

#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/Lease.h"
#include "core/Loan.h"
#include "core/NumText.h"
#include "vcl/Bind.h"
#include "vcl/Dialogs.h"
#include "vcl/Picture.h"
#include "vcl/Shell.h"

TForm1* Form1 = nullptr;

namespace {

QString Format(const char* mask, double value)
{
    return QString::fromStdString(quorvex::FormatNumText(mask, value));
}

QString Text(const char* ascii)
{
    return QString::fromLatin1(ascii);
}

} // namespace

QString NullTerminated(const QString& text)
{
    if (text.isEmpty() || text.back() == QChar(u'\0')) {
        return text;
    }
    return text + QChar(u'\0');
}

TForm1::TForm1(QWidget* parent) : vcl::TForm(parent)
{
    setupUi(this);
    setClientSize(600, 393);
    move(323, 104);
    setWindowIcon(vcl::PictureIcon(QStringLiteral(":/icons/quorvex.svg")));
    applySiteSettings();
    bindEvents();
    vcl::Guard([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::applySiteSettings()
{
    namespace s = quorvex::sites;
    LblURL_0->setCaption(Text(s::kPricingGuide));
    LblURL_0a->setCaption(Text(s::kPricingGuide));
    LblURL_1->setCaption(Text(s::kPricingGuide));
    LblURL_2->setCaption(Text(s::kInterestRates));
    LblURL_2a->setCaption(Text(s::kInterestRates));
    LblURL_3->setCaption(Text(s::kTargetPrice));
    LblURL_3a->setCaption(Text(s::kTargetPrice));
    LblURL_4->setCaption(QStringLiteral("Mailto:") + Text(s::kContactAddress));
    LblURL_5->setCaption(Text(s::kUsedValues));
    LblURL_6->setCaption(Text(s::kPortalAutos));
    LblURL_7->setCaption(Text(s::kBuyingService));
    LblURL_8->setCaption(Text(s::kRoadSafety));
    LblURL_9->setCaption(Text(s::kAutoPortal));
    LblURL_10->setCaption(Text(s::kCarPrices));
    LblURL_11->setCaption(Text(s::kDealerCostCanada));
    LblURL_12->setCaption(Text(s::kQualityRatings));
}

void TForm1::bindEvents()
{
    using vcl::Bind;
    Bind(this, &vcl::TForm::Show, this, &TForm1::FormShow);
    Bind(BtnNext, &vcl::TBitBtn::Click, this, &TForm1::BtnNextClick);
    Bind(BtnBack, &vcl::TBitBtn::Click, this, &TForm1::BtnBackClick);
    Bind(BtnCalc, &vcl::TBitBtn::Click, this, &TForm1::BtnCalcClick);
    Bind(BtnClear, &vcl::TBitBtn::Click, this, &TForm1::BtnClearClick);
    Bind(BtnTabSht34_1, &vcl::TBitBtn::Click, this, &TForm1::BtnTabSht34_1Click);
    Bind(BtnTabSht34_2, &vcl::TBitBtn::Click, this, &TForm1::BtnTabSht34_2Click);
    Bind(BtnTabSht35_1, &vcl::TBitBtn::Click, this, &TForm1::BtnTabSht35_1Click);
    Bind(BtnTabSht35_2, &vcl::TBitBtn::Click, this, &TForm1::BtnTabSht35_2Click);
    Bind(PageControl3, &vcl::TPageControl::Change, this, &TForm1::PageControl3Change);
    for (vcl::TLabel* link :
         {LblURL_0, LblURL_0a, LblURL_1, LblURL_2, LblURL_2a, LblURL_3, LblURL_3a, LblURL_4,
          LblURL_5, LblURL_6, LblURL_7, LblURL_8, LblURL_9, LblURL_10, LblURL_11, LblURL_12}) {
        Bind(link, &vcl::TLabel::Click, this, &TForm1::LblURLClick);
    }
}

// ---------------------------------------------------------------------------------------
// Start-up

TKvAlignNumEdit* TForm1::createEdit(std::int32_t left, std::int32_t top, std::int32_t width,
                                    const QString& mask, vcl::TPanel* panel)
{
    // The panel owns the field and destroys it with itself.
    auto* edit = new TKvAlignNumEdit();
    edit->setParent(panel);
    edit->setBounds(left, top, width, 16);
    edit->setFontName(QStringLiteral("MS Sans Serif"));
    edit->setFontSize(9);
    edit->setMask(mask);
    edit->setVisible(true);
    return edit;
}

void TForm1::FormCreate(QObject*)
{
    Shape_1->setTop(30);
    Shape_1->setVisible(false);

    const auto make = [this](TKvAlignNumEdit*& field, const char* name, int left, int top,
                             const char* mask, vcl::TPanel* panel) {
        field = createEdit(left, top, 77, Text(mask), panel);
        field->setObjectName(Text(name));
    };
    const auto result = [](TKvAlignNumEdit* field) {
        field->setTabStop(false);
        field->setFontStyle(vcl::fsBold);
        field->setFontColor(vcl::clBlue);
    };
    make(EdtMSRP, "EdtMSRP", 144, 16, ",##0.00", PnlTabSht2_1);
    make(EdtCapCost, "EdtCapCost", 166, 16, ",##0.00", PnlTabSht3_1);
    make(EdtDownPayment, "EdtDownPayment", 156, 52, ",##0.00", PnlTabSht4_2);
    make(EdtTradeIn, "EdtTradeIn", 156, 76, ",##0.00", PnlTabSht4_2);
    make(EdtRebates, "EdtRebates", 156, 100, ",##0.00", PnlTabSht4_2);
    make(EdtLeaseTerm, "EdtLeaseTerm", 152, 16, ",##0", PnlTabSht5_1);
    make(EdtResidual, "EdtResidual", 160, 16, ",##0.00", PnlTabSht6_2);
    make(EdtResidualPct, "EdtResidualPct", 160, 44, "#0.00", PnlTabSht6_2);
    make(EdtMoneyFactor, "EdtMoneyFactor", 164, 8, "0.000000", PnlTabSht7_2);
    make(EdtInterestRate, "EdtInterestRate", 164, 32, "#0.0000", PnlTabSht7_2);
    make(EdtLoanPrice, "EdtLoanPrice", 186, 44, ",##0.00", PnlTabSht34_1);
    EdtLoanPrice->setTabOrder(0);
    make(EdtLoanDown, "EdtLoanDown", 186, 74, ",##0.00", PnlTabSht34_1);
    EdtLoanDown->setTabOrder(1);
    make(EdtLoanYears, "EdtLoanYears", 186, 104, "#0", PnlTabSht34_1);
    EdtLoanYears->setTabOrder(2);
    make(EdtLoanRate, "EdtLoanRate", 186, 134, "#0.0000", PnlTabSht34_1);
    EdtLoanRate->setTabOrder(3);
    make(EdtLoanMonthly, "EdtLoanMonthly", 186, 172, ",##0.00", PnlTabSht34_1);
    result(EdtLoanMonthly);
    make(EdtLoanTotal, "EdtLoanTotal", 186, 204, ",##0.00", PnlTabSht34_1);
    result(EdtLoanTotal);
    make(EdtAffMonthly, "EdtAffMonthly", 184, 60, ",##0.00", PnlTabSht35_1);
    EdtAffMonthly->setTabOrder(0);
    make(EdtAffYears, "EdtAffYears", 184, 92, ",#0", PnlTabSht35_1);
    EdtAffYears->setTabOrder(1);
    make(EdtAffRate, "EdtAffRate", 184, 124, ",#0.0000", PnlTabSht35_1);
    EdtAffRate->setTabOrder(2);
    make(EdtAffDown, "EdtAffDown", 184, 156, ",##0.00", PnlTabSht35_1);
    EdtAffDown->setTabOrder(3);
    make(EdtAffPrice, "EdtAffPrice", 184, 200, ",##0.00", PnlTabSht35_1);
    result(EdtAffPrice);

    PageControl1->setActivePage(TabSheet1);
    PageControl2->setActivePage(TabSheet_1);
    PageControl3->setActivePage(TabSheet4);
}

void TForm1::FormShow(QObject*)
{
    BtnNext->setCaption(QStringLiteral("&Start"));
    BtnNext->setEnabled(true);
    BtnNext->setFocus(Qt::OtherFocusReason);
    BtnBack->setEnabled(false);
    BtnCalc->setEnabled(false);
}

// ---------------------------------------------------------------------------------------
// Lease wizard

void TForm1::ErrMessage(int n)
{
    switch (n) {
    case 1:
        vcl::MessageDlg(QStringLiteral("You must enter a value for MSRP"), vcl::mtError);
        break;
    case 2:
        vcl::MessageDlg(
            QStringLiteral("You must enter the lease price (Cap Cost) for your vehicle.\r"
                           "If you don't have it yet, you can use True Market value (TMV)\r"
                           "from Edmunds' website"),
            vcl::mtError);
        break;
    case 3:
        vcl::MessageDlg(
            QStringLiteral("Since you have not entered any Capitalized Cost Reductions,\r"
                           "the Net Capitalized Cost will be same as Base Capitalized Cost"),
            vcl::mtWarning);
        break;
    case 4:
        vcl::MessageDlg(QStringLiteral("You must enter the length of your lease (in months)"),
                        vcl::mtError);
        break;
    case 5:
        vcl::MessageDlg(
            QStringLiteral("Since You have not entered a Residual Value or Persentage of MSRP,\r"
                           "the Residual Value will be estimated based on the lease term"),
            vcl::mtError);
        break;
    case 6:
        vcl::MessageDlg(QStringLiteral("Either Money Factor or Interest Rate must be entered.\r"
                                       "You can find out the current Car-loan interest rate\r"
                                       "from ") +
                            Text(quorvex::sites::kInterestRates) + QStringLiteral(" website"),
                        vcl::mtError);
        break;
    default:
        break;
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
        LblVal_1->setCaption(EdtMSRP->Text());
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
        LblVal_2->setCaption(EdtCapCost->Text());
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
        LblVal_3->setCaption(Format(",##0.00", FCapCostReduction));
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
        LblVal_4->setCaption(QString::number(FTermMonths));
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
        LblVal_5->setCaption(amount != 0 ? EdtResidual->Text() : Format(",##0.00", FResidualValue));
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
        LblVal_6->setCaption(factor != 0 ? EdtMoneyFactor->Text()
                                         : Format("#0.000000", FMoneyFactor));
        ShowWizardPage(7);
        return true;
    }
    case 7:
        LblVal_7->setCaption(QStringLiteral("Not included"));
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
}

void TForm1::BtnBackClick(QObject*)
{
    const int p = PageControl2->ActivePageIndex();
    if (p >= 1) {
        ShowWizardPage(p - 1);
    }
    Shape_1->setTop(p <= 2 ? 32 : 32 + 24 * (p - 2));
    SetWizardButtons(PageControl2->ActivePageIndex(), true);
}

void TForm1::BtnCalcClick(QObject*)
{
    quorvex::CalcLeasePaymentInto(FCapCost, FCapCostReduction, FResidualValue, FMoneyFactor,
                                  FTermMonths, FNetCapCost, FDepreciationFee, FFinanceFee,
                                  FLeasePayment);
    LblVal_8->setCaption(Format(",##0.00", FDepreciationFee));
    LblVal_9->setCaption(Format(",##0.00", FFinanceFee));
    LblVal_10->setCaption(Format(",##0.00", FLeasePayment));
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
        label->setCaption(QString());
    }
    ShowWizardPage(0);
    BtnNext->setCaption(QStringLiteral("&Start"));
    BtnNext->setEnabled(true);
    BtnNext->setFocus(Qt::OtherFocusReason);
    BtnBack->setEnabled(false);
    BtnCalc->setEnabled(false);
    Shape_1->setVisible(false);
}

// ---------------------------------------------------------------------------------------
// Buying page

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
    if (!RequiredFieldsGiven(
            {{EdtLoanPrice, "You must enter the Price of vehicle."},
             {EdtLoanYears, "You must enter the Length of Loan in years"},
             {EdtLoanRate, "You must enter the Annual Interest Rate in percent"}})) {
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
    if (!RequiredFieldsGiven(
            {{EdtAffMonthly, "You must enter the amount of your Monthly Payment"},
             {EdtAffYears, "You must enter the Length of Loan (in years)"},
             {EdtAffRate, "You must enter the Annual Interest Rate (in percent)"}})) {
        return;
    }
    FMonthlyPayment = EdtAffMonthly->Value();
    const std::int32_t months = quorvex::SaturatingMul(EdtAffYears->ValueAsInt(), 12);
    FAnnualRate = EdtAffRate->Value();
    FDownPayment = EdtAffDown->Value();
    const double principal = quorvex::CalcPrincipal(months, 12, FMonthlyPayment, FAnnualRate);
    EdtAffPrice->setValue(
        quorvex::fp::ToDouble(static_cast<quorvex::fp::Extended>(principal) + FDownPayment));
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

// ---------------------------------------------------------------------------------------
// Links

void TForm1::LblURLClick(QObject* Sender)
{
    FUrl.clear();
    bool mail = false;
    const auto* label = qobject_cast<vcl::TLabel*>(Sender);
    if (label == nullptr) {
        return;
    }
    switch (label->Tag()) {
    case 0:
        FUrl = LblURL_0->Caption();
        break;
    case 1:
        FUrl = LblURL_1->Caption();
        break;
    case 2:
        FUrl = LblURL_2->Caption();
        break;
    case 3:
        FUrl = LblURL_3->Caption();
        break;
    case 4:
        FUrl = LblURL_4->Caption();
        mail = true;
        break;
    case 5:
        FUrl = LblURL_5->Caption();
        break;
    case 6:
        FUrl = LblURL_6->Caption();
        break;
    case 7:
        FUrl = LblURL_7->Caption();
        break;
    case 8:
        FUrl = LblURL_8->Caption();
        break;
    case 9:
        FUrl = LblURL_9->Caption();
        break;
    case 10:
        FUrl = LblURL_10->Caption();
        break;
    case 11:
        FUrl = LblURL_11->Caption();
        break;
    case 12:
        FUrl = Text(quorvex::sites::kQualityRatings) + Text(quorvex::sites::kQualityRatingsPath);
        break;
    default:
        return;
    }
    LinkToUrl(FUrl, mail);
}

void TForm1::LinkToUrl(const QString& link, bool mail)
{
    QString target = mail ? NullTerminated(link) : QStringLiteral("http://") + NullTerminated(link);
    // The terminating NUL belongs to the text handed over, not to the link itself.
    if (target.endsWith(QChar(u'\0'))) {
        target.chop(1);
    }
    vcl::ShellOpen(target);
}
