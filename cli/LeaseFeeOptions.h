#pragma once
// The fees of a lease offer and when they are paid: --acquisition-fee and --doc-fee (at
// signing, or in the capitalized cost with --capitalize-fees), --disposition-fee (at the
// end), --tax-fees, and --no-first-payment-at-signing for a lease whose payments start later.

#include "NumberArgs.h"

#include "core/Decimal.h"

#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

class LeaseFeeOptions
{
public:
    LeaseFeeOptions();

    // taxRate: the option the fees' tax needs.
    void addTo(CLI::App& app, CLI::Option* taxRate);
    bool given() const;

    struct Asked
    {
        Decimal acquisition;
        Decimal doc;
        Decimal disposition;
        bool capitalize = false;
        bool taxed = false;
        bool firstPaymentAtSigning = true;
    };
    Asked read() const;

private:
    NumberOption m_acquisition;
    NumberOption m_doc;
    NumberOption m_disposition;
    // Flags read from their options rather than variables of their own, so that a parser run
    // again (one batch line after another) starts from nothing given.
    CLI::Option* m_capitalize = nullptr;
    CLI::Option* m_taxed = nullptr;
    CLI::Option* m_noFirstPayment = nullptr;
    std::vector<CLI::Option*> m_options;
};

} // namespace quorvex::cli
