#pragma once
// A deal the calculations cannot work out as given (a negative term, deposits that would
// take the money factor below zero, a horizon with no resale value): what() says which
// input is wrong and how, in words the user can act on.

#include "Errors.h"

namespace quorvex {

class EDealRefused : public Exception
{
public:
    using Exception::Exception;
};

} // namespace quorvex
