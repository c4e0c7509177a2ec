#include "LeaseImpliedCommand.h"

#include "CliErrors.h"

#include "core/LeaseImplied.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace quorvex::cli {

namespace {

constexpr char kMoneyMask[] = ",##0.00";
constexpr char kMoneyFactorMask[] = "0.000000";
constexpr char kRateMask[] = "#0.0000";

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
    const LeaseDeal deal = LeaseDealOptions::RunSteps(fields, context, report);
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

    report.values = {
        {"msrp", deal.msrp},
        {"capCost", deal.capCost},
        {"capCostReduction", deal.capCostReduction},
        {"netCapCost", implied.netCapCost},
        {"termMonths", deal.termMonths},
        {"residualValue", deal.residualValue},
    };
    report.shown = LeaseDealOptions::ShownRows(fields, deal);
    if (taxRate) {
        report.values.push_back({"paymentWithTax", payment.value});
        report.values.push_back({"taxRate", taxRate->value});
        report.shown.push_back(
            {"paymentWithTax", "Quoted Payment with Tax", payment.Shown(kMoneyMask)});
        report.shown.push_back({"taxRate", "Sales Tax Rate (%)", taxRate->Shown("")});
    }
    report.values.push_back({"payment", beforeTax});
    report.values.push_back({"depreciationFee", implied.depreciationFee});
    report.values.push_back({"impliedMoneyFactor", implied.moneyFactor});
    report.values.push_back({"impliedRate", implied.rate});
    report.shown.push_back(
        {"payment", "Quoted Payment before Tax",
         taxRate ? ShownText::Masked(kMoneyMask, beforeTax) : payment.Shown(kMoneyMask)});
    report.shown.push_back({"depreciationFee", "Depreciation Fee",
                            ShownText::Masked(kMoneyMask, implied.depreciationFee)});
    report.shown.push_back({"impliedMoneyFactor", "Implied Money Factor",
                            ShownText::Masked(kMoneyFactorMask, implied.moneyFactor)});
    report.shown.push_back(
        {"impliedRate", "Implied Annual Rate (%)", ShownText::Masked(kRateMask, implied.rate)});
    if (implied.markup) {
        const MoneyFactorMarkup& m = *implied.markup;
        report.values.push_back({"buyRate", m.buyRate});
        report.values.push_back({"markup", m.markup});
        report.values.push_back({"markupRate", m.markupRate});
        report.values.push_back({"markupCost", m.markupCost});
        report.shown.push_back({"buyRate", "Buy Rate", buyRate->Shown(kMoneyFactorMask)});
        report.shown.push_back({"markup", "Markup", ShownText::Masked(kMoneyFactorMask, m.markup)});
        report.shown.push_back(
            {"markupRate", "Markup Rate (%)", ShownText::Masked(kRateMask, m.markupRate)});
        report.shown.push_back({"markupCost", "Markup Cost over the Term",
                                ShownText::Masked(kMoneyMask, m.markupCost)});
    }
    return report;
}

} // namespace quorvex::cli
