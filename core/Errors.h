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

} // namespace quorvex
