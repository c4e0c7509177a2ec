#include "CompareCommand.h"

#include "CliErrors.h"
#include "MoneyRows.h"

#include "core/DealVocabulary.h"
#include "core/LeaseSteps.h"
#include "core/LoanCalculators.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

namespace {

std::optional<Decimal> DecimalIfGiven(const NumberOption& option, const CLI::Option* given)
{
    return given->count() > 0 ? std::optional(ExactOf(option.read())) : std::nullopt;
}

} // namespace

CompareCommand::CompareCommand()
    : Command({"compare"}, "Lease or buy: the cost of each over a horizon, and the break-even "
                           "resale value"),
      m_moneyFactor(OptionName(keys::kMoneyFactor), "Money factor (or give --rate)", "F"),
      m_rate(OptionName(keys::kRate), "Annual interest rate in percent (or give --money-factor)",
             "P"),
      m_loanRate(OptionName(keys::kLoanRate),
                 "The loan's annual interest rate in percent (required)", "P"),
      m_loanMonths(OptionName(keys::kLoanMonths),
                   "Length of the loan in months (or give --loan-years)", "MONTHS"),
      m_loanYears("--loan-years", "Length of the loan in whole years (or give --loan-months)",
                  "YEARS"),
      m_loanDown(OptionName(keys::kLoanDown),
                 "Down payment on the loan (the lease's --down when left out)"),
      m_horizon(OptionName(keys::kHorizonMonths), "Months compared (the lease term when left out)",
                "MONTHS"),
      m_resale(OptionName(keys::kResaleValue),
               "The vehicle's value at the horizon (the residual when the horizon is the term)"),
      m_cashRate(OptionName(keys::kCashRate),
                 "What money kept would earn, in percent a year, to count the cost of paying "
                 "earlier (0 when left out)",
                 "P")
{}

void CompareCommand::addCommandOptions(CLI::App& app)
{
    m_deal.addTo(app);
    m_moneyFactor.addTo(app);
    m_rate.addTo(app);
    m_tax.addTo(app);
    m_whole.addTo(app);
    m_loanRate.addTo(app)->required();
    m_loanMonthsOption = m_loanMonths.addTo(app);
    m_loanYearsOption = m_loanYears.addTo(app);
    m_loanMonthsOption->excludes(m_loanYearsOption);
    m_loanDownOption = m_loanDown.addTo(app);
    m_horizonOption = m_horizon.addTo(app);
    m_resaleOption = m_resale.addTo(app);
    m_cashRateOption = m_cashRate.addTo(app);
}

Report CompareCommand::compute(Context& context)
{
    LeaseDealOptions::Fields fields = m_deal.read();
    const FieldValue moneyFactor = m_moneyFactor.read();
    const FieldValue rate = m_rate.read();
    const auto tax = m_tax.read();
    const WholeDealAsked asked = m_whole.read();
    PurchaseAsked purchase;
    purchase.loanRate = ExactOf(m_loanRate.read());
    if (m_loanMonthsOption->count() > 0) {
        purchase.loanMonths = m_loanMonths.read().asInt();
    } else if (m_loanYearsOption->count() > 0) {
        purchase.loanMonths = LoanMonths(m_loanYears.read().asInt());
    } else {
        throw UsageError("the loan's length is required: --loan-months or --loan-years");
    }
    purchase.loanDown = DecimalIfGiven(m_loanDown, m_loanDownOption);
    if (m_horizonOption->count() > 0) {
        purchase.horizonMonths = m_horizon.read().asInt();
    }
    purchase.resaleValue = DecimalIfGiven(m_resale, m_resaleOption);
    purchase.cashRate.percent = DecimalIfGiven(m_cashRate, m_cashRateOption).value_or(Decimal());

    const double plainTradeIn = fields.tradeIn.value;
    if (asked.tradeIn) {
        fields.tradeIn.value = asked.tradeIn->credit();
    }
    Report report;
    LeaseDealOptions::Passed passed = LeaseDealOptions::runSteps(fields, context, report);
    LeaseDeal& deal = passed.deal;
    LeaseDealOptions::take(PassMoneyFactor(moneyFactor.value, rate.value, deal), context, report);
    // The bare lease first, so that its faults are the lease's own.
    CalculateLease(deal);
    const LeaseBasics basics{
        deal.capCost,    fields.down.value,  fields.rebates.value, plainTradeIn,
        deal.termMonths, deal.residualValue, deal.moneyFactor,     tax};
    return CompareReport(std::move(report), basics, asked, purchase);
}

} // namespace quorvex::cli
