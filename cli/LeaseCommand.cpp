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

// A step that stays: its message, as the wizard shows it.
[[noreturn]] void Refuse(int notice)
{
    throw Refused(LeaseMessageText(notice));
}

} // namespace

LeaseCommand::LeaseCommand()
    : Command({"lease"}, "Monthly lease payment, by the lease wizard's steps"),
      m_msrp("--msrp", "Manufacturer's suggested retail price (required)"),
      m_capCost("--cap-cost", "Capitalized cost: the lease price agreed (required)"),
      m_down("--down", "Down payment"), m_tradeIn("--trade-in", "Trade-in credit"),
      m_rebates("--rebates", "Rebates and other reductions"),
      m_term("--term", "Lease term in months (required)", "MONTHS"),
      m_residual("--residual", "Residual value (estimated from the term when left out)"),
      m_residualPct("--residual-pct", "Residual value as a percentage of the MSRP", "P"),
      m_moneyFactor("--money-factor", "Money factor (or give --rate)", "F"),
      m_rate("--rate", "Annual interest rate in percent (or give --money-factor)", "P")
{}

void LeaseCommand::addCommandOptions(CLI::App& app)
{
    for (NumberOption* option : {&m_msrp, &m_capCost, &m_down, &m_tradeIn, &m_rebates, &m_term,
                                 &m_residual, &m_residualPct, &m_moneyFactor, &m_rate}) {
        option->addTo(app);
    }
}

Report LeaseCommand::compute(Context& context)
{
    // Every number is read before any step runs, so that an unreadable one stops the
    // command before any message.
    const FieldValue msrp = m_msrp.read();
    const FieldValue capCost = m_capCost.read();
    const FieldValue down = m_down.read();
    const FieldValue tradeIn = m_tradeIn.read();
    const FieldValue rebates = m_rebates.read();
    const FieldValue term = m_term.read();
    const FieldValue residual = m_residual.read();
    const FieldValue residualPct = m_residualPct.read();
    const FieldValue moneyFactor = m_moneyFactor.read();
    const FieldValue rate = m_rate.read();

    const auto step1 = LeaseStep1Msrp(msrp.value);
    if (!step1.moveOn) {
        Refuse(step1.notice);
    }
    const auto step2 = LeaseStep2CapCost(capCost.value);
    if (!step2.moveOn) {
        Refuse(step2.notice);
    }
    Report report;
    const auto step3 = LeaseStep3Reduction(down.value, tradeIn.value, rebates.value);
    if (step3.notice != 0) {
        Warn(context, LeaseMessageText(step3.notice));
        report.notices.push_back(step3.notice);
    }
    const auto step4 = LeaseStep4Term(term.value, term.AsInt());
    if (!step4.moveOn) {
        Refuse(step4.notice);
    }
    const auto step5 =
        LeaseStep5Residual(residual.value, residualPct.value, *step1.value, *step4.value);
    if (step5.notice != 0) {
        Warn(context, LeaseMessageText(step5.notice));
        report.notices.push_back(step5.notice);
    }
    const auto step6 = LeaseStep6MoneyFactor(moneyFactor.value, rate.value);
    if (!step6.moveOn) {
        Refuse(step6.notice);
    }

    const double capCostReduction = *step3.value;
    const std::int32_t termMonths = *step4.value;
    const double residualValue = *step5.value;
    const double factor = *step6.value;
    const LeasePayment payment =
        CalcLeasePayment(*step2.value, capCostReduction, residualValue, factor, termMonths);

    report.values = {
        {"msrp", *step1.value},
        {"capCost", *step2.value},
        {"capCostReduction", capCostReduction},
        {"netCapCost", payment.netCapCost},
        {"termMonths", termMonths},
        {"residualValue", residualValue},
        {"moneyFactor", factor},
        {"depreciationFee", payment.depreciationFee},
        {"financeFee", payment.financeFee},
        {"leasePayment", payment.leasePayment},
    };
    // The results panel's rows: a value typed into a field shows as the field shows it,
    // a value a step works out through the step's mask.
    report.shown = {
        {"msrp", "MSRP", msrp.Shown(kMoneyMask)},
        {"capCost", "Capitalized Cost", capCost.Shown(kMoneyMask)},
        {"capCostReduction", "Cap Cost Reduction", ShownText::Masked(kMoneyMask, capCostReduction)},
        {"termMonths", "Lease Term (Months)", ShownText::Fixed(std::to_string(termMonths))},
        {"residualValue", "Residual Value",
         residual.value != 0 ? residual.Shown(kMoneyMask)
                             : ShownText::Masked(kMoneyMask, residualValue)},
        {"moneyFactor", "Money Factor",
         moneyFactor.value != 0 ? moneyFactor.Shown(kMoneyFactorFieldMask)
                                : ShownText::Masked(kMoneyFactorFromRateMask, factor)},
        {"salesTax", "Sales Taxes", ShownText::Fixed("Not included")},
        {"depreciationFee", "Depreciation Fee",
         ShownText::Masked(kMoneyMask, payment.depreciationFee)},
        {"financeFee", "Finance (Lease) Fee", ShownText::Masked(kMoneyMask, payment.financeFee)},
        {"leasePayment", "Monthly Lease Payment",
         ShownText::Masked(kMoneyMask, payment.leasePayment)},
    };
    return report;
}

} // namespace quorvex::cli
