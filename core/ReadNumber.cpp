#include "ReadNumber.h"

#include "Errors.h"
#include "TypedDecimal.h"

#include <utility>

namespace quorvex {

namespace {

// ParseNumText's two steps, refusing what they read past; the kept text is returned for its
// decimal.
std::string KeepWholeNumber(const std::string& text, const NumSeparators& seps, double& value)
{
    KeptNumText kept = KeepNumText(text, seps);
    value = ConvertNumText(kept.text, seps);
    if (!kept.valid) {
        throw EConvertError("'" + text + "' is not a valid floating point value");
    }
    return std::move(kept.text);
}

} // namespace

double ReadWholeNumber(const std::string& text, const NumSeparators& seps)
{
    double value = 0;
    KeepWholeNumber(text.empty() ? std::string("0") : text, seps, value);
    return value;
}

TypedNumber ReadWholeTypedNumber(const std::string& text, const NumSeparators& seps)
{
    TypedNumber number;
    if (text.empty()) {
        number.exact = Decimal();
        return number;
    }
    number.exact = DecimalOfKeptText(KeepWholeNumber(text, seps, number.value), seps);
    return number;
}

} // namespace quorvex
