// Read through nlohmann's SAX interface straight into the request: a batch run reads one line
// for every deal, and a document built first and then walked cost a quarter of a line's time.

#include "BatchInput.h"

#include "core/FloatChars.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

namespace quorvex::cli {

namespace {

using Json = nlohmann::json;

class RequestReader : public nlohmann::json_sax<Json>
{
public:
    explicit RequestReader(BatchRequest& request) : m_request(request) {}

    bool null() override { return notAValue(); }
    bool boolean(bool value) override
    {
        if (!atValue() || isCommand()) {
            return notAValue();
        }
        // A flag left false is a flag not given.
        if (value) {
            m_request.options.push_back({m_key, std::nullopt});
        }
        return true;
    }
    bool number_integer(number_integer_t value) override { return number(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(std::to_string(value)); }
    bool number_float(number_float_t value, const string_t&) override
    {
        return number(PlainNumberText(value));
    }
    bool string(string_t& value) override
    {
        if (!atValue()) {
            return notAValue();
        }
        if (isCommand()) {
            return commandWords(value);
        }
        m_request.options.push_back({m_key, std::move(value)});
        return true;
    }
    bool binary(binary_t&) override { return notAValue(); }
    bool start_object(std::size_t) override
    {
        if (m_depth++ == 0) {
            return true;
        }
        return notAValue();
    }
    bool key(string_t& key) override
    {
        if (key != "command" &&
            (key.empty() || key.starts_with("-") || key.find('=') != std::string::npos)) {
            return fail("'" + key + "' is not an option's name (give it without its dashes)");
        }
        if (key == "format") {
            return fail("'format' cannot be given: a batch run writes JSON");
        }
        m_key = std::move(key);
        return true;
    }
    bool end_object() override
    {
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) override
    {
        return m_depth++ == 0 ? fail("not a JSON object") : notAValue();
    }
    bool end_array() override
    {
        --m_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return fail("not a JSON object: the line cannot be parsed");
    }

    bool sawCommand() const { return m_sawCommand; }

private:
    bool atValue() const { return m_depth == 1; }
    bool isCommand() const { return m_key == "command"; }

    bool fail(std::string error)
    {
        if (m_request.error.empty()) {
            m_request.error = std::move(error);
        }
        return false;
    }

    bool notAValue()
    {
        if (m_depth == 0) {
            return fail("not a JSON object");
        }
        if (isCommand()) {
            return fail("\"command\" must give the command's words, as in \"loan payment\"");
        }
        return fail("'" + m_key + "' must be a number, a string or true");
    }

    bool number(std::string text)
    {
        if (!atValue() || isCommand()) {
            return notAValue();
        }
        m_request.options.push_back({m_key, std::move(text)});
        return true;
    }

    bool commandWords(const std::string& words)
    {
        m_sawCommand = true;
        m_request.words.clear();
        std::size_t at = words.find_first_not_of(" \t");
        while (at != std::string::npos) {
            const std::size_t end = words.find_first_of(" \t", at);
            std::string word = words.substr(at, end == std::string::npos ? end : end - at);
            if (word.starts_with("-")) {
                return fail("\"command\" holds the command's words only, not '" + word + "'");
            }
            m_request.words.push_back(std::move(word));
            at = words.find_first_not_of(" \t", end);
        }
        if (m_request.words.empty()) {
            return fail("\"command\" is empty");
        }
        return true;
    }

    BatchRequest& m_request;
    int m_depth = 0;
    std::string m_key;
    bool m_sawCommand = false;
};

} // namespace

std::string PlainNumberText(double value)
{
    // Shortest text that reads back as the same double, in fixed notation.
    char text[400];
    const auto [end, error] = quorvex::ToCharsFixed(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

BatchRequest ReadBatchRequest(std::string_view line)
{
    BatchRequest request;
    RequestReader reader(request);
    const bool parsed = Json::sax_parse(line.begin(), line.end(), &reader);
    if (!request.error.empty()) {
        return request;
    }
    if (!parsed) {
        request.error = "not a JSON object: the line cannot be parsed";
    } else if (!reader.sawCommand()) {
        request.error = "\"command\" must give the command's words, as in \"loan payment\"";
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
