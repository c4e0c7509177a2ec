#include "CliErrors.h"

#include "Command.h"

#include "core/LineBreaks.h"

#include <nlohmann/json.hpp>

#include <array>
#include <ostream>

namespace quorvex::cli {

std::string EscapeControls(std::string_view text)
{
    static constexpr std::array<char, 17> kHex{"0123456789abcdef"};
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n' || (byte >= 0x20 && byte != 0x7f)) {
            escaped += c;
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xf];
        }
    }
    return escaped;
}

std::string MessagePrefix(const Context& context)
{
    return context.batchLine > 0 ? "line " + std::to_string(context.batchLine) + ": "
                                 : std::string();
}

void WriteError(Context& context, OutputFormat format, const std::string& message,
                const std::string& where, int exitCode)
{
    const std::string text = EscapeControls(LoneCrsAsNewlines(message));
    context.err << "error: " << MessagePrefix(context)
                << (where.empty() ? "" : EscapeControls(where) + ": ") << text << '\n';
    if (format == OutputFormat::Json || context.batchLine > 0) {
        nlohmann::ordered_json json{{"schema", kSchemaVersion}};
        if (context.batchLine > 0) {
            json["line"] = context.batchLine;
        }
        // A batch line's error has no standard error beside it to name the option.
        json["error"] =
            context.batchLine > 0 && !where.empty() ? EscapeControls(where) + ": " + text : text;
        if (context.batchLine > 0) {
            json["exit"] = exitCode;
        }
        context.out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                    << '\n';
    }
}

} // namespace quorvex::cli
