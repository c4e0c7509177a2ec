#include "LoanPaymentOptions.h"

#include "CliErrors.h"

#include "core/LoanCalculators.h"

namespace quorvex::cli {

LoanPaymentOptions::LoanPaymentOptions()
    : m_price("--price", "Price of the vehicle (required)"), m_down("--down", "Down payment"),
      m_years("--years", "Length of the loan in whole years (required)", "YEARS"),
      m_rate("--rate", "Annual interest rate in percent (required)", "P")
{}

void LoanPaymentOptions::addTo(CLI::App& app)
{
    for (NumberOption* option : {&m_price, &m_down, &m_years, &m_rate}) {
        option->addTo(app);
    }
}

LoanTerms LoanPaymentOptions::read() const
{
    const FieldValue price = m_price.read();
    const FieldValue down = m_down.read();
    const FieldValue years = m_years.read();
    const FieldValue rate = m_rate.read();

    if (const auto missing = MissingPaymentInput(price.value, years.value, rate.value)) {
        throw Refused(NoticeText(*missing));
    }
    LoanTerms terms;
    terms.price = price.value;
    terms.downPayment = down.value;
    terms.amountFinanced = AmountFinanced(price.value, down.value);
    terms.months = LoanMonths(years.asInt());
    terms.annualRate = rate.value;
    return terms;
}

} // namespace quorvex::cli
