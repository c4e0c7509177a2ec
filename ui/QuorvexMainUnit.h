#pragma once
// The main window: the banner and the Leasing, Buying and About pages, the program's whole
// state, and every handler.

#include "FormWidgets.h"
#include "KvAlignNumEdit.h"

#include "core/LeaseSteps.h"
#include "core/Notices.h"
#include "vcl/Announcer.h"
#include "vcl/TForm.h"

#include <QString>

#include <cstdint>

class TForm1 : public vcl::TForm
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    TKvAlignNumEdit* createEdit(std::int32_t left, std::int32_t top, std::int32_t width,
                                const QString& mask, vcl::TPanel* panel);

    // Lease wizard.
    void BtnNextClick(QObject* Sender);
    void BtnBackClick(QObject* Sender);
    void BtnCalcClick(QObject* Sender);
    void BtnClearClick(QObject* Sender);
    void ErrMessage(quorvex::LeaseNotice notice);

    // Buying page.
    void BtnTabSht34_1Click(QObject* Sender);
    void BtnTabSht34_2Click(QObject* Sender);
    void BtnTabSht35_1Click(QObject* Sender);
    void BtnTabSht35_2Click(QObject* Sender);
    void PageControl3Change(QObject* Sender);

    // Links.
    void LblURLClick(QObject* Sender);
    void LinkToUrl(const QString& link, bool mail);

    // The widgets of the stored layout.
#define QUORVEX_DECLARE_WIDGET(type, name) type* name = nullptr;
    QUORVEX_FORM_WIDGETS(QUORVEX_DECLARE_WIDGET)
#undef QUORVEX_DECLARE_WIDGET

    // The numeric fields, created at start-up on their panels.
    TKvAlignNumEdit* EdtMSRP = nullptr;
    TKvAlignNumEdit* EdtCapCost = nullptr;
    TKvAlignNumEdit* EdtDownPayment = nullptr;
    TKvAlignNumEdit* EdtTradeIn = nullptr;
    TKvAlignNumEdit* EdtRebates = nullptr;
    TKvAlignNumEdit* EdtLeaseTerm = nullptr;
    TKvAlignNumEdit* EdtResidual = nullptr;
    TKvAlignNumEdit* EdtResidualPct = nullptr;
    TKvAlignNumEdit* EdtMoneyFactor = nullptr;
    TKvAlignNumEdit* EdtInterestRate = nullptr;
    TKvAlignNumEdit* EdtLoanPrice = nullptr;
    TKvAlignNumEdit* EdtLoanDown = nullptr;
    TKvAlignNumEdit* EdtLoanYears = nullptr;
    TKvAlignNumEdit* EdtLoanRate = nullptr;
    TKvAlignNumEdit* EdtLoanMonthly = nullptr;
    TKvAlignNumEdit* EdtLoanTotal = nullptr;
    TKvAlignNumEdit* EdtAffMonthly = nullptr;
    TKvAlignNumEdit* EdtAffYears = nullptr;
    TKvAlignNumEdit* EdtAffRate = nullptr;
    TKvAlignNumEdit* EdtAffDown = nullptr;
    TKvAlignNumEdit* EdtAffPrice = nullptr;

private:
    friend struct TForm1State;

    void bindEvents();
    void applySiteSettings();
    // Names, relations and keyboard stops for assistive technology and keyboard-only use.
    void SetupAccessibility();
    // What a screen reader is told after a handler: the title of a wizard page newly shown
    // where the focus did not move into it, and the figures a calculation gave.
    void AnnounceWizardPage();
    void AnnounceLeaseResult();
    void AnnounceLoanResult();
    void AnnounceAffordResult();
    // The Next action of the wizard page shown; true when it moved on.
    bool NextAction(int page);
    void ShowWizardPage(int index);
    // Shows the step's notice, if any; then puts the focus back into field when the step
    // stays, or writes the row when it moves on (field's own text when the row shows it).
    // field is null for a step that has none (the sales taxes).
    bool StepPassed(const quorvex::LeaseStep& step, TKvAlignNumEdit* field, vcl::TLabel* row);
    // Writes the value of a results row. A value too wide for its label widens the label to
    // the left, over the empty part of its row but never over the row's caption; the label
    // then shrinks or shortens what is still too wide (never cutting it).
    void SetRowValue(vcl::TLabel* value, const QString& text);
    void SetWizardButtons(int page, bool setBack);
    // Reports a required field of the Buying page left empty, then focuses it.
    void AskFor(quorvex::LoanNotice missing);

    // The value labels of the results panel, their captions and their designed bounds.
    struct ResultRow
    {
        vcl::TLabel* value;
        const vcl::TLabel* caption;
        QRect designed;
    };
    QList<ResultRow> FResultRows;
    vcl::TAnnouncer* FAnnouncer = nullptr;
    int FAnnouncedPage = 0;

    // Written only by the lease wizard.
    quorvex::LeaseDeal FLeaseDeal;
    // Written only by the Buying page, which keeps its own month count.
    double FDownPayment = 0;
    double FAnnualRate = 0;
    double FMonthlyPayment = 0;
    double FVehiclePrice = 0;
    double FAmountFinanced = 0;
    double FTotalCost = 0;
    std::int32_t FLoanMonths = 0;
    QString FUrl;
};

// The text ending in a NUL character (an empty text stays empty).
QString NullTerminated(const QString& text);

// The one main window.
extern TForm1* Form1;
