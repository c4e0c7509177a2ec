#pragma once
// Sets the locale separators for the length of a scope and puts the previous ones back,
// so that a test that changes them cannot leak into the next.

#include "core/NumText.h"

#include <optional>

namespace quorvex::test {

class ScopedSeparators
{
public:
    ScopedSeparators(char32_t decimalSep, std::optional<char32_t> thousandSep)
        : savedDecimal_(DecimalSep), savedThousand_(ThousandSep)
    {
        DecimalSep = decimalSep;
        ThousandSep = thousandSep;
    }
    ~ScopedSeparators()
    {
        DecimalSep = savedDecimal_;
        ThousandSep = savedThousand_;
    }
    ScopedSeparators(const ScopedSeparators&) = delete;
    ScopedSeparators& operator=(const ScopedSeparators&) = delete;

private:
    char32_t savedDecimal_;
    std::optional<char32_t> savedThousand_;
};

} // namespace quorvex::test
