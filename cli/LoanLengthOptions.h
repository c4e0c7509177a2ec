#pragma once
// The length of a loan on the loan commands: --years N, whole years as the Buying page takes
// them, or --months N, as dealers quote loans (72 months, not 6 years); exactly one of them.

#include "NumberArgs.h"

#include <cstdint>
#include <optional>

namespace quorvex::cli {

class LoanLengthOptions
{
public:
    explicit LoanLengthOptions(const char* yearsHelp);

    void addTo(CLI::App& app);

    struct Length
    {
        bool given = false;
        std::int32_t months = 0;         // within 32 bits, a fraction dropped
        std::optional<FieldValue> years; // when given in years
    };
    // Throws UsageError, naming both options, when both are given, and for an unreadable
    // number.
    Length read() const;

    // The value the page's years field would hold: a length in months leaves it not empty,
    // a length left out empty, for the page's own check and message.
    static double YearsField(const Length& length);

private:
    NumberOption m_years;
    NumberOption m_months;
    CLI::Option* m_yearsOption = nullptr;
    CLI::Option* m_monthsOption = nullptr;
};

} // namespace quorvex::cli
