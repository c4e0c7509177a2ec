#pragma once
// quorvex-cli loan payment: the Buying page's Monthly Payment calculator beside the loan as
// financed (fees, sales tax, trade-in) and its schedule's totals, the APR a quoted payment
// implies, and the payoff with extra payments.

#include "DealCommand.h"

namespace quorvex::cli {

class LoanPaymentCommand : public DealCommand
{
public:
    LoanPaymentCommand();

protected:
    Report view(const DealReading& reading, const DealResult& result,
                const Context& context) const override;
};

} // namespace quorvex::cli
