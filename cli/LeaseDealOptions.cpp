#include "LeaseDealOptions.h"

#include "CliErrors.h"

#include "core/Lease.h"
#include "core/LeaseMessages.h"

#include <string>

namespace quorvex::cli {

namespace {

constexpr char kMoneyMask[] = ",##0.00";

// A step that stays: its message, as the wizard shows it.
[[noreturn]] void Refuse(int notice)
{
    throw Refused(LeaseMessageText(notice));
}

void Notice(int notice, Context& context, Report& report)
{
    if (notice != 0) {
        Command::Warn(context, LeaseMessageText(notice));
        report.notices.push_back(notice);
    }
}

} // namespace

LeaseDealOptions::LeaseDealOptions()
    : m_msrp("--msrp", "Manufacturer's suggested retail price (required)"),
      m_capCost("--cap-cost", "Capitalized cost: the lease price agreed (required)"),
      m_down("--down", "Down payment"), m_tradeIn("--trade-in", "Trade-in credit"),
      m_rebates("--rebates", "Rebates and other reductions"),
      m_term("--term", "Lease term in months (required)", "MONTHS"),
      m_residual("--residual", "Residual value (estimated from the term when left out)"),
      m_residualPct("--residual-pct", "Residual value as a percentage of the MSRP", "P")
{}

void LeaseDealOptions::addTo(CLI::App& app)
{
    for (NumberOption* option : {&m_msrp, &m_capCost, &m_down, &m_tradeIn, &m_rebates, &m_term,
                                 &m_residual, &m_residualPct}) {
        option->addTo(app);
    }
}

LeaseDealOptions::Fields LeaseDealOptions::read() const
{
    return {m_msrp.read(),    m_capCost.read(), m_down.read(),     m_tradeIn.read(),
            m_rebates.read(), m_term.read(),    m_residual.read(), m_residualPct.read()};
}

LeaseDeal LeaseDealOptions::RunSteps(const Fields& f, Context& context, Report& report)
{
    const auto step1 = LeaseStep1Msrp(f.msrp.value);
    if (!step1.moveOn) {
        Refuse(step1.notice);
    }
    const auto step2 = LeaseStep2CapCost(f.capCost.value);
    if (!step2.moveOn) {
        Refuse(step2.notice);
    }
    const auto step3 = LeaseStep3Reduction(f.down.value, f.tradeIn.value, f.rebates.value);
    Notice(step3.notice, context, report);
    const auto step4 = LeaseStep4Term(f.term.value, f.term.AsInt());
    if (!step4.moveOn) {
        Refuse(step4.notice);
    }
    const auto step5 =
        LeaseStep5Residual(f.residual.value, f.residualPct.value, *step1.value, *step4.value);
    Notice(step5.notice, context, report);
    return {*step1.value, *step2.value, *step3.value, *step4.value, *step5.value};
}

std::vector<ShownRow> LeaseDealOptions::ShownRows(const Fields& f, const LeaseDeal& deal)
{
    return {
        {"msrp", "MSRP", f.msrp.Shown(kMoneyMask)},
        {"capCost", "Capitalized Cost", f.capCost.Shown(kMoneyMask)},
        {"capCostReduction", "Cap Cost Reduction",
         ShownText::Masked(kMoneyMask, deal.capCostReduction)},
        {"termMonths", "Lease Term (Months)", ShownText::Fixed(std::to_string(deal.termMonths))},
        {"residualValue", "Residual Value",
         f.residual.value != 0 ? f.residual.Shown(kMoneyMask)
                               : ShownText::Masked(kMoneyMask, deal.residualValue)},
    };
}

} // namespace quorvex::cli
