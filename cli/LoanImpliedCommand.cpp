#include "LoanImpliedCommand.h"

#include "CliErrors.h"
#include "MoneyRows.h"

#include "core/DealVocabulary.h"
#include "core/LoanCalculators.h"
#include "core/LoanImplied.h"
#include "core/Masks.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

namespace {

constexpr char kPaymentMissing[] = "You must enter the quoted monthly payment";

} // namespace

LoanImpliedCommand::LoanImpliedCommand()
    : Command({"loan", "implied"}, "APR and dealer markup implied by a quoted loan payment"),
      m_price(OptionName(keys::kPrice), "Price of the vehicle (required)"),
      m_down(OptionName(keys::kDown), "Down payment"),
      m_years(OptionName(keys::kYears), "Length of the loan in whole years (or give --months)",
              "YEARS"),
      m_months(OptionName(keys::kMonths), "Length of the loan in months (or give --years)",
               "MONTHS"),
      m_payment(OptionName(keys::kPayment), "Quoted monthly payment (required)"),
      m_buyRate(OptionName(keys::kBuyRate), "The lender's buy rate in percent, to show the markup",
                "P")
{}

void LoanImpliedCommand::addCommandOptions(CLI::App& app)
{
    m_price.addTo(app);
    m_down.addTo(app);
    CLI::Option* years = m_years.addTo(app);
    m_monthsOption = m_months.addTo(app);
    m_monthsOption->excludes(years);
    m_payment.addTo(app);
    m_buyRateOption = m_buyRate.addTo(app);
    m_deal.addTo(app);
}

Report LoanImpliedCommand::compute(Context& context)
{
    const FieldValue price = m_price.read();
    const FieldValue down = m_down.read();
    const bool inMonths = m_monthsOption->count() > 0;
    const FieldValue length = inMonths ? m_months.read() : m_years.read();
    const FieldValue payment = m_payment.read();
    const std::optional<Decimal> buyRate =
        m_buyRateOption->count() > 0 ? std::optional(ExactOf(m_buyRate.read())) : std::nullopt;

    // Zero is "not entered", as on the Buying page.
    if (price.value == 0) {
        throw Refused(NoticeText(LoanNotice::PriceMissing));
    }
    if (length.value == 0) {
        throw Refused(NoticeText(LoanNotice::YearsMissing));
    }
    if (payment.value == 0) {
        throw Refused(kPaymentMissing);
    }
    LoanTerms loan;
    loan.price = price.value;
    loan.downPayment = down.value;
    loan.months = inMonths ? length.asInt() : LoanMonths(length.asInt());
    loan.amountFinanced = AmountFinanced(price.value, down.value);
    loan.typedPrice = price;
    loan.typedDown = down;
    // No rate is given: it is what the quote is solved for.
    loan.typedRate.exact = Decimal{};

    Report report;
    std::int64_t amountFinanced = 0;
    if (m_deal.given()) {
        // The amount financed is the deal's; its lines before the payment are loan payment's.
        const LoanDealTerms terms = m_deal.read(loan);
        const LoanDeal deal = Refusing([&] { return CalcLoanDeal(terms); });
        for (const ReportRow& row : LoanDealOptions::report(terms, deal).rows) {
            if (row.key != "annualRate" && row.key != "amountFinanced" &&
                row.key != "monthlyPayment" && !row.key.view().starts_with("total")) {
                report.rows.push_back(row);
            }
        }
        amountFinanced = deal.amountFinanced;
    } else {
        report.addValue("price", price.value);
        report.addValue("downPayment", down.value);
        report.addValue("months", loan.months);
        amountFinanced = (ExactOf(price) - ExactOf(down)).Cents();
    }
    const std::int64_t quoted = ExactOf(payment).Cents();
    LoanImplied implied;
    try {
        implied =
            Refusing([&] { return CalcLoanImplied(loan.months, amountFinanced, quoted, buyRate); });
    } catch (const EPaymentBelowPrincipal& below) {
        throw Refused(below.Text(context.userSeparators));
    }
    AddMoney(report, "amountFinanced", "Amount Financed", amountFinanced);
    AddMoney(report, "monthlyPayment", "Quoted Payment", quoted);
    AddDecimal(report, "apr", "APR (%)", implied.apr, masks::kRate);
    if (implied.markup) {
        const LoanRateMarkup& m = *implied.markup;
        AddDecimal(report, "buyRate", "Buy Rate (%)", m.buyRate, masks::kRate);
        AddMoney(report, "buyRatePayment", "Payment at the Buy Rate", m.buyRatePayment);
        AddDecimal(report, "markupRate", "Markup (points)", m.points, masks::kRate);
        AddMoney(report, "markupCost", "Markup Cost over the Loan", m.cost);
    }
    return report;
}

} // namespace quorvex::cli
