#pragma once
// The commands that take a deal (lease, lease implied, loan payment): every vocabulary key of
// their kind as an option, read into one deal request, read and worked out by the core's one
// reader and figures function. Their reports are views of the result; a batch line's request
// runs the same way without the option parser.

#include "Command.h"
#include "DealOptions.h"

#include "core/DealResult.h"

namespace quorvex::cli {

class DealCommand : public Command
{
public:
    DealCommand(DealKind kind, std::string description);

    DealKind kind() const { return m_options.kind(); }
    // A request read elsewhere (a batch line), written as json.
    int executeRequest(Context& context, const DealRequest& request) const;

protected:
    void addCommandOptions(CLI::App& app) override;
    Report compute(Context& context) override;
    // The reader gives the warnings, with the figures.
    std::vector<ReportWarning> inputWarnings(const Context&) const override { return {}; }

    // The report of a deal read and worked out without refusal.
    virtual Report view(const DealReading& reading, const DealResult& result,
                        const Context& context) const = 0;

private:
    Report reportOf(Context& context, const DealRequest& request) const;

    DealOptions m_options;
};

// The reader's warnings in the command line's words: each input named by its option.
std::vector<ReportWarning> ReadingWarnings(const DealRequest& request, const DealReading& reading);

} // namespace quorvex::cli
