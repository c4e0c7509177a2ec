#include "LeaseWholeDeal.h"

#include "LeaseDealTermsOf.h"
#include "MoneyRows.h"
#include "NumberArgs.h"

#include "core/DealVocabulary.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

void LeaseWholeDealOptions::addTo(CLI::App& app)
{
    m_fees.addTo(app, app.get_option_no_throw(OptionName(keys::kTaxRate)));
    m_deposits.addTo(app);
    m_mileage.addTo(app);
    // A trade-in is either a plain credit or a value with what is owed on it.
    m_tradeIn.addTo(app, OptionName(keys::kTradeIn));
}

bool LeaseWholeDealOptions::given() const
{
    return m_fees.given() || m_deposits.given() || m_mileage.given() || m_tradeIn.given();
}

WholeDealAsked LeaseWholeDealOptions::read() const
{
    WholeDealAsked asked;
    asked.fees = m_fees.read();
    asked.deposits = m_deposits.read();
    asked.mileage = m_mileage.read();
    if (m_tradeIn.given()) {
        asked.tradeIn = m_tradeIn.read();
    }
    return asked;
}

LeaseDealTerms LeaseDealTermsOf(const LeaseBasics& basics, const WholeDealAsked& asked)
{
    LeaseDealTerms t;
    t.capCost = ExactOf(basics.capCost);
    t.cashDown = ExactOf(basics.cashDown);
    t.rebates = ExactOf(basics.rebates);
    if (asked.tradeIn) {
        t.tradeInValue = asked.tradeIn->value;
        t.tradeInOwed = asked.tradeIn->owed;
    } else {
        t.tradeInValue = ExactOf(basics.tradeIn);
    }
    t.residualValue = ExactOf(basics.residualValue);
    t.moneyFactor = ExactOf(basics.moneyFactor);
    t.termMonths = basics.termMonths;
    t.fees.acquisition = asked.fees.acquisition;
    t.fees.doc = asked.fees.doc;
    t.fees.disposition = asked.fees.disposition;
    t.fees.capitalize = asked.fees.capitalize;
    t.fees.taxed = asked.fees.taxed;
    t.firstPaymentAtSigning = asked.fees.firstPaymentAtSigning;
    if (basics.tax) {
        t.taxMethod = basics.tax->method;
        t.taxRate = ExactOf(basics.tax->rate);
        t.taxReduction = basics.tax->taxReduction;
    }
    t.deposits = asked.deposits;
    t.mileage = asked.mileage;
    return t;
}

} // namespace quorvex::cli
