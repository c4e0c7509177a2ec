#pragma once
// The two ways a command stops short of a result (besides the floating-point faults): a
// refusal, as the window refuses a missing input, and a usage error.

#include "OutputFormat.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvex::cli {

struct Context;

// A required input left out: the window's message for it.
class Refused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Arguments that cannot be used as given; where names the option when there is one.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const std::string& message, std::string where = {})
        : std::runtime_error(message), m_where(std::move(where))
    {}
    const std::string& where() const { return m_where; }

private:
    std::string m_where;
};

// Writes an error to standard error, its lines as a terminal shows them, and for json also as
// {"schema": 1, "error": ...} to standard output; a batch line's error object also holds the
// line and the exit code: {"schema": 1, "line": N, "error": ..., "exit": code}.
void WriteError(Context& context, OutputFormat format, const std::string& message,
                const std::string& where = {}, int exitCode = 2);

// "line N: " while a batch line runs, else nothing.
std::string MessagePrefix(const Context& context);

// A text from a file or an argument as a message can hold it: control characters other than
// the newline are written as escapes ("\x1b", "\t"), so that they cannot act on the
// terminal.
std::string EscapeControls(std::string_view text);

} // namespace quorvex::cli
