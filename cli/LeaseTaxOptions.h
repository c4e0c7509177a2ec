#pragma once
// Sales tax on quorvex-cli compare's lease: --tax-rate P with --tax-method (monthly, upfront
// or capitalized) and --tax-reduction. Without --tax-rate the lease has no sales tax.

#include "Command.h"
#include "NumberArgs.h"

#include "core/LeaseTax.h"

#include <optional>
#include <string>

namespace CLI {
class Option;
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

private:
    // Read from the parser's results, as NumberOption is.
    NumberOption m_rate;
    CLI::Option* m_rateOption = nullptr;
    CLI::Option* m_methodOption = nullptr;
    CLI::Option* m_taxReductionOption = nullptr;
};

} // namespace quorvex::cli
