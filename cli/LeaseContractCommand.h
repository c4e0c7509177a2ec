#pragma once
// quorvex-cli lease contract FILE: a lease disclosure checked line by line against its own
// terms, or against the price and money factor promised.

#include "Command.h"
#include "NumberArgs.h"

#include <string>

namespace CLI {
class Option;
}

namespace quorvex::cli {

class LeaseContractCommand : public Command
{
public:
    LeaseContractCommand();

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;

private:
    std::string m_path;
    NumberOption m_moneyFactor;
    NumberOption m_capCost;
    CLI::Option* m_moneyFactorOption = nullptr;
    CLI::Option* m_capCostOption = nullptr;
};

} // namespace quorvex::cli
