#pragma once
// The one vocabulary of a deal request: every input a lease or loan quote can hold, under the
// key that the command line's long option, a batch line and an offer book's deal all use. The
// manual pages' key lists, the completions and the window's captions are drawn from these rows
// or checked against them.

#include "Plausibility.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorvex {

// The keys themselves, for front ends that name one in code.
namespace keys {
inline constexpr std::string_view kMsrp = "msrp";
inline constexpr std::string_view kCapCost = "cap-cost";
inline constexpr std::string_view kPrice = "price";
inline constexpr std::string_view kDown = "down";
inline constexpr std::string_view kTradeIn = "trade-in";
inline constexpr std::string_view kRebates = "rebates";
inline constexpr std::string_view kTerm = "term";
inline constexpr std::string_view kYears = "years";
inline constexpr std::string_view kMonths = "months";
inline constexpr std::string_view kResidual = "residual";
inline constexpr std::string_view kResidualPct = "residual-pct";
inline constexpr std::string_view kMoneyFactor = "money-factor";
inline constexpr std::string_view kRate = "rate";
inline constexpr std::string_view kPayment = "payment";
inline constexpr std::string_view kPaymentIncludesTax = "payment-includes-tax";
inline constexpr std::string_view kDueAtSigning = "due-at-signing";
inline constexpr std::string_view kDueAtSigningIncludesTax = "due-at-signing-includes-tax";
inline constexpr std::string_view kBuyRate = "buy-rate";
inline constexpr std::string_view kFees = "fees";
inline constexpr std::string_view kTaxRate = "tax-rate";
inline constexpr std::string_view kTaxMethod = "tax-method";
inline constexpr std::string_view kTaxReduction = "tax-reduction";
inline constexpr std::string_view kAcquisitionFee = "acquisition-fee";
inline constexpr std::string_view kDocFee = "doc-fee";
inline constexpr std::string_view kDispositionFee = "disposition-fee";
inline constexpr std::string_view kCapitalizeFees = "capitalize-fees";
inline constexpr std::string_view kTaxFees = "tax-fees";
inline constexpr std::string_view kNoFirstPaymentAtSigning = "no-first-payment-at-signing";
inline constexpr std::string_view kFeesPaid = "fees-paid";
inline constexpr std::string_view kTaxPaid = "tax-paid";
inline constexpr std::string_view kTradeInValue = "trade-in-value";
inline constexpr std::string_view kTradeInOwed = "trade-in-owed";
inline constexpr std::string_view kTaxTradeInCredit = "tax-trade-in-credit";
inline constexpr std::string_view kDeposits = "deposits";
inline constexpr std::string_view kDepositReduction = "deposit-reduction";
inline constexpr std::string_view kDepositRounding = "deposit-rounding";
inline constexpr std::string_view kMilesPerYear = "miles-per-year";
inline constexpr std::string_view kAllowedMilesPerYear = "allowed-miles-per-year";
inline constexpr std::string_view kExcessRate = "excess-rate";
inline constexpr std::string_view kExtra = "extra";
inline constexpr std::string_view kLump = "lump";
inline constexpr std::string_view kAtMonth = "at-month";
inline constexpr std::string_view kHorizonMonths = "horizon-months";
inline constexpr std::string_view kResaleValue = "resale-value";
inline constexpr std::string_view kLoanRate = "loan-rate";
inline constexpr std::string_view kLoanMonths = "loan-months";
inline constexpr std::string_view kLoanDown = "loan-down";
inline constexpr std::string_view kCashRate = "cash-rate";
} // namespace keys

// What a request quotes: a lease with its money factor or rate, a lease quoted as a monthly
// payment, or a loan.
enum class DealKind : std::uint8_t
{
    Lease,
    LeaseImplied,
    Loan,
};

// The words of the command a deal is a request for: "lease", "lease implied", "loan payment".
std::string_view DealCommand(DealKind kind);
std::optional<DealKind> DealKindOfCommand(std::string_view words);

enum class ValueKind : std::uint8_t
{
    Money,       // dollars, to the cent
    Percent,     // a rate in percent
    MoneyFactor, // a lease's rate as a money factor
    Count,       // a whole number (deposits, a month's number)
    Months,      // a length in whole months
    Years,       // a length in whole years
    Miles,       // miles a year
    Choice,      // one of the row's choices
    Flag,        // given (true) or not
};

// One key of the vocabulary. A key whose meaning differs between deal kinds has one row for
// each (a lease's buy rate is a money factor, a loan's an APR).
struct DealKey
{
    std::string_view name; // "acquisition-fee": the long option without its dashes
    ValueKind kind;
    std::uint8_t kinds; // the deal kinds that take it, a bit for each (DealKindBit)
    std::string_view unit;
    std::string_view caption;                      // as the window labels the field
    std::string_view meaning;                      // one line, for the manual pages and help
    std::optional<DealInput> input = std::nullopt; // what the plausibility rules call it
    std::span<const std::string_view> choices = {};
};

constexpr std::uint8_t DealKindBit(DealKind kind)
{
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(kind));
}

// The rows in the order the window shows them and a book writes them.
std::span<const DealKey> DealKeys();
// The number of rows: DealKeys().size().
inline constexpr std::size_t kDealKeyCount = 50;

// The row of a key for a deal kind; none when that kind does not take the key.
const DealKey* FindDealKey(std::string_view name, DealKind kind);
// The row's index in DealKeys().
std::size_t IndexOf(const DealKey& key);
bool Takes(const DealKey& key, DealKind kind);

// The tax methods a lease's "tax-method" chooses from, in the order help lists them.
std::span<const std::string_view> TaxMethodNames();

} // namespace quorvex
