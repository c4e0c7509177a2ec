#pragma once
// Reading quorvex-cli's json output in tests: the document, and its keys in order.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace quorvex::test {

using Json = nlohmann::ordered_json;

// The document, or a discarded value when the text is no json.
inline Json ParseJson(const std::string& text)
{
    return Json::parse(text, nullptr, false);
}

inline std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

} // namespace quorvex::test
