#pragma once
// The inputs of the Monthly Payment calculator (price, down payment, length, rate), shared by
// the commands that work on such a loan: their options, the page's checks and arithmetic.

#include "LoanLengthOptions.h"
#include "NumberArgs.h"

#include <cstdint>

namespace quorvex::cli {

struct LoanTerms
{
    double price = 0;
    double downPayment = 0;
    double amountFinanced = 0; // price − down payment
    std::int32_t months = 0;   // whole years × 12, or the months, held within 32 bits
    double annualRate = 0;     // 0 only when given so: a 0 % loan
    // The typed values, for the figures that add up to the cent.
    FieldValue typedPrice;
    FieldValue typedDown;
    FieldValue typedRate;
};

class LoanPaymentOptions
{
public:
    LoanPaymentOptions();

    void addTo(CLI::App& app);

    // Reads every number (UsageError for an unreadable one, or for a length given twice),
    // then runs the page's checks in its order: a required value left out throws Refused
    // with the page's message. A rate given as 0 is a 0 % loan.
    LoanTerms read() const;

private:
    NumberOption m_price;
    NumberOption m_down;
    LoanLengthOptions m_length;
    NumberOption m_rate;
    CLI::Option* m_rateOption = nullptr;
};

} // namespace quorvex::cli
