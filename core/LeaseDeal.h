#pragma once
// A lease offer as a dealer writes it up: fees, trade-in, security deposits, sales tax and
// the expected mileage charge around the bare lease payment, giving what is due at signing,
// line by line, the total cost of the lease and its effective monthly cost.
//
// The lease payment itself is CalcLeasePayment's, computed from the deal's gross capitalized
// cost, reduction, residual, money factor and term (depreciation fee + finance fee, where the
// finance fee is (net cap cost + residual) × money factor), and enters every sum as the
// cents it is shown as. Every other figure is money in whole cents, or exact decimal
// arithmetic rounded half away from zero at the cent: the lines always add up.
//
// Formulas, in the order they are applied (the names are the fields below):
//   trade-in        equity = value − owed; credit = max(equity, 0), shortfall = max(−equity, 0)
//   fees            acquisition + doc fee: capitalized (capitalizeFees) or due at signing;
//                   the disposition fee is due when the vehicle is returned
//   grossCapCost    agreed price + capitalized fees + trade-in shortfall + capitalized tax
//   reduction       cash down + rebates + trade-in credit
//   netCapCost      grossCapCost − reduction
//   moneyFactor     the quoted one − deposits × reduction per deposit
//   basePayment     CalcLeasePayment(grossCapCost, reduction, residual, moneyFactor, term)
//   sales tax       rate × amount ÷ 100, to the cent, by method:
//                   monthly      on each base payment (and on a taxed reduction at signing)
//                   upfront      on base payment × term (+ a taxed reduction), at signing
//                   capitalized  the same tax, added to the gross cap cost; the payment is then
//                                computed again from that cost, with no monthly tax
//   fee tax         with taxFees: on the fees paid at signing, and on the disposition fee at
//                   the end (capitalized fees are in the payments and taxed with them)
//   monthlyPayment  basePayment + monthly tax
//   dueAtSigning    first payment and its tax (unless the lease starts later), cash down,
//                   fees paid, fee tax, upfront tax, deposits; total = sum of the lines
//   totalCost       due at signing + the other payments + disposition fee and its tax
//                   + expected mileage charge − deposits returned
//   effective       totalCost ÷ term, to the cent (Leasehackr's "effective monthly")
//   deposits        each = the base payment before the deposits' reduction (and before a
//                   capitalized tax) rounded up to the rounding; saving over the term = total
//                   cost without them − total cost with them (the monthly saving × term, and
//                   under the upfront and capitalized methods the tax saved as well); return
//                   = that saving ÷ deposits ÷ (term ÷ 12), see LeaseDeposits.h
// Rebates and a trade-in's credit reduce the capitalized cost but are no cash the lessee pays,
// so neither is among the due-at-signing lines nor in the total cost (a lease-or-buy
// comparison then sees the same trade-in on both sides).
//
// Conventions. The lines are those of the lease disclosures of Regulation M (12 CFR 1013.4,
// the Federal Reserve's and now the CFPB's): gross capitalized cost, capitalized cost
// reduction, adjusted (net) capitalized cost, base monthly payment, monthly sales/use tax,
// total monthly payment, the itemized amount due at lease signing, the disposition fee; the
// total cost is its "total of payments" (amount due at signing less refundable amounts + the
// periodic payments not paid at signing + other charges) with the expected mileage charge
// added. The disclosure also lists a net trade-in allowance and rebates as ways the amount
// due is paid; here only what the lessee pays is listed. The monthly tax is on the base
// payment as disclosed (rounded), as the disclosure's tax line is. The three tax methods are
// the state practices lease guides (Leasehackr, Edmunds) describe. The payment is the money
// factor formula of those guides and of the captive lenders.

#include "Decimal.h"
#include "Lease.h"
#include "LeaseDeposits.h"
#include "LeaseMileage.h"
#include "LeaseTax.h"
#include "TradeIn.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvex {

struct LeaseFees
{
    Decimal acquisition;     // the lessor's bank fee
    Decimal doc;             // the dealer's documentation fee
    Decimal disposition;     // due at the end, when the vehicle is returned
    bool capitalize = false; // acquisition and doc fee in the capitalized cost
    bool taxed = false;      // sales tax on the fees paid at signing and on disposition
};

