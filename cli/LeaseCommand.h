#pragma once
// quorvex-cli lease: the lease wizard's six steps and Calculate, with sales tax on request,
// the whole offer (fees, deposits, mileage, trade-in) when any of its inputs is given, and
// lease or buy against a loan for the leased vehicle.

#include "DealCommand.h"

namespace quorvex::cli {

class LeaseCommand : public DealCommand
{
public:
    LeaseCommand();

protected:
    Report view(const DealReading& reading, const DealResult& result,
                const Context& context) const override;
};

} // namespace quorvex::cli
