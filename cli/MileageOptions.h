#pragma once
// The expected mileage charge of a lease: --miles-per-year (expected), --allowed-miles-per-year
// and --excess-rate (per mile beyond the allowance), all three or none.

#include "NumberArgs.h"

#include "core/LeaseMileage.h"

#include <optional>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

class MileageOptions
{
public:
    MileageOptions();

    void addTo(CLI::App& app);
    bool given() const;
    std::optional<MileageTerms> read() const;

private:
    NumberOption m_expected;
    NumberOption m_allowed;
    NumberOption m_rate;
    CLI::Option* m_expectedOption = nullptr;
};

} // namespace quorvex::cli
