#pragma once
// The Buying page's two calculators: the checks of their required inputs, in screen order,
// and their arithmetic, one piece per value they store, so that a front end stores each as
// soon as it is worked out (a later fault leaves the earlier ones stored). Payments are
// monthly. A down payment is never required: 0 is a valid one.

#include "Notices.h"

#include <cstdint>
#include <optional>

namespace quorvex {

// Monthly Payment: the first of price, years and rate left empty (zero), if any.
std::optional<LoanNotice> MissingPaymentInput(double price, double years, double annualRate);

// Affordable Vehicle: the first of monthly payment, years and rate left empty, if any.
std::optional<LoanNotice> MissingAffordableInput(double monthlyPayment, double years,
                                                 double annualRate);

// The price less the down payment.
double AmountFinanced(double price, double downPayment);

// The months of a loan of whole years (the years field's integer value), held within 32
// bits.
std::int32_t LoanMonths(std::int32_t wholeYears);

// The payment that repays the amount financed over the months; at 0 % (a rate the page
// never passes on, as it is its empty field) the amount ÷ the months.
double MonthlyPayment(std::int32_t months, double amountFinanced, double annualRate);

// Every payment plus the down payment, from the unrounded payment.
double TotalCost(std::int32_t months, double monthlyPayment, double downPayment);

// Every payment less the amount financed, from the unrounded payment.
double TotalInterest(std::int32_t months, double monthlyPayment, double amountFinanced);

// The price of vehicle a monthly payment affords: what it repays over the months, plus the
// down payment. A loan of no months repays nothing; at 0 % the payment repays itself the
// months times.
double AffordablePrice(std::int32_t months, double monthlyPayment, double annualRate,
                       double downPayment);

} // namespace quorvex
