#include "LoanPaymentOptions.h"

#include "CliErrors.h"
#include "OptionGiven.h"

#include "core/DealVocabulary.h"
#include "core/LoanCalculators.h"

namespace quorvex::cli {

LoanPaymentOptions::LoanPaymentOptions()
    : m_price(OptionName(keys::kPrice), "Price of the vehicle (required)"),
      m_down(OptionName(keys::kDown), "Down payment"),
      m_length("Length of the loan in whole years (or give --months)"),
      m_rate(OptionName(keys::kRate),
             "Annual interest rate in percent (required; 0 for a 0 % loan)", "P")
{}

void LoanPaymentOptions::addTo(CLI::App& app)
{
    m_price.addTo(app);
    m_down.addTo(app);
    m_length.addTo(app);
    m_rateOption = m_rate.addTo(app);
}

LoanTerms LoanPaymentOptions::read() const
{
    const FieldValue price = m_price.read();
    const FieldValue down = m_down.read();
    const LoanLengthOptions::Length length = m_length.read();
    const FieldValue rate = m_rate.read();

    // The page's checks in its order. Its field left empty is an option left out: the rate
    // given as 0 is entered.
    const auto missing = MissingPaymentInput(price.value, LoanLengthOptions::YearsField(length),
                                             IsGiven(m_rateOption) ? 1.0 : 0.0);
    if (missing) {
        throw Refused(NoticeText(*missing));
    }
    LoanTerms terms;
    terms.price = price.value;
    terms.downPayment = down.value;
    terms.amountFinanced = AmountFinanced(price.value, down.value);
    terms.months = length.months;
    terms.annualRate = rate.value;
    terms.typedPrice = price;
    terms.typedDown = down;
    terms.typedRate = rate;
    return terms;
}

} // namespace quorvex::cli
