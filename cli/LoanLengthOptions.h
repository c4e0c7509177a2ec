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

    // Throws UsageError, naming both options, when neither was given. Called where the page
    // checks its years field, so that the checks before it come first.
    static void RequireGiven(const Length& length);

    // The value the page's years field would hold: a length in months (or none, which
    // RequireGiven refuses) leaves no years field empty.
    static double YearsField(const Length& length);

private:
    NumberOption m_years;
    NumberOption m_months;
    CLI::Option* m_yearsOption = nullptr;
    CLI::Option* m_monthsOption = nullptr;
};

} // namespace quorvex::cli
