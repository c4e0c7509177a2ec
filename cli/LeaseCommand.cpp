#include "LeaseCommand.h"

#include "core/LeaseSteps.h"
#include "core/Masks.h"

namespace quorvex::cli {

LeaseCommand::LeaseCommand()
    : Command({"lease"}, "Monthly lease payment, by the lease wizard's steps"),
      m_moneyFactor("--money-factor", "Money factor (or give --rate)", "F"),
      m_rate("--rate", "Annual interest rate in percent (or give --money-factor)", "P")
{}

void LeaseCommand::addCommandOptions(CLI::App& app)
{
    m_deal.addTo(app);
    m_moneyFactor.addTo(app);
    m_rate.addTo(app);
    m_tax.addTo(app);
    m_whole.addTo(app);
}

Report LeaseCommand::compute(Context& context)
{
    // Every number is read before any step runs, so that an unreadable one stops the
    // command before any message.
    LeaseDealOptions::Fields fields = m_deal.read();
    const FieldValue moneyFactor = m_moneyFactor.read();
    const FieldValue rate = m_rate.read();
    const auto tax = m_tax.read();
    const bool whole = m_whole.given();
    const WholeDealAsked asked = whole ? m_whole.read() : WholeDealAsked{};
    const double plainTradeIn = fields.tradeIn.value;
    if (asked.tradeIn) {
        // The wizard's reduction holds the trade-in's equity, when there is any.
        fields.tradeIn.value = asked.tradeIn->credit();
    }

    Report report;
    LeaseDealOptions::Passed passed = LeaseDealOptions::runSteps(fields, context, report);
    LeaseDeal& deal = passed.deal;
    const LeaseRow moneyFactorRow = LeaseDealOptions::take(
        PassMoneyFactor(moneyFactor.value, rate.value, deal), context, report);
    CalculateLease(deal);

    LeaseDealOptions::addRows(report, passed, deal.netCapCost);
    report.add("moneyFactor", "Money Factor", deal.moneyFactor, RowText(moneyFactorRow));
    report.addShown("salesTax", "Sales Taxes", RowText(PassSalesTaxes().row));
    report.add("depreciationFee", "Depreciation Fee", deal.depreciationFee, masks::kMoney);
    report.add("financeFee", "Finance (Lease) Fee", deal.financeFee, masks::kMoney);
    report.add("leasePayment", "Monthly Lease Payment", deal.leasePayment, masks::kMoney);
    if (whole) {
        const LeaseBasics basics{
            deal.capCost,    fields.down.value,  fields.rebates.value, plainTradeIn,
            deal.termMonths, deal.residualValue, deal.moneyFactor,     tax};
        AddWholeDealRows(report, basics, asked);
    } else if (tax) {
        LeaseTaxOptions::addRows(report, *tax, deal);
    }
    return report;
}

} // namespace quorvex::cli
