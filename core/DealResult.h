#pragma once
// The one figures function: a deal request, once read, to every figure of the deal. The
// command line's text, JSON and CSV, the window's results, its comparison and the deal sheet
// are views of this result; none of them computes.
//
// A lease runs the wizard's steps in their order (MSRP to money factor; a lease quoted as a
// payment takes its money factor from the quote instead), then the whole deal around that bare
// lease. A loan runs the Monthly Payment calculator's checks, its figures by the calculator's
// rule, and the financed deal with its exact schedule, the APR of a quoted payment and the
// payoff with extra payments.

#include "DealReading.h"
#include "LeaseDeal.h"
#include "LeaseImplied.h"
#include "LeaseSteps.h"
#include "LeaseTax.h"
#include "LoanDeal.h"
#include "LoanImplied.h"
#include "LoanPayoff.h"
#include "Notices.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// A lease quoted as a payment and an amount due at signing: the cash down worked out. In cents.
struct CashDownFromDue
{
    std::int64_t quoted = 0;  // the amount due at signing quoted
    bool includesTax = false; // with the sales tax due at signing
    std::int64_t cashDown = 0;
    // What the quote leaves over at that cash down, 0 when they agree to the cent: the tax on
    // a taxed reduction can step over the quoted cent.
    std::int64_t leftOver = 0;
};

struct LeaseResult
{
    // The rows of the steps, as the wizard's results panel shows them.
    LeaseRow msrp, capCost, capCostReduction, termMonths, residualValue;
    std::optional<LeaseRow> moneyFactor; // a lease quoted with a money factor or rate
    // The wizard's bare lease: the first five steps' values, and for a lease quoted with a
    // money factor its payment worked out.
    LeaseDeal steps;
    // A lease quoted with a money factor and a tax rate: the tax on the bare payment.
    std::optional<LeaseTax> bareTax;
    // A lease quoted as a payment: the payment before tax, and what it implies.
    double quotedBeforeTax = 0;
    std::optional<LeaseImplied> implied;
    // The whole deal around the bare lease, at the money factor quoted or implied. When
    // none of its own inputs is given and the deal refuses what the bare lease takes (a
    // negative residual), the refusal is kept here instead and whole is not worked out.
    LeaseDealTerms terms;
    LeaseDealFigures whole;
    std::string wholeRefusal;
    // The annual rate equivalent to the money factor the payment is worked out with.
    double equivalentRate = 0;
    // A lease quoted with its amount due at signing: the cash down that makes it agree.
    std::optional<CashDownFromDue> cashDownFromDue;
};

struct LoanResult
{
    LoanDealTerms terms;
    // The Monthly Payment calculator's figures, by its rule: the payment unrounded, the total
    // cost = payment × months + down payment, the total interest = payment × months − the
    // amount financed.
    double calculatorPayment = 0;
    double calculatorTotalCost = 0;
    double calculatorTotalInterest = 0;
    // The financed deal: its schedule's payments summed (the total of payments), at the rate
    // given or the APR the quoted payment implies, with the extra payments if any.
    LoanDeal deal;
    // Why the deal has no schedule, when the calculator's inputs alone cannot have one (a
    // negative length or amount): only the calculator's figures are then worked out.
    std::string financedRefusal;
    bool financed() const { return financedRefusal.empty(); }
    std::optional<LoanImplied> implied;
    std::optional<LoanPayoff> payoff; // with extra payments or a lump sum
    // The months as given and the years they came from, if any.
    std::int32_t months = 0;
};

struct DealResult
{
    DealKind kind = DealKind::Lease;
    // The notices of the steps that moved on, in their order.
    std::vector<LeaseNotice> notices;
    // The step or check that stayed: nothing else is worked out.
    std::optional<LeaseNotice> leaseRefusal;
    std::optional<LoanNotice> loanRefusal;
    // A lease quoted as a payment with no payment.
    bool paymentMissing = false;
    std::optional<LeaseResult> lease;
    std::optional<LoanResult> loan;
    // A refusal or fault raised once the notices above were: rethrow it after showing them.
    std::exception_ptr fault;

    bool computed() const { return (lease || loan) && !fault; }
};

// Whether the request gives an input of the whole deal beyond the bare lease: a fee, a
// deposit, the mileage, a trade-in's value (a lease quoted as a payment: a tax on it too, or
// the amount due at signing).
bool WholeDealGiven(const DealReading& reading);
// Whether a lease request gives the loan that would buy the leased vehicle instead.
bool LeaseOrBuyGiven(const DealReading& reading);

// What of a lease beyond its calculators' figures is worked out: the whole deal always (as a
// window shows it), or only when its inputs or lease or buy are given (as a report prints it).
enum class WholeDealFigures
{
    Always,
    WhenGiven,
};

// The figures of a request read without refusals. A lease quoted as a payment and an amount
// due at signing has the cash down worked out (CashDownFromDue) and is then the whole deal
// of any lease with that cash down. The core's refusals (EDealRefused,
// EPaymentBelowDepreciation, EPaymentBelowPrincipal, EScheduleRefused) and floating-point
// faults (EMathError) are kept in fault, after the notices raised before them.
DealResult CalcDeal(const DealReading& reading, WholeDealFigures whole = WholeDealFigures::Always);

// The message a lease quoted as a payment gives without one.
inline constexpr char kQuotedPaymentMissing[] = "You must enter the quoted monthly payment";

} // namespace quorvex
