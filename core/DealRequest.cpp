// Read through nlohmann's SAX interface straight into the request: a batch run reads one line
// for every deal, and a document built first and then walked costs a quarter of a line's time.
// Only the members the vocabulary does not hold are built as values, to be written back.

#include "DealRequest.h"

#include "FlatDealRequest.h"

#include "Decimal.h"
#include "Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvex {

namespace {

using Json = nlohmann::json;

// An unknown member's value, built as nlohmann's own DOM reader would.
// nlohmann's values assert, they do not throw, when destroyed or moved.
// NOLINTNEXTLINE(bugprone-exception-escape)
class ValueBuilder
{
public:
    void start(Json container) { place(std::move(container), true); }
    void scalar(Json value) { place(std::move(value), false); }
    // Closes the innermost container; true when the value is whole.
    bool end()
    {
        m_stack.pop_back();
        return m_stack.empty();
    }
    void key(std::string key) { m_key = std::move(key); }
    bool whole() const { return m_stack.empty(); }
    Json take() { return std::move(m_root); }

private:
    void place(Json value, bool container)
    {
        Json* placed = nullptr;
        if (m_stack.empty()) {
            m_root = std::move(value);
            placed = &m_root;
        } else if (m_stack.back()->is_array()) {
            m_stack.back()->push_back(std::move(value));
            placed = &m_stack.back()->back();
        } else {
            placed = &((*m_stack.back())[m_key] = std::move(value));
        }
        if (container) {
            m_stack.push_back(placed);
        }
    }

