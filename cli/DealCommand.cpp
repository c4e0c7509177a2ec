#include "DealCommand.h"

#include "CliErrors.h"
#include "NumberArgs.h"

#include "core/DealRefused.h"
#include "core/LeaseImplied.h"
#include "core/LoanImplied.h"
#include "core/LoanSchedule.h"
#include "core/NumberSpelling.h"

#include <algorithm>

namespace quorvex::cli {

namespace {

std::vector<std::string> Words(std::string_view command)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at <= command.size();) {
        const std::size_t blank = std::min(command.find(' ', at), command.size());
        words.emplace_back(command.substr(at, blank - at));
        at = blank + 1;
    }
    return words;
}

// The core's refusal or fault of a deal as given, rethrown as the command's, in the user's
// separators where it has numbers.
[[noreturn]] void Rethrow(const std::exception_ptr& fault, const Context& context)
{
    try {
        std::rethrow_exception(fault);
    } catch (const EDealRefused& refused) {
        throw Refused(refused.what());
    } catch (const EScheduleRefused& refused) {
        throw Refused(refused.what());
    } catch (const EPaymentBelowDepreciation& refused) {
        throw Refused(refused.Text(context.userSeparators));
    } catch (const EPaymentBelowPrincipal& refused) {
        throw Refused(refused.Text(context.userSeparators));
    }
}

} // namespace

std::vector<ReportWarning> ReadingWarnings(const DealRequest& request, const DealReading& reading)
{
    std::vector<ReportWarning> warnings;
    const NumSeparators plain;
    for (const std::string_view key : reading.decimalCommaKeys) {
        warnings.push_back({"decimal-comma-locale",
                            OptionName(key) + " " + *request.text(key) + " is read as " +
                                FormatGeneral(reading.number(key), plain) +
                                ": '.' is the decimal point and ',' groups digits, whatever "
                                "the locale"});
    }
    const auto name = [&](DealInput input) {
        for (const DealKey& key : DealKeys()) {
            if (key.input == input && Takes(key, reading.kind)) {
                return OptionName(key.name);
            }
        }
        return std::string();
    };
    for (const PlausibilityWarning& warning : reading.warnings) {
        warnings.push_back(
            {PlausibilityId(warning.rule), PlausibilityText(warning, name, [&](double value) {
                 return FormatGeneral(value, plain);
             })});
    }
    return warnings;
}

DealCommand::DealCommand(DealKind kind, std::string description)
    : Command(Words(quorvex::DealCommand(kind)), std::move(description)), m_options(kind)
{}

void DealCommand::addCommandOptions(CLI::App& app)
{
    m_options.addTo(app);
}

Report DealCommand::compute(Context& context)
{
    return reportOf(context, m_options.request());
}

int DealCommand::executeRequest(Context& context, const DealRequest& request) const
{
    return Deliver(context, OutputFormat::Json, [&] { return reportOf(context, request); });
}

Report DealCommand::reportOf(Context& context, const DealRequest& request) const
{
    const ReadingRules rules{NumSeparators{}, context.userSeparators.decimal == U','};
    const DealReading reading = ReadDeal(request, rules);
    if (!reading.read()) {
        // The first, as the window marks the first field it cannot read.
        const FieldRefusal& refusal = reading.refusals.front();
        throw UsageError(refusal.message, OptionName(refusal.key));
    }
    std::vector<ReportWarning> warnings = ReadingWarnings(request, reading);
    for (const ReportWarning& warning : warnings) {
        warn(context, warning.text);
    }
    const DealResult result = CalcDeal(reading, WholeDealFigures::WhenGiven);
    for (const LeaseNotice notice : result.notices) {
        warn(context, NoticeText(notice));
    }
    if (result.fault) {
        Rethrow(result.fault, context);
    }
    if (result.leaseRefusal) {
        throw Refused(NoticeText(*result.leaseRefusal));
    }
    if (result.loanRefusal) {
        throw Refused(NoticeText(*result.loanRefusal));
    }
    if (result.paymentMissing) {
        throw Refused(kQuotedPaymentMissing);
    }
    Report report = view(reading, result, context);
    report.notices = result.notices;
    // The view's own warnings are of figures, after those of the inputs.
    for (ReportWarning& warning : report.warnings) {
        warn(context, warning.text);
        warnings.push_back(std::move(warning));
    }
    report.warnings = std::move(warnings);
    return report;
}

} // namespace quorvex::cli
