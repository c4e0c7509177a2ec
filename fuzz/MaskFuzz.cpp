// Any mask, any double, any separators: FormatNumText never crashes; for a finite value its
// text is made of digits, a sign, the separators and (general form) an "E", grows no faster
// than the mask, and reads back as the value to within the mask's rounding. A non-finite
// value is refused with the invalid-operation fault.

#include "FuzzSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using quorvex::fuzz::Fail;

std::size_t MaskDecimals(const std::string& mask)
{
    const std::size_t dot = mask.find('.');
    std::size_t decimals = 0;
    for (std::size_t i = dot == std::string::npos ? mask.size() : dot + 1; i < mask.size(); ++i) {
        decimals += mask[i] == '0' || mask[i] == '#' ? 1 : 0;
    }
    return decimals;
}

bool OnlyNumberCharacters(const std::string& text, const quorvex::NumSeparators& seps)
{
    const std::string dec = quorvex::Utf8(seps.decimal);
    const std::string thou = seps.thousand ? quorvex::Utf8(*seps.thousand) : "";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == 'E') {
            ++i;
        } else if (text.compare(i, dec.size(), dec) == 0) {
            i += dec.size();
        } else if (!thou.empty() && text.compare(i, thou.size(), thou) == 0) {
            i += thou.size();
        } else {
            return false;
        }
    }
    return true;
}

void CheckNonFiniteRefused(const std::string& mask, double value,
                           const quorvex::NumSeparators& seps)
{
    for (const bool general : {false, true}) {
        try {
            const std::string shown = general ? quorvex::FormatGeneral(value, seps)
                                              : quorvex::FormatNumText(mask, value, seps);
            Fail("non-finite value shown", shown);
        } catch (const quorvex::EInvalidOp& e) {
            if (std::string(e.what()) != "Invalid floating point operation") {
                Fail("non-finite refusal text", e.what());
            }
        }
    }
}

void CheckShown(const std::string& mask, double value, const quorvex::NumSeparators& seps)
{
    const std::string shown = quorvex::FormatNumText(mask, value, seps);
    if (shown.empty() || !OnlyNumberCharacters(shown, seps)) {
        Fail("shown text", shown);
    }
    if (shown.size() > 64 + 3 * mask.size()) {
        Fail("shown text too long", std::to_string(shown.size()));
    }
    if (!OnlyNumberCharacters(quorvex::FormatGeneral(value, seps), seps)) {
        Fail("general form", quorvex::FormatGeneral(value, seps));
    }

    // The masked form (not the general one) reads back, within half a unit of its last
    // decimal plus the 18 significant digits it is rounded through first.
    if (mask.empty() || shown.find('E') != std::string::npos || shown.size() > 400) {
        return;
    }
    double back = 0;
    if (!quorvex::ParseNumText(shown, back, seps)) {
        Fail("shown text does not read as valid", shown);
    }
    const double halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(MaskDecimals(mask)));
    const double tolerance = halfUnit * (1 + 1e-12) + std::fabs(value) * 1e-15 + 1e-300;
    if (std::fabs(back - value) > tolerance) {
        Fail("shown text reads back as another value", shown);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const quorvex::NumSeparators seps = input.PickValueInArray(quorvex::fuzz::kSeparators);
    const double value = quorvex::fuzz::ConsumeDouble(input);
    const std::string mask = input.ConsumeRemainingBytesAsString();
    if (std::isfinite(value)) {
        CheckShown(mask, value, seps);
    } else {
        CheckNonFiniteRefused(mask, value, seps);
    }
    return 0;
}