    Json m_root;
    std::vector<Json*> m_stack;
    std::string m_key;
};

// A top-level member as read, before the command says which keys the vocabulary holds.
// NOLINTNEXTLINE(bugprone-exception-escape): as ValueBuilder's
struct Member
{
    enum class Type
    {
        Null,
        Bool,
        Number,
        String,
        Nested,
    };
    std::string key;
    Type type = Type::Null;
    std::string text; // a number's or a string's
    bool flag = false;
    Json nested; // an object or array, or the scalar of an unknown key
};

// NOLINTNEXTLINE(bugprone-exception-escape): as ValueBuilder's
class RequestReader : public nlohmann::json_sax<Json>
{
public:
    bool null() override { return scalar(Member::Type::Null, {}, false, nullptr); }
    bool boolean(bool value) override { return scalar(Member::Type::Bool, {}, value, value); }
    bool number_integer(number_integer_t value) override
    {
        return scalar(Member::Type::Number, std::to_string(value), false, value);
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return scalar(Member::Type::Number, std::to_string(value), false, value);
    }
    bool number_float(number_float_t value, const string_t& raw) override
    {
        return scalar(Member::Type::Number, JsonNumberText(raw, value), false, value);
    }
    bool string(string_t& value) override
    {
        return scalar(Member::Type::String, value, false, value);
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override
    {
        if (m_depth++ == 0) {
            return true;
        }
        m_nested.start(Json::object());
        return true;
    }
    bool key(string_t& key) override
    {
        if (m_depth == 1) {
            Member member;
            member.key = std::move(key);
            m_members.push_back(std::move(member));
        } else {
            m_nested.key(std::move(key));
        }
        return true;
    }
    bool end_object() override { return endNested(); }
    bool start_array(std::size_t) override
    {
        if (m_depth++ == 0) {
            m_error = "not a JSON object";
            return false;
        }
        m_nested.start(Json::array());
        return true;
    }
    bool end_array() override { return endNested(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        if (m_error.empty()) {
            m_error = "not a JSON object: the text cannot be parsed";
        }
        return false;
    }

    std::vector<Member>& members() { return m_members; }
    const std::string& error() const { return m_error; }

private:
    bool scalar(Member::Type type, std::string text, bool flag, Json value)
    {
        if (m_depth == 0) {
            m_error = "not a JSON object";
            return false;
        }
        if (m_depth > 1) {
            m_nested.scalar(std::move(value));
            return true;
        }
        Member& member = m_members.back();
        member.type = type;
        member.text = std::move(text);
        member.flag = flag;
        member.nested = std::move(value);
        return true;
    }

    bool endNested()
    {
        if (--m_depth == 0) {
            return true;
        }
        if (m_nested.end()) {
            m_members.back().type = Member::Type::Nested;
            m_members.back().nested = m_nested.take();
        }
        return true;
    }

    int m_depth = 0;
    std::vector<Member> m_members;
    ValueBuilder m_nested;
    std::string m_error;
};

// The command's words, however spaced.
std::string CommandWords(const std::string& words)
{
    std::string joined;
    std::size_t at = words.find_first_not_of(" \t");
    while (at != std::string::npos) {
        const std::size_t end = words.find_first_of(" \t", at);
        joined += (joined.empty() ? "" : " ") + words.substr(at, end - at);
        at = words.find_first_not_of(" \t", end);
    }
    return joined;
}

// A known key's value into the request; the error when its JSON type is wrong.
std::string Put(const DealKey& key, Member& member, DealRequest& request)
{
    const bool flag = key.kind == ValueKind::Flag;
    const bool choice = key.kind == ValueKind::Choice;
    const bool fits =
        flag     ? member.type == Member::Type::Bool
        : choice ? member.type == Member::Type::String
                 : member.type == Member::Type::Number || member.type == Member::Type::String;
    if (!fits) {
        return "'" + member.key + "' must be " +
               (flag     ? "true or false"
                : choice ? "a text"
                         : "a number or a text");
    }
    if (flag) {
        request.values[IndexOf(key)] =
            member.flag ? std::optional<std::string>("true") : std::nullopt;
    } else {
        request.values[IndexOf(key)] = std::move(member.text);
    }
    return {};
}

bool IsPlainDecimal(std::string_view text)
{
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(at, point - at);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // JSON allows no leading zeros, no bare point and no empty fraction.
    return !whole.empty() && digits(whole) && (whole.size() == 1 || whole[0] != '0') &&
           digits(fraction) && (point == std::string_view::npos || !fraction.empty());
}

} // namespace

const std::string* DealRequest::text(std::string_view key) const
{
    const DealKey* row = FindDealKey(key, kind);
    if (row == nullptr) {
        return nullptr;
    }
    const std::optional<std::string>& value = values[IndexOf(*row)];
    return value ? &*value : nullptr;
}

bool DealRequest::set(std::string_view key, std::optional<std::string> text)
{
    const DealKey* row = FindDealKey(key, kind);
    if (row == nullptr) {
        return false;
    }
    values[IndexOf(*row)] = std::move(text);
    return true;
}

std::string JsonNumberText(std::string_view raw, double value)
{
    if (raw.find_first_of("eE") == std::string_view::npos && !raw.empty()) {
        return std::string(raw);
    }
    if (!std::isfinite(value)) {
        return std::string(raw);
    }
    try {
        return Decimal::FromDouble(value).Text();
    } catch (const Exception&) {
        // Beyond a decimal's digits: left as written, for the reader to refuse.
        return std::string(raw);
    }
}

DealRequestReading ReadDealRequestJson(std::string_view json)
{
    DealRequestReading reading;
    if (!ReadFlatDealRequestJson(json, reading.request)) {
        reading = ReadDealRequestJsonFully(json);
    }
    return reading;
}

DealRequestReading ReadDealRequestJsonFully(std::string_view json)
{
    DealRequestReading reading;
    RequestReader reader;
    const bool parsed = Json::sax_parse(json.begin(), json.end(), &reader);
    if (!parsed || !reader.error().empty()) {
        reading.error = reader.error().empty() ? "not a JSON object: the text cannot be parsed"
                                               : reader.error();
        return reading;
    }
    std::vector<Member>& members = reader.members();
    const auto command = std::find_if(members.begin(), members.end(),
                                      [](const Member& m) { return m.key == "command"; });
    if (command == members.end() || command->type != Member::Type::String) {
        reading.error = "\"command\" must give the deal's command, as in \"loan payment\"";
        return reading;
    }
    const std::optional<DealKind> kind = DealKindOfCommand(CommandWords(command->text));
    if (!kind) {
        reading.error = "\"command\" is none of \"lease\", \"lease implied\" and \"loan payment\"";
        return reading;
    }
    DealRequest& request = reading.request;
    request.kind = *kind;
    Json unknown = Json::object();
    for (Member& member : members) {
        if (&member == &*command) {
            continue;
        }
        if (const DealKey* key = FindDealKey(member.key, request.kind)) {
            if (std::string error = Put(*key, member, request); !error.empty()) {
                reading.error = std::move(error);
                return reading;
            }
        } else {
            request.unknownKeys.push_back(member.key);
            unknown[member.key] = std::move(member.nested);
        }
    }
    request.unknownJson = unknown.dump(-1, ' ', false, Json::error_handler_t::replace);
    return reading;
}

std::string WriteDealRequestJson(const DealRequest& request)
{
    std::string out = "{\"command\":";
    out += Json(std::string(DealCommand(request.kind))).dump();
    const auto keys = DealKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::optional<std::string>& value = request.values[i];
        if (!value || !Takes(keys[i], request.kind)) {
            continue;
        }
        out += ',' + Json(std::string(keys[i].name)).dump() + ':';
        if (keys[i].kind == ValueKind::Flag) {
            out += "true";
        } else if (keys[i].kind != ValueKind::Choice && IsPlainDecimal(*value)) {
            out += *value;
        } else {
            out += Json(*value).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }
    const Json unknown = Json::parse(request.unknownJson, nullptr, false);
    if (unknown.is_object()) {
        for (const auto& [key, value] : unknown.items()) {
            out += ',' + Json(key).dump() + ':' +
                   value.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }
    return out + '}';
}

} // namespace quorvex
