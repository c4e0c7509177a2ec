#pragma once
// Sales tax on quorvex-cli lease: --tax-rate P with --tax-method monthly|upfront|capitalized
// and --tax-reduction. Without --tax-rate the lease is shown as the window shows it, with
// sales taxes not included.

#include "Command.h"
#include "NumberArgs.h"

#include "core/LeaseTax.h"

#include <optional>
#include <string>

namespace CLI {
class Option;
}

namespace quorvex {
struct LeaseDeal;
}

namespace quorvex::cli {

class LeaseTaxOptions
{
public:
    LeaseTaxOptions();

    void addTo(CLI::App& app);

    // The tax asked for: none without --tax-rate; --tax-rate alone is the monthly method.
    // Throws UsageError for an unreadable rate.
    struct Asked
    {
        FieldValue rate;
        TaxMethod method = TaxMethod::Monthly;
        bool taxReduction = false;
    };
    std::optional<Asked> read() const;

    // The lease with its tax: the rows of a lease report, which the tax extends (and, when
    // the tax is capitalized, replaces by those of the deal with the tax in its capitalized
    // cost).
    static void addRows(Report& report, const Asked& asked, const LeaseDeal& deal);

private:
    // Read from the parser's results, as NumberOption is.
    NumberOption m_rate;
    CLI::Option* m_rateOption = nullptr;
    CLI::Option* m_methodOption = nullptr;
    CLI::Option* m_taxReductionOption = nullptr;
};

} // namespace quorvex::cli
