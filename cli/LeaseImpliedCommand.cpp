#include "LeaseImpliedCommand.h"

#include "LeaseReport.h"

namespace quorvex::cli {

LeaseImpliedCommand::LeaseImpliedCommand()
    : DealCommand(DealKind::LeaseImplied,
                  "Money factor and markup implied by a quoted monthly lease payment")
{}

Report LeaseImpliedCommand::view(const DealReading& reading, const DealResult& result,
                                 const Context&) const
{
    return LeaseImpliedReport(reading, *result.lease);
}

} // namespace quorvex::cli
