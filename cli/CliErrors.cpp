#include "CliErrors.h"

#include "Command.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace quorvex::cli {

std::string MessageLines(const std::string& message)
{
    std::string lines = message;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == '\r' && (i + 1 == lines.size() || lines[i + 1] != '\n')) {
            lines[i] = '\n';
        }
    }
    return lines;
}

void WriteError(Context& context, OutputFormat format, const std::string& message,
                const std::string& where)
{
    const std::string text = MessageLines(message);
    context.err << "error: " << (where.empty() ? "" : where + ": ") << text << '\n';
    if (format == OutputFormat::Json) {
        const nlohmann::ordered_json json{{"error", text}};
        context.out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                    << '\n';
    }
}

} // namespace quorvex::cli