// Money is taken to the cent; rates and the money factor are exact as given.
// The small members come last: no padding lies between them.
struct LeaseDealTerms
{
    Decimal capCost;  // the agreed price, before fees
    Decimal cashDown; // capitalized cost reduction paid in cash
    Decimal rebates;  // reductions the lessee does not pay (incentives, lease cash)
    Decimal tradeInValue;
    Decimal tradeInOwed;
    Decimal residualValue;
    Decimal moneyFactor; // as quoted, before any deposits
    Decimal taxRate;     // percent; 0 for no sales tax
    DepositTerms deposits;
    LeaseFees fees;
    std::optional<MileageTerms> mileage;
    std::int32_t termMonths = 0;
    TaxMethod taxMethod = TaxMethod::Monthly;
    bool firstPaymentAtSigning = true; // as dealers quote it
    bool taxReduction = false;         // the whole reduction is taxed too
};

// In cents. total is the sum of the other lines.
struct DueAtSigning
{
    std::int64_t firstPayment = 0;    // the base payment, unless the lease starts later
    std::int64_t firstPaymentTax = 0; // its monthly tax (monthly method only)
    std::int64_t cashDown = 0;
    std::int64_t acquisitionFee = 0; // when not capitalized
    std::int64_t docFee = 0;         // when not capitalized
    std::int64_t feeTax = 0;         // on the fees above, when fees are taxed
    std::int64_t upfrontTax = 0;     // upfront method, or a taxed reduction
    std::int64_t deposits = 0;       // refundable
    std::int64_t total = 0;
};

// In cents. total is the sum of the other lines; deposits come back, so they are a negative
// line here after their positive one in dueAtSigning.
struct LeaseTotalCost
{
    std::int64_t dueAtSigning = 0;
    std::int64_t laterPayments = 0; // the monthly payments not paid at signing
    std::int64_t dispositionFee = 0;
    std::int64_t dispositionFeeTax = 0;
    std::int64_t excessMileage = 0;
    std::int64_t depositsReturned = 0; // − the deposits
    std::int64_t total = 0;
};

struct LeaseDepositsResult
{
    std::int32_t count = 0;
    std::int64_t each = 0;  // cents, as are the others
    std::int64_t total = 0; // refundable
    Decimal moneyFactorBefore;
    Decimal moneyFactorDrop;         // count × reduction per deposit
    std::int64_t paymentWithout = 0; // the monthly payment with no deposits
    std::int64_t monthlySaving = 0;  // paymentWithout − the monthly payment
    std::int64_t termSaving = 0;     // total cost with no deposits − total cost with them
    Decimal returnRate;              // percent a year, 4 decimals
};

// Every figure of the deal, in the order they are worked out (the wizard's bare deal is
// LeaseSteps.h's LeaseDeal).
struct LeaseDealFigures
{
    TradeInEquity tradeIn;
    std::int64_t capitalizedFees = 0; // cents, as are the others unless said otherwise
    std::int64_t feesPaid = 0;        // acquisition + doc fee due at signing
    std::int64_t capitalizedTax = 0;
    std::int64_t grossCapCost = 0;
    std::int64_t capCostReduction = 0;
    std::int64_t netCapCost = 0;
    Decimal moneyFactor;  // the one the payment is computed with
    LeasePayment payment; // CalcLeasePayment's unrounded figures
    std::int64_t basePayment = 0;
    std::int64_t monthlyTax = 0;
    std::int64_t monthlyPayment = 0; // base payment + monthly tax
    DueAtSigning dueAtSigning;
    std::optional<LeaseDepositsResult> deposits;
    std::optional<MileageCharge> mileage;
    LeaseTotalCost totalCost;
    std::int64_t effectiveMonthlyCost = 0;
};

// EDealRefused for a term below one month, a negative fee, tax rate or residual, and the
// refusals of the trade-in, deposits and mileage; EOverflow beyond the range of cents.
LeaseDealFigures CalcLeaseDeal(const LeaseDealTerms& terms);

// A named line of money, for front ends that list a breakdown.
struct MoneyLine
{
    std::string_view key;
    std::int64_t cents = 0;
};

// The due-at-signing lines in the order of the disclosure, without the total.
std::array<MoneyLine, 8> DueAtSigningLines(const DueAtSigning& due);
// The total cost's lines, without the total.
std::array<MoneyLine, 6> TotalCostLines(const LeaseTotalCost& cost);

} // namespace quorvex
