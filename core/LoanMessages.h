#pragma once
// The Buying page's messages for a required field left empty. The two calculators word
// them differently, and only the price message ends in a full stop.

namespace quorvex::loan_messages {

// Monthly Payment.
inline constexpr char kPriceMissing[] = "You must enter the Price of vehicle.";
inline constexpr char kYearsMissing[] = "You must enter the Length of Loan in years";
inline constexpr char kRateMissing[] = "You must enter the Annual Interest Rate in percent";

// Affordable Vehicle.
inline constexpr char kAffMonthlyMissing[] = "You must enter the amount of your Monthly Payment";
inline constexpr char kAffYearsMissing[] = "You must enter the Length of Loan (in years)";
inline constexpr char kAffRateMissing[] = "You must enter the Annual Interest Rate (in percent)";

} // namespace quorvex::loan_messages
