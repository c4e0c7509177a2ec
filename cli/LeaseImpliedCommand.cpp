#include "LeaseImpliedCommand.h"

#include "CliErrors.h"

#include "core/LeaseImplied.h"
#include "core/Masks.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace quorvex::cli {

namespace {

constexpr char kPaymentMissing[] = "You must enter the quoted monthly payment";

std::optional<FieldValue> ReadIfGiven(const NumberOption& option, const CLI::Option* given)
{
    if (given == nullptr || given->count() == 0) {
        return std::nullopt;
    }
    return option.read();
}

} // namespace

LeaseImpliedCommand::LeaseImpliedCommand()
    : Command({"lease", "implied"},
              "Money factor and markup implied by a quoted monthly lease payment"),
      m_payment("--payment",
                "Quoted monthly payment (required), before tax unless --payment-includes-tax"),
      m_taxRate("--tax-rate", "Sales tax rate in percent, with --payment-includes-tax", "P"),
      m_buyRate("--buy-rate", "The lender's base money factor, to show the markup", "F")
{}

void LeaseImpliedCommand::addCommandOptions(CLI::App& app)
{
    m_deal.addTo(app);
    m_payment.addTo(app);
    m_taxRateOption = m_taxRate.addTo(app);
    CLI::Option* includesTax = app.add_flag("--payment-includes-tax", m_paymentIncludesTax,
                                            "The quoted payment includes the sales tax");
    includesTax->needs(m_taxRateOption);
    m_taxRateOption->needs(includesTax);
    m_buyRateOption = m_buyRate.addTo(app);
}

Report LeaseImpliedCommand::compute(Context& context)
{
    const LeaseDealOptions::Fields fields = m_deal.read();
    const FieldValue payment = m_payment.read();
    const std::optional<FieldValue> taxRate = ReadIfGiven(m_taxRate, m_taxRateOption);
    const std::optional<FieldValue> buyRate = ReadIfGiven(m_buyRate, m_buyRateOption);

    Report report;
    const LeaseDealOptions::Passed passed = LeaseDealOptions::runSteps(fields, context, report);
    const LeaseDeal& deal = passed.deal;
    // Zero is "not entered", as for every required value.
    if (payment.value == 0) {
        throw Refused(kPaymentMissing);
    }
    const double beforeTax =
        taxRate ? PaymentBeforeTax(payment.value, taxRate->value) : payment.value;
    LeaseImplied implied;
    try {
        implied = CalcLeaseImplied(deal.capCost, deal.capCostReduction, deal.residualValue,
                                   deal.termMonths, beforeTax,
                                   buyRate ? std::optional(buyRate->value) : std::nullopt);
    } catch (const EPaymentBelowDepreciation& refused) {
        throw Refused(refused.Text(context.userSeparators));
    }

    LeaseDealOptions::addRows(report, passed, implied.netCapCost);
    if (taxRate) {
        report.add("paymentWithTax", "Quoted Payment with Tax", payment.value, masks::kMoney);
        report.add("taxRate", "Sales Tax Rate (%)", taxRate->value, "");
    }
    report.add("leasePayment", "Quoted Payment before Tax", beforeTax, masks::kMoney);
    report.add("depreciationFee", "Depreciation Fee", implied.depreciationFee, masks::kMoney);
    report.add("impliedMoneyFactor", "Implied Money Factor", implied.moneyFactor,
               masks::kMoneyFactor);
    report.add("impliedRate", "Implied Annual Rate (%)", implied.rate, masks::kRate);
    if (implied.markup) {
        const MoneyFactorMarkup& m = *implied.markup;
        report.add("buyRate", "Buy Rate", m.buyRate, masks::kMoneyFactor);
        report.add("markup", "Markup", m.markup, masks::kMoneyFactor);
        report.add("markupRate", "Markup Rate (%)", m.markupRate, masks::kRate);
        report.add("markupCost", "Markup Cost over the Term", m.markupCost, masks::kMoney);
    }
    return report;
}

} // namespace quorvex::cli
