#include "LoanPaymentOptions.h"

#include "CliErrors.h"

#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/LoanMessages.h"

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

    // The page's checks, in its order; a down payment of 0 is a valid one.
    if (price.value == 0) {
        throw Refused(loan_messages::kPriceMissing);
    }
    if (years.value == 0) {
        throw Refused(loan_messages::kYearsMissing);
    }
    if (rate.value == 0) {
        throw Refused(loan_messages::kRateMissing);
    }
    LoanTerms terms;
    terms.price = price.value;
    terms.downPayment = down.value;
    terms.amountFinanced = fp::ToDouble(fp::Extended{price.value} - down.value);
    terms.months = SaturatingMul(years.AsInt(), 12);
    terms.annualRate = rate.value;
    return terms;
}

} // namespace quorvex::cli
