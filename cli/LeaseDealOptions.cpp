#include "LeaseDealOptions.h"

#include "CliErrors.h"

#include "core/DealVocabulary.h"

namespace quorvex::cli {

ShownText RowText(const LeaseRow& row)
{
    switch (row.shows) {
    case LeaseRow::Shows::Field:
    case LeaseRow::Shows::Worked:
        return ShownText::masked(row.mask, row.value);
    case LeaseRow::Shows::Fixed:
        break;
    }
    return ShownText::fixed(row.text);
}

LeaseDealOptions::LeaseDealOptions()
    : m_msrp(OptionName(keys::kMsrp), "Manufacturer's suggested retail price (required)"),
      m_capCost(OptionName(keys::kCapCost), "Capitalized cost: the lease price agreed (required)"),
      m_down(OptionName(keys::kDown), "Down payment"),
      m_tradeIn(OptionName(keys::kTradeIn), "Trade-in credit"),
      m_rebates(OptionName(keys::kRebates), "Rebates and other reductions"),
      m_term(OptionName(keys::kTerm), "Lease term in months (required)", "MONTHS"),
      m_residual(OptionName(keys::kResidual),
                 "Residual value (estimated from the term when left out)"),
      m_residualPct(OptionName(keys::kResidualPct), "Residual value as a percentage of the MSRP",
                    "P")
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

LeaseRow LeaseDealOptions::take(const LeaseStep& step, Context& context, Report& report)
{
    if (!step.moveOn) {
        // A step that stays: its message, as the wizard shows it.
        throw Refused(NoticeText(*step.notice));
    }
    if (step.notice) {
        Command::warn(context, NoticeText(*step.notice));
        report.notices.push_back(*step.notice);
    }
    return step.row;
}

LeaseDealOptions::Passed LeaseDealOptions::runSteps(const Fields& f, Context& context,
                                                    Report& report)
{
    Passed p;
    p.msrp = take(PassMsrp(f.msrp.value, p.deal), context, report);
    p.capCost = take(PassCapCost(f.capCost.value, p.deal), context, report);
    p.capCostReduction = take(PassReduction(f.down.value, f.tradeIn.value, f.rebates.value, p.deal),
                              context, report);
    p.termMonths = take(PassTerm(f.term.value, f.term.asInt(), p.deal), context, report);
    p.residualValue =
        take(PassResidual(f.residual.value, f.residualPct.value, p.deal), context, report);
    return p;
}

} // namespace quorvex::cli
