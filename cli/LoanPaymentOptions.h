#pragma once
// The inputs of the Monthly Payment calculator (price, down payment, years, rate), shared by
// the commands that work on such a loan: their options, the page's checks and arithmetic.

#include "NumberArgs.h"

#include <cstdint>

namespace quorvex::cli {

struct LoanTerms
{
    double price = 0;
    double downPayment = 0;
    double amountFinanced = 0; // price − down payment
    std::int32_t months = 0;   // whole years × 12, held within 32 bits
    double annualRate = 0;
};

class LoanPaymentOptions
{
public:
    LoanPaymentOptions();

    void addTo(CLI::App& app);

    // Reads every number (UsageError for an unreadable one), then runs the page's checks in
    // its order: a required value left out throws Refused with the page's message.
    LoanTerms read() const;

private:
    NumberOption m_price;
    NumberOption m_down;
    NumberOption m_years;
    NumberOption m_rate;
};

} // namespace quorvex::cli
