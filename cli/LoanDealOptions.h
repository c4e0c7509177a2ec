#pragma once
// A loan as the dealer finances it, for quorvex-cli loan implied: --fees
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

    // The lines of the financed loan before its payment: the trade-in, fees and tax.
    static Report report(const LoanDealTerms& terms, const LoanDeal& deal);

private:
    NumberOption m_fees;
    NumberOption m_taxRate;
    TradeInOptions m_tradeIn;
    // Flags read from their options, so that a parser run again starts from nothing given.
    CLI::Option* m_feesPaid = nullptr;
    CLI::Option* m_taxPaid = nullptr;
    CLI::Option* m_taxTradeInCredit = nullptr;
    std::vector<CLI::Option*> m_options;
};

} // namespace quorvex::cli
