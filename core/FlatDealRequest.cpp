#include "FlatDealRequest.h"

#include <array>
#include <cstddef>

namespace quorvex {

namespace {

// Set whole when read: the scanner's array of them is left unset until then.
struct FlatMember
{
    enum class Type
    {
        Bool,
        Number,
        String,
    };
    std::string_view key;
    Type type;
    std::string_view text; // a number's or a string's
    bool flag;
};

// More members than any deal holds are left to the full reader.
constexpr std::size_t kMaxFlatMembers = 64;

class FlatScanner
{
public:
    explicit FlatScanner(std::string_view json) : m_json(json) {}

    // False when the text is not a flat object of plain members.
    bool scan()
    {
        if (!take('{')) {
            return false;
        }
        if (peek() == '}') {
            return false; // no command: the full reader's error
        }
        do {
            if (m_count == kMaxFlatMembers) {
                return false;
            }
            FlatMember& member = m_members[m_count++];
            member = FlatMember{};
            if (!plainString(member.key) || !take(':') || !value(member)) {
                return false;
            }
        } while (take(','));
        if (!take('}')) {
            return false;
        }
        skipBlanks();
        return m_at == m_json.size();
    }

    std::span<const FlatMember> members() const { return {m_members.data(), m_count}; }

private:
    void skipBlanks()
    {
        while (m_at < m_json.size() && (m_json[m_at] == ' ' || m_json[m_at] == '\t' ||
                                        m_json[m_at] == '\n' || m_json[m_at] == '\r')) {
            ++m_at;
        }
    }
    char peek()
    {
        skipBlanks();
        return m_at < m_json.size() ? m_json[m_at] : '\0';
    }
    bool take(char c)
    {
        if (peek() != c) {
            return false;
        }
        ++m_at;
        return true;
    }
    bool literal(std::string_view word)
    {
        if (m_json.substr(m_at, word.size()) != word) {
            return false;
        }
        m_at += word.size();
        return true;
    }

    // A string of printable ASCII without escapes: its text is the bytes between the quotes.
    bool plainString(std::string_view& text)
    {
        if (!take('"')) {
            return false;
        }
        const std::size_t start = m_at;
        while (m_at < m_json.size()) {
            const auto c = static_cast<unsigned char>(m_json[m_at]);
            if (c == '"') {
                text = m_json.substr(start, m_at - start);
                ++m_at;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x7F) {
                return false;
            }
            ++m_at;
        }
        return false;
    }

    // A number without an exponent, its text as written: what the full reader keeps of it.
    // "-0" is read there as the integer 0, and is left to it.
    bool plainNumber(std::string_view& text)
    {
        const std::size_t start = m_at;
        const auto digit = [&] { return m_at < m_json.size() && IsDigit(m_json[m_at]); };
        const auto digits = [&] {
            const std::size_t from = m_at;
            while (digit()) {
                ++m_at;
            }
            return m_at > from;
        };
        literal("-");
        const bool zero = m_at < m_json.size() && m_json[m_at] == '0';
        if (zero) {
            ++m_at;
        } else if (!digits()) {
            return false;
        }
        const bool fraction = literal(".");
        if (fraction && !digits()) {
            return false;
        }
        if (digit() || (m_at < m_json.size() && (m_json[m_at] == 'e' || m_json[m_at] == 'E'))) {
            return false;
        }
        text = m_json.substr(start, m_at - start);
        return !(zero && !fraction && text.starts_with('-'));
    }

    bool value(FlatMember& member)
    {
        const char c = peek();
        if (c == '"') {
            member.type = FlatMember::Type::String;
            return plainString(member.text);
        }
        if (c == 't' || c == 'f') {
            member.type = FlatMember::Type::Bool;
            member.flag = c == 't';
            return literal(member.flag ? "true" : "false");
        }
        member.type = FlatMember::Type::Number;
        return (c == '-' || IsDigit(c)) && plainNumber(member.text);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view m_json;
    std::size_t m_at = 0;
    std::array<FlatMember, kMaxFlatMembers> m_members; // the first m_count read
    std::size_t m_count = 0;
};

// The command's words, however spaced, when they are a deal's.
std::optional<DealKind> KindOfWords(std::string_view words)
{
    // As a batch line nearly always gives them: single spaces, nothing around.
    if (const std::optional<DealKind> kind = DealKindOfCommand(words)) {
        return kind;
    }
    std::string joined;
    std::size_t at = words.find_first_not_of(" \t");
    while (at != std::string_view::npos) {
        const std::size_t end = words.find_first_of(" \t", at);
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += words.substr(at, end - at);
        at = words.find_first_not_of(" \t", end);
    }
    return DealKindOfCommand(joined);
}

// A known key's value as the full reader puts it; false when its JSON type is wrong, for the
// full reader to name.
bool Put(const DealKey& key, const FlatMember& member, DealRequest& request)
{
    const bool flag = key.kind == ValueKind::Flag;
    const bool fits = flag                            ? member.type == FlatMember::Type::Bool
                      : key.kind == ValueKind::Choice ? member.type == FlatMember::Type::String
                                                      : member.type != FlatMember::Type::Bool;
    if (!fits) {
        return false;
    }
    std::optional<std::string>& value = request.values[IndexOf(key)];
    if (!flag) {
        value.emplace(member.text);
    } else if (member.flag) {
        value.emplace("true");
    } else {
        value.reset();
    }
    return true;
}

} // namespace

bool ReadFlatDealRequestJson(std::string_view json, DealRequest& request)
{
    FlatScanner scanner(json);
    if (!scanner.scan()) {
        return false;
    }
    const std::span<const FlatMember> members = scanner.members();
    const FlatMember* command = nullptr;
    for (const FlatMember& member : members) {
        if (member.key == "command") {
            command = &member;
            break;
        }
    }
    if (command == nullptr || command->type != FlatMember::Type::String) {
        return false;
    }
    const std::optional<DealKind> kind = KindOfWords(command->text);
    if (!kind) {
        return false;
    }
    request.kind = *kind;
    for (const FlatMember& member : members) {
        if (&member == command) {
            continue;
        }
        const DealKey* key = FindDealKey(member.key, *kind);
        if (key == nullptr || !Put(*key, member, request)) {
            return false;
        }
    }
    return true;
}

} // namespace quorvex
