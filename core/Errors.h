#pragma once
// The program's error types. Every error is an exception whose what() is exactly the text
// the user sees in the error box.

#include <stdexcept>
#include <string>

namespace quorvex {

// Base of every error the program raises on purpose.
class Exception : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Text that cannot be read as a number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// Abandons the current event handler without any message (a rejected keystroke).
class EAbort : public Exception
{
public:
    EAbort() : Exception(std::string()) {}
};

// The text the general report of errors shows for an error's message: a "." is added when
// the message is not empty and its last character comes after "." in character order.
inline std::string ErrorReportText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

} // namespace quorvex
