#include "ReadNumber.h"

#include "Errors.h"

namespace quorvex {

double ReadWholeNumber(const std::string& text, const NumSeparators& seps)
{
    double value = 0;
    if (!ParseNumText(text.empty() ? std::string("0") : text, value, seps)) {
        throw EConvertError("'" + text + "' is not a valid floating point value");
    }
    return value;
}

} // namespace quorvex
