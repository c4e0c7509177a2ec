// The file is read through nlohmann's SAX interface, so that each key's value is checked as
// it comes, and through an iterator that counts the newlines read, so that a message can
// say on which line of the file a key stands.

#include "ContractFile.h"

#include "CliErrors.h"
#include "JsonDecimal.h"

#include "core/ContractLines.h"
#include "core/Errors.h"
#include "core/FloatFaults.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

namespace quorvex::cli {

namespace {

constexpr std::size_t kMaxContractBytes = 1 << 20;

using Json = nlohmann::json;

// Reads characters like a pointer and counts the newlines it steps over.
class LineCountingIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    LineCountingIterator(const char* at, int* line) : m_at(at), m_line(line) {}

    reference operator*() const { return *m_at; }
    LineCountingIterator& operator++()
    {
        if (*m_at == '\n') {
            ++*m_line;
        }
        ++m_at;
        return *this;
    }
    LineCountingIterator operator++(int)
    {
        LineCountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const LineCountingIterator& other) const { return m_at == other.m_at; }

private:
    const char* m_at;
    int* m_line;
};

bool IsKnownKey(const std::string& key)
{
    const auto lines = ContractLineKeys();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const ContractLineKey& line) { return line.name == key; });
}

// Takes the file's events; stops at the first error, which it keeps.
class ContractReader : public nlohmann::json_sax<Json>
{
public:
    explicit ContractReader(const int* line) : m_line(line) {}

    bool null() override { return notANumber(); }
    bool boolean(bool) override { return notANumber(); }
    bool number_integer(number_integer_t value) override { return number(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return number(std::to_string(value)); }
    // The number's own text, so that its value is exact: 100.255 is not its double.
    bool number_float(number_float_t, const string_t& text) override { return number(text); }
    bool string(string_t&) override { return notANumber(); }
    bool binary(binary_t&) override { return notANumber(); }

    bool start_object(std::size_t) override
    {
        ++m_depth;
        return m_depth == 1 || notANumber();
    }
    bool key(string_t& key) override
    {
        m_key = key;
        m_keyLine = *m_line;
        if (!IsKnownKey(key)) {
            return fail(atLine("unknown key '" + key + "'"));
        }
        if (m_values.contains(key)) {
            return fail(atLine("'" + key + "' is given twice"));
        }
        return true;
    }
    bool end_object() override
    {
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) override
    {
        ++m_depth;
        return notANumber();
    }
    bool end_array() override
    {
        --m_depth;
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override
    {
        // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error
        // ..." becomes "line 2, column 5: syntax error ...".
        std::string text = error.what();
        const std::size_t bracket = text.find("] ");
        if (bracket != std::string::npos) {
            text.erase(0, bracket + 2);
        }
        constexpr std::string_view kAt = "parse error at ";
        if (text.starts_with(kAt)) {
            text.erase(0, kAt.size());
        } else {
            text = "line " + std::to_string(*m_line) + ": " + text;
        }
        return fail(text);
    }

    const std::optional<std::string>& error() const { return m_error; }
    const std::map<std::string, std::string>& values() const { return m_values; }
    const std::map<std::string, int>& lines() const { return m_lines; }

private:
    std::string atLine(const std::string& message) const
    {
        return "line " + std::to_string(m_keyLine) + ": " + message;
    }

    bool fail(std::string message)
    {
        if (!m_error) {
            m_error = std::move(message);
        }
        return false;
    }

    bool number(const std::string& value)
    {
        if (m_depth != 1) {
            return notANumber();
        }
        m_values.emplace(m_key, value);
        m_lines.emplace(m_key, m_keyLine);
        return true;
    }

    bool notANumber()
    {
        if (m_depth == 0 || (m_depth == 1 && m_key.empty())) {
            return fail("line " + std::to_string(*m_line) +
                        ": the contract must be one JSON object of numbers, one for each line");
        }
        return fail(atLine("'" + m_key + "' is not a number"));
    }

    const int* m_line;
    int m_depth = 0;
    std::string m_key;
    int m_keyLine = 0;
    std::map<std::string, std::string> m_values;
    std::map<std::string, int> m_lines;
    std::optional<std::string> m_error;
};

} // namespace

LeaseContractLines ReadContractJson(const std::string& text, const std::string& fileName)
{
    int line = 1;
    ContractReader reader(&line);
    const LineCountingIterator first(text.data(), &line);
    const LineCountingIterator last(text.data() + text.size(), &line);
    const bool parsed = Json::sax_parse(first, last, &reader);
    if (reader.error()) {
        throw UsageError(*reader.error(), fileName);
    }
    if (!parsed) {
        throw UsageError("not a JSON object", fileName);
    }
    const auto& values = reader.values();
    const auto fault = [&](std::string_view key, const std::string& message) {
        const std::string name(key);
        return UsageError("line " + std::to_string(reader.lines().at(name)) + ": '" + name + "' " +
                              message,
                          fileName);
    };
    // A value no Decimal holds is named after a missing line, the term's before its rule and
    // the others' after it; meanwhile a stand-in lets the reading go on.
    std::optional<UsageError> termFault;
    std::optional<UsageError> lineFault;
    const ContractLinesReading reading =
        ReadContractLines([&](std::string_view name) -> std::optional<Decimal> {
            const auto value = values.find(std::string(name));
            if (value == values.end()) {
                return std::nullopt;
            }
            std::optional<UsageError> problem;
            try {
                return JsonNumberDecimal(value->second);
            } catch (const EConvertError&) {
                problem = fault(name, "has more than " + std::to_string(Decimal::kMaxScale) +
                                          " decimals");
            } catch (const EOverflow&) {
                problem = fault(name, "is too large");
            }
            std::optional<UsageError>& kept = name == "term" ? termFault : lineFault;
            if (!kept) {
                kept = std::move(problem);
            }
            return Decimal::FromInt(1);
        });
    if (!reading.lines && !values.contains(std::string(reading.key))) {
        throw UsageError("'" + std::string(reading.key) + "' " + reading.problem, fileName);
    }
    if (termFault) {
        throw *termFault;
    }
    if (!reading.lines) {
        throw fault(reading.key, reading.problem);
    }
    if (lineFault) {
        throw *lineFault;
    }
    return *reading.lines;
}

std::string ContractFileName(const std::string& path)
{
    return path == "-" ? std::string("standard input") : path;
}

std::string ReadContractText(const std::string& path, std::istream& standardInput)
{
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) {
            throw UsageError(std::string("cannot be read: ") + std::strerror(errno),
                             ContractFileName(path));
        }
    }
    std::istream& in = path == "-" ? standardInput : file;
    // A contract is a few hundred bytes: reading stops past the limit, so that a device
    // such as /dev/zero given by mistake is refused rather than read for ever.
    std::string text(kMaxContractBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        throw UsageError("cannot be read", ContractFileName(path));
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxContractBytes) {
        throw UsageError("is too large for a contract (more than 1 MiB)", ContractFileName(path));
    }
    // The parser would stop at a NUL byte and take what follows it for the end of the text.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        throw UsageError("line " +
                             std::to_string(1 + std::count(text.data(), text.data() + nul, '\n')) +
                             ": a NUL byte is no part of a contract",
                         ContractFileName(path));
    }
    return text;
}

} // namespace quorvex::cli
