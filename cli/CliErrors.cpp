#include "CliErrors.h"

#include "Command.h"

#include "core/LineBreaks.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace quorvex::cli {

void WriteError(Context& context, OutputFormat format, const std::string& message,
                const std::string& where)
{
    const std::string text = LoneCrsAsNewlines(message);
    context.err << "error: " << (where.empty() ? "" : where + ": ") << text << '\n';
    if (format == OutputFormat::Json) {
        const nlohmann::ordered_json json{{"error", text}};
        context.out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                    << '\n';
    }
}

} // namespace quorvex::cli
