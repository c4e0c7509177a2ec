#include "LeaseCommand.h"

#include "CliErrors.h"

#include "core/Lease.h"
#include "core/LeaseMessages.h"

#include <string>

namespace quorvex::cli {

namespace {

// The masks of the wizard's fields and of the values its steps work out.
constexpr char kMoneyMask[] = ",##0.00";
constexpr char kMoneyFactorFieldMask[] = "0.000000";
constexpr char kMoneyFactorFromRateMask[] = "#0.000000";

} // namespace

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
}

Report LeaseCommand::compute(Context& context)
{
    // Every number is read before any step runs, so that an unreadable one stops the
    // command before any message.
    const LeaseDealOptions::Fields fields = m_deal.read();
    const FieldValue moneyFactor = m_moneyFactor.read();
    const FieldValue rate = m_rate.read();
    const auto tax = m_tax.read();

    Report report;
    const LeaseDeal deal = LeaseDealOptions::RunSteps(fields, context, report);
    const auto step6 = LeaseStep6MoneyFactor(moneyFactor.value, rate.value);
    if (!step6.moveOn) {
        throw Refused(LeaseMessageText(step6.notice));
    }

    const double factor = *step6.value;
    const LeasePayment payment = CalcLeasePayment(deal.capCost, deal.capCostReduction,
                                                  deal.residualValue, factor, deal.termMonths);

    report.values = {
        {"msrp", deal.msrp},
        {"capCost", deal.capCost},
        {"capCostReduction", deal.capCostReduction},
        {"netCapCost", payment.netCapCost},
        {"termMonths", deal.termMonths},
        {"residualValue", deal.residualValue},
        {"moneyFactor", factor},
        {"depreciationFee", payment.depreciationFee},
        {"financeFee", payment.financeFee},
        {"leasePayment", payment.leasePayment},
    };
    report.shown = LeaseDealOptions::ShownRows(fields, deal);
    report.shown.insert(
        report.shown.end(),
        {
            {"moneyFactor", "Money Factor",
             moneyFactor.value != 0 ? moneyFactor.Shown(kMoneyFactorFieldMask)
                                    : ShownText::Masked(kMoneyFactorFromRateMask, factor)},
            {"salesTax", "Sales Taxes", ShownText::Fixed("Not included")},
            {"depreciationFee", "Depreciation Fee",
             ShownText::Masked(kMoneyMask, payment.depreciationFee)},
            {"financeFee", "Finance (Lease) Fee",
             ShownText::Masked(kMoneyMask, payment.financeFee)},
            {"leasePayment", "Monthly Lease Payment",
             ShownText::Masked(kMoneyMask, payment.leasePayment)},
        });
    if (tax) {
        LeaseTaxOptions::AddTo(report, *tax, deal, factor);
    }
    return report;
}

} // namespace quorvex::cli
