#include "OptionInputs.h"

#include "core/Errors.h"
#include "core/FloatChars.h"
#include "core/NumText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace quorvex::cli {

namespace {

using Field = std::optional<double> DealInputs::*;

struct OptionInput
{
    const char* name;
    DealInput input;
    Field field;
};

constexpr std::array<OptionInput, 16> kOptions{{
    {"--msrp", DealInput::Msrp, &DealInputs::msrp},
    {"--cap-cost", DealInput::CapCost, &DealInputs::capCost},
    {"--price", DealInput::Price, &DealInputs::price},
    {"--down", DealInput::Down, &DealInputs::down},
    {"--trade-in", DealInput::TradeIn, &DealInputs::tradeIn},
    {"--rebates", DealInput::Rebates, &DealInputs::rebates},
    {"--residual", DealInput::Residual, &DealInputs::residual},
    {"--residual-pct", DealInput::ResidualPct, &DealInputs::residualPct},
    {"--money-factor", DealInput::MoneyFactor, &DealInputs::moneyFactor},
    {"--rate", DealInput::Rate, &DealInputs::rate},
    {"--buy-rate", DealInput::BuyRate, &DealInputs::buyRate},
    {"--payment", DealInput::Payment, &DealInputs::payment},
    {"--monthly", DealInput::Monthly, &DealInputs::monthly},
    {"--term", DealInput::Term, &DealInputs::term},
    {"--years", DealInput::Years, &DealInputs::years},
    {"--months", DealInput::Months, &DealInputs::months},
}};

} // namespace

std::optional<DealInput> InputOfOption(const std::string& name,
                                       const std::vector<std::string>& command)
{
    // A loan's buy rate is an annual rate in percent, not a lease's money factor.
    if (name == "--buy-rate" && !command.empty() && command.front() == "loan") {
        return std::nullopt;
    }
    for (const OptionInput& option : kOptions) {
        if (name == option.name) {
            return option.input;
        }
    }
    return std::nullopt;
}

std::string OptionOfInput(DealInput input)
{
    for (const OptionInput& option : kOptions) {
        if (option.input == input) {
            return option.name;
        }
    }
    return {};
}

std::optional<double>* InputField(DealInputs& inputs, DealInput input)
{
    for (const OptionInput& option : kOptions) {
        if (option.input == input) {
            return &(inputs.*option.field);
        }
    }
    return nullptr;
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
