#include "BatchInput.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

namespace quorvex::cli {

namespace {

using Json = nlohmann::json;

BatchRequest Failed(std::string error)
{
    BatchRequest request;
    request.error = std::move(error);
    return request;
}

} // namespace

std::string PlainNumberText(double value)
{
    // Shortest text that reads back as the same double, in fixed notation.
    char text[400];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : std::string();
}

BatchRequest ReadBatchRequest(std::string_view line)
{
    const Json json = Json::parse(line.begin(), line.end(), nullptr, false);
    if (json.is_discarded()) {
        return Failed("not a JSON object: the line cannot be parsed");
    }
    if (!json.is_object()) {
        return Failed("not a JSON object");
    }
    const auto command = json.find("command");
    if (command == json.end() || !command->is_string()) {
        return Failed("\"command\" must give the command's words, as in \"loan payment\"");
    }
    BatchRequest request;
    std::istringstream words(command->get<std::string>());
    for (std::string word; words >> word;) {
        if (word.starts_with("-")) {
            return Failed("\"command\" holds the command's words only, not '" + word + "'");
        }
        request.words.push_back(word);
    }
    if (request.words.empty()) {
        return Failed("\"command\" is empty");
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (key == "command") {
            continue;
        }
        if (key.empty() || key.starts_with("-") || key.find('=') != std::string::npos) {
            return Failed("'" + key + "' is not an option's name (give it without its dashes)");
        }
        if (key == "format") {
            return Failed("'format' cannot be given: a batch run writes JSON");
        }
        const Json& value = it.value();
        if (value.is_boolean()) {
            // A flag left false is a flag not given.
            if (value.get<bool>()) {
                request.options.push_back({key, std::nullopt});
            }
        } else if (value.is_number_integer()) {
            request.options.push_back({key, value.dump()});
        } else if (value.is_number_float()) {
            request.options.push_back({key, PlainNumberText(value.get<double>())});
        } else if (value.is_string()) {
            request.options.push_back({key, value.get<std::string>()});
        } else {
            return Failed("'" + key + "' must be a number, a string or true");
        }
    }
    return request;
}

std::vector<std::string> BatchArguments(const BatchRequest& request)
{
    std::vector<std::string> args = request.words;
    for (const BatchOption& option : request.options) {
        args.push_back("--" + option.name + (option.value ? "=" + *option.value : ""));
    }
    return args;
}

} // namespace quorvex::cli
