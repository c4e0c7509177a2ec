#include "NumberArgs.h"

#include "CliErrors.h"

#include "core/Errors.h"
#include "core/IntConv.h"
#include "core/NumText.h"
#include "core/NumberSpelling.h"

#include <CLI/CLI.hpp>

#include <utility>

namespace quorvex::cli {

std::int32_t FieldValue::asInt() const
{
    return TruncToInt32(value);
}

NumberOption::NumberOption(std::string name, std::string help, std::string typeName)
    : m_name(std::move(name)), m_help(std::move(help)), m_typeName(std::move(typeName))
{}

std::string_view GivenText(const CLI::Option& option)
{
    return option.results().empty() ? std::string_view()
                                    : std::string_view(option.results().back());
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
    FieldValue field;
    bool valid = false;
    try {
        // A field left empty reads "0".
        valid = ParseNumText(text.empty() ? std::string("0") : text, field.value, NumSeparators{});
    } catch (const EConvertError& error) {
        throw UsageError(ErrorReportText(error.what()), m_name);
    }
    // A field reads past characters that are no part of a number ("5e3" gives 53), but they
    // can only be pasted into it; given as an argument such a text is far likelier a
    // mistake than meant, so it is refused rather than read as another number.
    if (!valid) {
        throw UsageError(ErrorReportText("'" + text + "' is not a valid floating point value"),
                         m_name);
    }
    return field;
}

} // namespace quorvex::cli
