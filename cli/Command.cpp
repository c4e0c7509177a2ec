#include "Command.h"

#include "CliErrors.h"

#include "core/Errors.h"
#include "core/FloatFaults.h"
#include "core/LineBreaks.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <utility>

namespace quorvex::cli {

Command::Command(std::vector<std::string> path, std::string description)
    : m_path(std::move(path)), m_description(std::move(description))
{}

Command::~Command() = default;

void Command::addOptions(CLI::App& app)
{
    addCommandOptions(app);
    app.add_option("--format", m_format, "Output format")
        ->type_name("text|json|csv")
        ->check(CLI::IsMember({"text", "json", "csv"}).description(""));
}

void Command::warn(Context& context, const std::string& message)
{
    context.err << "warning: " << LoneCrsAsNewlines(message) << '\n';
}

int Command::execute(Context& context)
{
    const OutputFormat format = ParseOutputFormat(m_format);
    try {
        const Report report = compute(context);
        WriteReport(context.out, format, report, context.userSeparators);
        return report.exitCode;
    } catch (const UsageError& error) {
        WriteError(context, format, error.what(), error.where());
        return kExitUsage;
    } catch (const Refused& refused) {
        WriteError(context, format, refused.what());
        return kExitRefused;
    } catch (const EMathError& fault) {
        // As the window's general report of errors shows it.
        WriteError(context, format, ErrorReportText(fault.what()));
        return kExitRefused;
    }
}

} // namespace quorvex::cli
