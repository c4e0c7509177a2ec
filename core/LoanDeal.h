#pragma once
// A vehicle loan as the dealer's retail installment contract finances it: price, sales tax,
// fees, cash down and a trade-in give the amount financed, and its exact schedule gives the
// payment, the total interest and the total cost.
//
//   trade-in        equity = value − owed (see TradeIn.h): a credit reduces the amount
//                   financed, a shortfall is added to it
//   taxable         price − trade-in value with taxTradeInCredit (never below 0), else price
//   sales tax       rate × taxable ÷ 100, to the cent
//   amountFinanced  price − cash down − credit + shortfall + fees (unless feesPaid)
//                   + sales tax (unless taxPaid)
//   paidAtSigning   the fees and the tax paid rather than financed
//   payment         the level payment: CalcPayment to the cent, amount ÷ months at 0 %
//   schedule        with the extra payments and lump sum, if any (see LoanPayoff.h): they
//                   count in every total below, so the loan's totals are what is paid
//   totalPayments   the schedule's payments (the last one clears the balance)
//   totalInterest   totalPayments − amountFinanced
//   totalCost       totalPayments + cash down + paidAtSigning
// These are the Regulation Z (Truth in Lending) disclosure figures: amount financed, finance
// charge, total of payments and total sale price; the trade-in tax credit is the rule of the
// many states that tax only the difference between price and trade-in (Edmunds, state
// revenue departments).

#include "Decimal.h"
#include "LoanPayoff.h"
#include "TradeIn.h"

#include <cstdint>

namespace quorvex {

// Money is taken to the cent; rates are exact as given.
// The small members come last: no padding lies between them.
struct LoanDealTerms
{
    Decimal price;
    Decimal cashDown;
    Decimal tradeInValue;
    Decimal tradeInOwed;
    Decimal fees;        // documentation, title and registration
    Decimal taxRate;     // percent; 0 for no sales tax
    Decimal annualRate;  // percent; 0 for a 0 % loan
    ExtraPayments extra; // to the principal, over the level payment
    std::int32_t months = 0;
    bool feesPaid = false; // paid at signing rather than financed
    bool taxTradeInCredit = false;
    bool taxPaid = false;
};

struct LoanDeal
{
    TradeInEquity tradeIn;
    std::int64_t cashDown = 0; // cents, as are the others
    std::int64_t taxableAmount = 0;
    std::int64_t salesTax = 0;
    std::int64_t feesFinanced = 0;
    std::int64_t taxFinanced = 0;
    std::int64_t amountFinanced = 0;
    std::int64_t paidAtSigning = 0;
    std::int64_t payment = 0;
    std::int64_t totalPayments = 0;
    std::int64_t totalInterest = 0;
    std::int64_t totalCost = 0;
    LoanSchedule schedule;
};

// EDealRefused for a negative price, fee or tax rate, for cash down and trade-in that leave
// less than nothing to finance, and the trade-in's refusals; the schedule's refusals and
// faults (a term of 1 to kMaxScheduleMonths months, extras that fit it).
LoanDeal CalcLoanDeal(const LoanDealTerms& terms);

} // namespace quorvex
