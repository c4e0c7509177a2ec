// Start-up of the main window: its layout, fields, links and the binding of every handler.

#include "QuorvexMainUnit.h"

#include "FormText.h"
#include "ui_QuorvexMainUnit.h"

#include "core/SiteSettings.h"

#include "vcl/Bind.h"
#include "vcl/Picture.h"

#include <utility>

TForm1* Form1 = nullptr;

using quorvex::ui::Text;

TForm1::TForm1(QWidget* parent) : vcl::TForm(parent)
{
    // The layout's own class is only the means of building it: the form keeps the widgets.
    Ui::TForm1 layout;
    layout.setupUi(this);
#define QUORVEX_TAKE_WIDGET(type, name) name = layout.name;
    QUORVEX_FORM_WIDGETS(QUORVEX_TAKE_WIDGET)
#undef QUORVEX_TAKE_WIDGET
    for (const auto& [value, caption] : {std::pair{LblVal_1, LblRslt_1},
                                         {LblVal_2, LblRslt_2},
                                         {LblVal_3, LblRslt_3},
                                         {LblVal_4, LblRslt_4},
                                         {LblVal_5, LblRslt_5},
                                         {LblVal_6, LblRslt_6},
                                         {LblVal_7, LblRslt_7},
                                         {LblVal_8, LblRslt_8},
                                         {LblVal_9, LblRslt_9},
                                         {LblVal_10, LblRslt_10}}) {
        FResultRows.append({value, caption, value->geometry()});
    }
    setClientSize(600, 393);
    move(323, 104);
    setWindowIcon(vcl::PictureIcon(QStringLiteral(":/icons/quorvex.svg")));
    applySiteSettings();
    bindEvents();
    vcl::Guard([this] { FormCreate(this); });
    SetupAccessibility();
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
