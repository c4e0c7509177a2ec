#pragma once
// quorvex-cli lease implied: the money factor a quoted monthly payment implies for a lease,
// its markup over the lender's buy rate, and the whole deal at that money factor.

#include "DealCommand.h"

namespace quorvex::cli {

class LeaseImpliedCommand : public DealCommand
{
public:
    LeaseImpliedCommand();

protected:
    Report view(const DealReading& reading, const DealResult& result,
                const Context& context) const override;
};

} // namespace quorvex::cli
