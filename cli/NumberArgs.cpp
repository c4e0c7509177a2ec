#include "NumberArgs.h"

#include "CliErrors.h"

#include "core/Errors.h"
#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/NumberSpelling.h"
#include "core/ReadNumber.h"

#include <CLI/CLI.hpp>

#include <utility>

namespace quorvex::cli {

std::int32_t FieldValue::asInt() const
{
    return TruncToInt32(value);
}

Decimal FieldValue::decimal() const
{
    if (!exact) {
        throw EOverflow();
    }
    return *exact;
}

NumberOption::NumberOption(std::string name, std::string help, std::string typeName)
    : m_name(std::move(name)), m_help(std::move(help)), m_typeName(std::move(typeName))
{}

std::string_view GivenText(const CLI::Option& option)
{
    return option.results().empty() ? std::string_view()
                                    : std::string_view(option.results().back());
}

std::string OptionName(std::string_view key)
{
    return "--" + std::string(key);
}

CLI::Option* AddFlag(CLI::App& app, const std::string& name, const std::string& help)
{
    return app.add_flag(name, help);
}

bool FlagSet(const CLI::Option* flag)
{
    if (flag == nullptr || flag->count() == 0 || flag->results().empty()) {
        return false;
    }
    // The parser has checked the value: "true", "false", "1", "-1" and their like.
    return CLI::detail::to_flag_value(flag->results().back()) > 0;
}

CLI::Option* NumberOption::addTo(CLI::App& app)
{
    m_option = app.add_option(m_name, std::as_const(m_help))
                   ->type_name(m_typeName)
                   ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    return m_option;
}

FieldValue NumberOption::read() const
{
    const std::string text(m_option != nullptr ? GivenText(*m_option) : std::string_view());
    if (const auto misspelling = CommaMisspelling(text)) {
        throw UsageError(misspelling->message, m_name);
    }
    try {
        const TypedNumber number = ReadWholeTypedNumber(text, NumSeparators{});
        return {number.value, number.exact};
    } catch (const EConvertError& error) {
        throw UsageError(ErrorReportText(error.what()), m_name);
    }
}

} // namespace quorvex::cli
