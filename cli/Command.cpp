#include "Command.h"

#include "CliErrors.h"
#include "NumberArgs.h"
#include "OptionInputs.h"
#include "UsageText.h"

#include "core/Errors.h"
#include "core/FloatFaults.h"
#include "core/LineBreaks.h"
#include "core/NumberSpelling.h"
#include "core/Plausibility.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <utility>

namespace quorvex::cli {

Command::Command(std::vector<std::string> path, std::string description)
    : m_path(std::move(path)), m_description(std::move(description))
{}

Command::~Command() = default;

void Command::addOptions(CLI::App& app)
{
    m_app = &app;
    addCommandOptions(app);
    m_format = app.add_option("--format", "Output format")
                   ->type_name("text|json|csv")
                   ->check(OneOf({"text", "json", "csv"}))
                   ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    for (const CLI::Option* option : app.get_options()) {
        if (const std::optional<DealInput> input = InputOfOption(option->get_name(), m_path)) {
            m_inputOptions.emplace_back(option, *input);
            m_takesMoneyFactor = m_takesMoneyFactor || input == DealInput::MoneyFactor;
        }
    }
}

void Command::warn(Context& context, const std::string& message)
{
    context.err << "warning: " << MessagePrefix(context)
                << EscapeControls(LoneCrsAsNewlines(message)) << '\n';
}

std::vector<ReportWarning> Command::inputWarnings(const Context& context) const
{
    std::vector<ReportWarning> warnings;
    DealInputs inputs;
    inputs.moneyFactorAccepted = m_takesMoneyFactor;
    for (const auto& [option, input] : m_inputOptions) {
        if (option->results().empty()) {
            continue;
        }
        const std::string text(GivenText(*option));
        double value = 0;
        if (text.empty() || CommaMisspelling(text) || !ParseNumTextQuietly(text, value)) {
            continue;
        }
        if (context.userSeparators.decimal == U',' && AmbiguousUnderDecimalComma(text)) {
            warnings.push_back({"decimal-comma-locale",
                                option->get_name() + " " + text + " is read as " +
                                    FormatGeneral(value, NumSeparators{}) +
                                    ": '.' is the decimal point and ',' groups digits, whatever "
                                    "the locale"});
        }
        *InputField(inputs, input) = value;
    }
    for (const PlausibilityWarning& warning : CheckPlausibility(inputs)) {
        warnings.push_back(
            {PlausibilityId(warning.rule), PlausibilityText(warning, OptionOfInput, [](double v) {
                 return FormatGeneral(v, NumSeparators{});
             })});
    }
    return warnings;
}

int Command::execute(Context& context)
{
    const OutputFormat format = ParseOutputFormat(std::string(GivenText(*m_format)));
    return Deliver(context, format, [&] {
        const std::vector<ReportWarning> warnings = inputWarnings(context);
        for (const ReportWarning& warning : warnings) {
            warn(context, warning.text);
        }
        Report report = compute(context);
        report.warnings.insert(report.warnings.begin(), warnings.begin(), warnings.end());
        return report;
    });
}

int Command::Deliver(Context& context, OutputFormat format, const std::function<Report()>& make)
{
    try {
        Report report = make();
        report.line = context.batchLine;
        WriteReport(context.out, format, report, context.userSeparators);
        return report.exitCode;
    } catch (const UsageError& error) {
        WriteError(context, format, error.what(), error.where(), kExitUsage);
        return kExitUsage;
    } catch (const Refused& refused) {
        WriteError(context, format, refused.what(), {}, kExitRefused);
        return kExitRefused;
    } catch (const EMathError& fault) {
        // As the window's general report of errors shows it.
        WriteError(context, format, ErrorReportText(fault.what()), {}, kExitRefused);
        return kExitRefused;
    }
}

} // namespace quorvex::cli
