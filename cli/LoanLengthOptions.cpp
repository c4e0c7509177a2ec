#include "LoanLengthOptions.h"

#include "CliErrors.h"
#include "OptionGiven.h"

#include "core/DealVocabulary.h"
#include "core/LoanCalculators.h"

#include <CLI/CLI.hpp>

namespace quorvex::cli {

namespace {

constexpr char kBothNames[] = "--years, --months";

} // namespace

LoanLengthOptions::LoanLengthOptions(const char* yearsHelp)
    : m_years(OptionName(keys::kYears), yearsHelp, "YEARS"),
      m_months(OptionName(keys::kMonths), "Length of the loan in months (or give --years)",
               "MONTHS")
{}

void LoanLengthOptions::addTo(CLI::App& app)
{
    m_yearsOption = m_years.addTo(app);
    m_monthsOption = m_months.addTo(app);
}

LoanLengthOptions::Length LoanLengthOptions::read() const
{
    const bool inYears = IsGiven(m_yearsOption);
    const bool inMonths = IsGiven(m_monthsOption);
    if (inYears && inMonths) {
        throw UsageError("give the length of the loan once, in years or in months", kBothNames);
    }
    Length length;
    length.given = inYears || inMonths;
    if (inYears) {
        length.years = m_years.read();
        length.months = LoanMonths(length.years->asInt());
    } else if (inMonths) {
        length.months = m_months.read().asInt();
    }
    return length;
}

double LoanLengthOptions::YearsField(const Length& length)
{
    if (length.years) {
        return length.years->value;
    }
    return length.given ? 1 : 0;
}

} // namespace quorvex::cli
