#pragma once
// The whole lease offer around the bare lease of the wizard's steps: fees, security
// deposits, mileage and a trade-in with a loan on it, for quorvex-cli compare: the lease it
// compares with buying.

#include "DepositOptions.h"
#include "LeaseFeeOptions.h"
#include "LeaseTaxOptions.h"
#include "MileageOptions.h"
#include "TradeInOptions.h"

#include <cstdint>
#include <optional>

namespace quorvex::cli {

// The bare lease as the wizard's steps leave it: the inputs the deal is built on.
struct LeaseBasics
{
    double capCost = 0;
    double cashDown = 0;
    double rebates = 0;
    double tradeIn = 0; // a plain trade-in credit (--trade-in), nothing owed on it
    std::int32_t termMonths = 0;
    double residualValue = 0; // as given or estimated
    double moneyFactor = 0;   // as given or from the rate
    std::optional<LeaseTaxOptions::Asked> tax;
};

struct WholeDealAsked
{
    LeaseFeeOptions::Asked fees;
    DepositTerms deposits;
    std::optional<MileageTerms> mileage;
    std::optional<TradeInOptions::Asked> tradeIn;
};

class LeaseWholeDealOptions
{
public:
    // After the lease's own options and its tax options, which some of these need.
    void addTo(CLI::App& app);
    bool given() const;
    // UsageError for an unreadable number.
    WholeDealAsked read() const;

private:
    LeaseFeeOptions m_fees;
    DepositOptions m_deposits;
    MileageOptions m_mileage;
    TradeInOptions m_tradeIn;
};

} // namespace quorvex::cli
