#pragma once
// A loan as the dealer finances it, for quorvex-cli loan payment and loan implied: --fees
// (financed unless --fees-paid), --tax-rate on the price (less the trade-in's value with
// --tax-trade-in-credit; financed unless --tax-paid), and a trade-in with what is owed on it.

#include "Command.h"
#include "LoanPaymentOptions.h"
#include "NumberArgs.h"
#include "TradeInOptions.h"

#include "core/LoanDeal.h"

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

class LoanDealOptions
{
public:
    LoanDealOptions();

    void addTo(CLI::App& app);
    bool given() const;

    // The loan's deal terms; UsageError for an unreadable number.
    LoanDealTerms read(const LoanTerms& loan) const;

    // loan payment's report of the financed loan: amount financed, payment, total interest,
    // total cost, with the tax and trade-in lines. Refused as the core refuses the deal.
    static Report report(const LoanDealTerms& terms);
    // The same of a deal already worked out from terms.
    static Report report(const LoanDealTerms& terms, const LoanDeal& deal);

private:
    NumberOption m_fees;
    NumberOption m_taxRate;
    TradeInOptions m_tradeIn;
    bool m_feesPaid = false;
    bool m_taxPaid = false;
    bool m_taxTradeInCredit = false;
    std::vector<CLI::Option*> m_options;
};

} // namespace quorvex::cli
