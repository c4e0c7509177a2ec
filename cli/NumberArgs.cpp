#include "NumberArgs.h"

#include "CliErrors.h"

#include "core/Errors.h"
#include "core/IntConv.h"
#include "core/NumText.h"
#include "core/ReadNumber.h"

#include <CLI/CLI.hpp>

#include <utility>

namespace quorvex::cli {

std::int32_t FieldValue::AsInt() const
{
    return TruncToInt32(value);
}

ShownText FieldValue::Shown(const char* mask) const
{
    return valid ? ShownText::Masked(mask, value) : ShownText::Fixed(text);
}

FieldValue ReadFieldText(const std::string& text)
{
    FieldValue field;
    // A field left empty reads "0".
    field.text = text.empty() ? std::string("0") : text;
    field.valid = ParseNumText(field.text, field.value, NumSeparators{});
    return field;
}

NumberOption::NumberOption(std::string name, std::string help, std::string typeName)
    : m_name(std::move(name)), m_help(std::move(help)), m_typeName(std::move(typeName))
{}

CLI::Option* NumberOption::addTo(CLI::App& app)
{
    return app.add_option(m_name, m_text, m_help)->type_name(m_typeName);
}

FieldValue NumberOption::read() const
{
    FieldValue field;
    try {
        field.value = ReadWholeNumber(m_text, NumSeparators{});
    } catch (const EConvertError& error) {
        throw UsageError(ErrorReportText(error.what()), m_name);
    }
    field.text = m_text.empty() ? std::string("0") : m_text;
    return field;
}

} // namespace quorvex::cli
