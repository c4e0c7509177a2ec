#include "LeaseCommand.h"

#include "LeaseReport.h"

namespace quorvex::cli {

LeaseCommand::LeaseCommand()
    : DealCommand(DealKind::Lease, "Monthly lease payment, by the lease wizard's steps")
{}

Report LeaseCommand::view(const DealReading& reading, const DealResult& result,
                          const Context&) const
{
    return LeaseReport(reading, *result.lease);
}

} // namespace quorvex::cli
