#include "OptionInputs.h"

#include "core/DealVocabulary.h"
#include "core/Errors.h"
#include "core/FloatChars.h"
#include "core/NumText.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace quorvex::cli {

namespace {

// The Affordable Vehicle calculator's monthly payment, the one input no deal holds.
constexpr char kMonthly[] = "--monthly";

// The vocabulary row of an option, for a command of that kind of deal.
const DealKey* KeyOfOption(const std::string& name, bool loan)
{
    if (!name.starts_with("--")) {
        return nullptr;
    }
    const std::string_view key = std::string_view(name).substr(2);
    if (loan) {
        return FindDealKey(key, DealKind::Loan);
    }
    const DealKey* row = FindDealKey(key, DealKind::Lease);
    return row != nullptr ? row : FindDealKey(key, DealKind::LeaseImplied);
}

} // namespace

std::optional<DealInput> InputOfOption(const std::string& name,
                                       const std::vector<std::string>& command)
{
    if (name == kMonthly) {
        return DealInput::Monthly;
    }
    const DealKey* key = KeyOfOption(name, !command.empty() && command.front() == "loan");
    return key != nullptr ? key->input : std::nullopt;
}

std::string OptionOfInput(DealInput input)
{
    if (input == DealInput::Monthly) {
        return kMonthly;
    }
    for (const DealKey& key : DealKeys()) {
        if (key.input == input) {
            return "--" + std::string(key.name);
        }
    }
    return {};
}

std::optional<double>* InputField(DealInputs& inputs, DealInput input)
{
    return InputOf(inputs, input);
}

bool ParseNumTextQuietly(const std::string& text, double& value)
{
    // Plain digits with a point, the usual case, need none of the field's rules.
    const bool plain = !text.empty() && text.size() < 20 &&
                       text.find_first_not_of("0123456789.") == std::string::npos &&
                       text.find('.') == text.rfind('.');
    if (plain) {
        const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }
    try {
        return ParseNumText(text, value, NumSeparators{}) && std::isfinite(value);
    } catch (const EConvertError&) {
        return false;
    }
}

} // namespace quorvex::cli
