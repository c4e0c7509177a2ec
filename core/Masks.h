#pragma once
// The display masks of the figures the lease wizard, the Buying page and quorvex-cli show.

namespace quorvex::masks {

// Amounts of money: grouped, two decimals.
inline constexpr char kMoney[] = ",##0.00";
// A money factor, as its entry field shows it.
inline constexpr char kMoneyFactor[] = "0.000000";
// A money factor the lease wizard works out from an interest rate.
inline constexpr char kMoneyFactorFromRate[] = "#0.000000";
// An annual rate in percent.
inline constexpr char kRate[] = "#0.0000";
// Miles to the 2 decimals the excess is worked out to, the decimals only when there are any.
inline constexpr char kMiles[] = ",##0.##";
// A count of months, grouped.
inline constexpr char kMonths[] = ",##0";

} // namespace quorvex::masks
