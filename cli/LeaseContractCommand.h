#pragma once
// quorvex-cli lease contract FILE: the arithmetic of a lease disclosure checked line by line.

#include "Command.h"

#include <string>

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
};

} // namespace quorvex::cli
