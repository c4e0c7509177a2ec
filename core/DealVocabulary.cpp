/*
 * Holds the table of keys a deal request can carry and finds the row for a name and deal kind. The
 * rows are constants, and a hash index over them is built by the compiler, so nothing has to be
 * set up before the first look-up. The build and the look-up share one hash and one way of
 * stepping past taken slots; a change to either must be made in both. A key can have separate rows
 * for different deal kinds, so a name alone does not settle the row. The rows handed out are the
 * table's own, which is what lets a row be turned back into its position.
 */
#include "DealVocabulary.h"

#include <algorithm>
#include <array>

namespace quorvex {

namespace {

// One bit per deal kind, taken from the enum's order: Lease is 1, LeaseImplied 2 and Loan 4, so
// kLeases is 3 and kAll is 7. A row's kinds field is such a mask.
constexpr std::uint8_t kLease = DealKindBit(DealKind::Lease);
constexpr std::uint8_t kImplied = DealKindBit(DealKind::LeaseImplied);
constexpr std::uint8_t kLoan = DealKindBit(DealKind::Loan);
constexpr std::uint8_t kLeases = kLease | kImplied;
constexpr std::uint8_t kAll = kLeases | kLoan;

// Declared ahead of the table because the tax-method row keeps a span over it. The span owns
// nothing, so these names have to live as long as the rows do.
constexpr std::array<std::string_view, 3> kTaxMethods{"monthly", "upfront", "capitalized"};

using V = ValueKind;
using In = DealInput;

// clang-format off
constexpr std::array<DealKey, kDealKeyCount> kKeys{{
    {keys::kMsrp, V::Money, kLeases, "$", "MSRP",
     "Manufacturer's suggested retail price", In::Msrp},
    {keys::kCapCost, V::Money, kLeases, "$", "Capitalized cost (price)",
     "The lease price agreed, before fees", In::CapCost},
    {keys::kPrice, V::Money, kLoan, "$", "Price", "The vehicle's price", In::Price},
    {keys::kDown, V::Money, kAll, "$", "Down payment", "Cash paid down", In::Down},
    {keys::kTradeIn, V::Money, kLeases, "$", "Trade-in credit",
     "A trade-in's credit with nothing owed on it", In::TradeIn},
    {keys::kRebates, V::Money, kLeases, "$", "Rebates", "Rebates and other reductions", In::Rebates},
    {keys::kTerm, V::Months, kLeases, "months", "Lease term (months)", "The lease's length",
     In::Term},
    {keys::kYears, V::Years, kLoan, "years", "Length of loan (years)",
     "The loan's length in whole years (or months)", In::Years},
    {keys::kMonths, V::Months, kLoan, "months", "Length of loan (months)",
     "The loan's length in months (or years)", In::Months},
    {keys::kResidual, V::Money, kLeases, "$", "Residual value",
     "The vehicle's value at the lease's end (estimated from the term when left out)",
     In::Residual},
    {keys::kResidualPct, V::Percent, kLeases, "%", "Residual (% of MSRP)",
     "The residual value as a percentage of the MSRP", In::ResidualPct},
    {keys::kMoneyFactor, V::MoneyFactor, kLease, "", "Money factor",
     "The lease's rate as a money factor (or give the rate)", In::MoneyFactor},
    {keys::kRate, V::Percent, kLease | kLoan, "%", "Annual rate (%)",
     "Annual interest rate in percent (a lease: instead of the money factor)", In::Rate},
    {keys::kPayment, V::Money, kImplied, "$", "Quoted monthly payment",
     "The monthly payment the dealer quoted", In::Payment},
    {keys::kPayment, V::Money, kLoan, "$", "Quoted monthly payment (gives the APR)",
     "The monthly payment the dealer quoted: the APR it implies", In::Payment},
    {keys::kPaymentIncludesTax, V::Flag, kImplied, "", "The quoted payment includes sales tax",
     "The quoted payment includes the monthly sales tax"},
    {keys::kDueAtSigning, V::Money, kImplied, "$", "Quoted due at signing",
     "The amount the dealer quoted as due at signing: the cash down is worked out from it"},
    {keys::kDueAtSigningIncludesTax, V::Flag, kImplied, "",
     "The amount due at signing includes its sales tax",
     "The quoted amount due at signing includes the first payment's and the fees' sales tax"},
    {keys::kBuyRate, V::Percent, kLoan, "%", "Buy rate (lender's APR, %)",
     "The lender's APR in percent, to show the dealer's markup"},
    {keys::kFees, V::Money, kLoan, "$", "Fees (doc, title, registration)",
     "Documentation, title and registration fees (financed unless paid)"},
    {keys::kTaxRate, V::Percent, kAll, "%", "Sales tax rate (%)",
     "Sales tax rate in percent (none when left out)", In::TaxRate},
    {keys::kBuyRate, V::MoneyFactor, kImplied, "", "Buy rate (lender's money factor)",
     "The lender's money factor, to show the dealer's markup", In::BuyRate},
    {keys::kTaxMethod, V::Choice, kLeases, "", "Sales tax paid",
     "How the lease's sales tax is paid: monthly, upfront or capitalized", std::nullopt,
     kTaxMethods},
    {keys::kTaxReduction, V::Flag, kLeases, "", "The cap cost reduction is taxed too",
     "The whole cap cost reduction is taxed too"},
    {keys::kAcquisitionFee, V::Money, kLeases, "$", "Acquisition fee", "The lessor's bank fee"},
    {keys::kDocFee, V::Money, kLeases, "$", "Documentation fee",
     "The dealer's documentation fee"},
    {keys::kDispositionFee, V::Money, kLeases, "$", "Disposition fee (at the end)",
     "Due when the vehicle is returned"},
    {keys::kCapitalizeFees, V::Flag, kLeases, "", "The acquisition and doc fees are capitalized",
     "The acquisition and doc fees go into the capitalized cost"},
    {keys::kTaxFees, V::Flag, kLeases, "", "The fees are taxed",
     "The fees are taxed at the sales tax rate"},
    {keys::kNoFirstPaymentAtSigning, V::Flag, kLeases, "",
     "The first payment is not due at signing", "The lease starts a month after signing"},
    {keys::kFeesPaid, V::Flag, kLoan, "", "The fees are paid at signing",
     "The fees are paid at signing, not financed"},
    {keys::kTaxPaid, V::Flag, kLoan, "", "The sales tax is paid at signing",
     "The sales tax is paid at signing, not financed"},
    {keys::kTradeInValue, V::Money, kAll, "$", "Trade-in value", "What the trade-in is worth"},
    {keys::kTradeInOwed, V::Money, kAll, "$", "Still owed on the trade-in",
     "What is still owed on the trade-in"},
    {keys::kTaxTradeInCredit, V::Flag, kLoan, "", "Sales tax on the price less the trade-in",
     "The tax is on the price less the trade-in's value"},
    {keys::kDeposits, V::Count, kLeases, "", "Security deposits (count)",
     "How many refundable security deposits"},
    {keys::kDepositReduction, V::MoneyFactor, kLeases, "", "Money factor reduction per deposit",
     "The money factor each deposit takes off, as the lender states it"},
    {keys::kDepositRounding, V::Money, kLeases, "$", "Deposit rounded up to",
     "Each deposit is rounded up to a multiple of this (50 when left out)"},
    {keys::kMilesPerYear, V::Miles, kLeases, "miles", "Expected miles a year",
     "The miles a year you expect to drive"},
    {keys::kAllowedMilesPerYear, V::Miles, kLeases, "miles", "Allowed miles a year",
     "The miles a year the lease allows"},
    {keys::kExcessRate, V::Money, kLeases, "$/mile", "Charge per excess mile",
     "The charge for each mile over the allowance"},
    {keys::kExtra, V::Money, kLoan, "$", "Extra payment each month",
     "Paid each month over the payment"},
    {keys::kLump, V::Money, kLoan, "$", "Lump sum", "One extra payment, in the month at-month"},
    {keys::kAtMonth, V::Count, kLoan, "", "Lump sum paid in month",
     "The month the lump sum is paid in"},
    {keys::kHorizonMonths, V::Months, kLeases, "months", "Compared over (months)",
     "Lease or buy: the months compared (the lease term when left out)"},
    {keys::kResaleValue, V::Money, kLeases, "$", "Resale value then",
     "Lease or buy: the vehicle's value at the end of the months compared"},
    {keys::kLoanRate, V::Percent, kLeases, "%", "Loan's annual rate (%)",
     "Lease or buy: the annual rate of a loan for the leased vehicle"},
    {keys::kLoanMonths, V::Months, kLeases, "months", "Loan's length (months)",
     "Lease or buy: the length of that loan"},
    {keys::kLoanDown, V::Money, kLeases, "$", "Loan's down payment",
     "Lease or buy: that loan's down payment (the lease's cash down when left out)"},
    {keys::kCashRate, V::Percent, kLeases, "%", "Cash would earn (% a year)",
     "Lease or buy: what money kept would earn, to count the cost of paying earlier (0 when "
     "left out)"},
}};
// clang-format on

// The rows by name, for a look-up a batch run makes dozens of times a line: an open-addressed
// table worked out at compile time.
constexpr std::size_t kKeySlots = 128;

// From the length and three letters: constant time, and few enough collisions among the keys
// (the test of the look-up checks every key) that a probe seldom goes past its first slot.
constexpr std::uint32_t KeyHash(std::string_view name)
{
    // Without this, an empty name would be read at index 0 and at size minus one, both out of
    // bounds.
    if (name.empty()) {
        return 0;
    }
    const auto at = [&](std::size_t i) {
        // Going through unsigned char keeps a byte above 127 from being sign-extended into a huge
        // number where char is signed.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
    };
    // For a one-letter name all three positions are index 0, so every read stays in range. Worked
    // for "msrp": 4 × 7 + 109 × 3 + 114 × 5 + 112 = 1037, which modulo 128 slots gives slot 13.
    return static_cast<std::uint32_t>(name.size()) * 7U + at(0) * 3U + at(name.size() / 2) * 5U +
           at(name.size() - 1);
}

// Two arrays read with the same slot number: the name held there, and the row that name has for
// each deal kind.
struct KeyIndex
{
    // An empty name marks a free slot and ends a probe, so no key may have an empty name.
    std::array<std::string_view, kKeySlots> names{};
    // The row for each deal kind, -1 where that kind does not take the key.
    std::array<std::array<std::int16_t, 3>, kKeySlots> rows{};
};

// Enters each row under its name, using linear probing when another name already has the slot.
constexpr KeyIndex IndexOfKeys()
{
    KeyIndex index;
    for (auto& kinds : index.rows) {
        // Zero would not do as the mark for "not taken", since row 0 is a real row, the MSRP's.
        kinds = {-1, -1, -1};
    }
    for (std::size_t row = 0; row < kKeys.size(); ++row) {
        std::size_t slot = KeyHash(kKeys[row].name) % kKeySlots;
        // Stops at a free slot or at the same name, so two rows sharing a name share one slot.
        // "payment" ends up with -1 for Lease, 13 for LeaseImplied and 14 for Loan.
        while (!index.names[slot].empty() && index.names[slot] != kKeys[row].name) {
            slot = (slot + 1) % kKeySlots;
        }
        index.names[slot] = kKeys[row].name;
        for (std::size_t kind = 0; kind < 3; ++kind) {
            if ((kKeys[row].kinds & (1U << kind)) != 0) {
                // A later row overwrites an earlier one here, so rows with the same name must have
                // no deal kind in common. The two "buy-rate" rows keep to this: one is for loans,
                // the other for implied leases.
                index.rows[slot][kind] = static_cast<std::int16_t>(row);
            }
        }
    }
    return index;
}

// Being constexpr, the index is ready before any code runs, and an error while building it would
// stop compilation.
constexpr KeyIndex kKeyIndex = IndexOfKeys();

} // namespace

// Loan leaves the switch to reach the last return, so the function returns a value on every path.
std::string_view DealCommand(DealKind kind)
{
    switch (kind) {
    case DealKind::Lease:
        return "lease";
    case DealKind::LeaseImplied:
        return "lease implied";
    case DealKind::Loan:
        break;
    }
    return "loan payment";
}

// Tries each kind's own words, so the two directions cannot drift apart. The match is exact:
// different case or an extra space gives no kind.
std::optional<DealKind> DealKindOfCommand(std::string_view words)
{
    for (const DealKind kind : {DealKind::Lease, DealKind::LeaseImplied, DealKind::Loan}) {
        if (words == DealCommand(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

// A view of the constant table itself, valid for the whole run; position i here is the number
// IndexOf gives for that row.
std::span<const DealKey> DealKeys()
{
    return kKeys;
}

// Tests this one row only. The loan row of "buy-rate" answers false for LeaseImplied, although
// another row of that name takes it.
bool Takes(const DealKey& key, DealKind kind)
{
    return (key.kinds & DealKindBit(kind)) != 0;
}

// Gives null both for an unknown name and for a known one the kind does not take, such as "price"
// for a lease.
const DealKey* FindDealKey(std::string_view name, DealKind kind)
{
    std::size_t slot = KeyHash(name) % kKeySlots;
    // An unknown name ends at the first free slot. The loop relies on there being one: the 50 rows
    // hold 48 different names in 128 slots.
    while (!kKeyIndex.names[slot].empty()) {
        // The keys:: constants are the table's own names: most look-ups match by address.
        const std::string_view found = kKeyIndex.names[slot];
        // The size has to match along with the address, because a view of just the start of a
        // longer key has the same address. Text from elsewhere, such as a typed option, falls to
        // the comparison of letters.
        if ((found.data() == name.data() && found.size() == name.size()) || found == name) {
            const std::int16_t row = kKeyIndex.rows[slot][static_cast<std::size_t>(kind)];
            return row < 0 ? nullptr : &kKeys[static_cast<std::size_t>(row)];
        }
        // Wraps from slot 127 to 0, just as the build does.
        slot = (slot + 1) % kKeySlots;
    }
    return nullptr;
}

// Works by subtracting addresses, so the key must be a reference into the table, as FindDealKey
// and DealKeys give. A copied DealKey would give a meaningless index.
std::size_t IndexOf(const DealKey& key)
{
    return static_cast<std::size_t>(&key - kKeys.data());
}

// The same array the "tax-method" row offers as its choices, so the two lists cannot differ.
std::span<const std::string_view> TaxMethodNames()
{
    return kTaxMethods;
}

} // namespace quorvex
