#include "NumberArgs.h"

#include "CliErrors.h"

#include "core/Errors.h"
#include "core/FloatFaults.h"
#include "core/IntConv.h"
#include "core/ReadNumber.h"
#include "core/TypedDecimal.h"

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
    field.exact = TypedDecimal(m_text.empty() ? std::string("0") : m_text, NumSeparators{});
    return field;
}

} // namespace quorvex::cli
