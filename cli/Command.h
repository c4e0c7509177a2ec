#pragma once
// The base of every quorvex-cli command: the words that select it, a one-line description,
// its options, and a run that turns them into a report or an error, and an exit code.

#include "OutputFormat.h"

#include "core/NumText.h"
#include "core/Plausibility.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace quorvex::cli {

// Exit codes.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1; // refused or faulted: the window would show an error box
inline constexpr int kExitUsage = 2;   // unknown option, missing value, unreadable number

// What a command runs with.
struct Context
{
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // The user's separators, for text output.
    NumSeparators userSeparators;
    // The line of a batch run's input that is running (0: not a batch run): messages name it,
    // and an error object carries it with its exit code.
    int batchLine = 0;
};

class Command
{
public:
    Command(std::vector<std::string> path, std::string description);
    virtual ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // The words that select the command: {"lease"}, {"loan", "payment"}.
    const std::vector<std::string>& path() const { return m_path; }
    const std::string& description() const { return m_description; }

    // Declares the command's options, --format included, on its own parser.
    void addOptions(CLI::App& app);

    // Runs the command once its options are parsed, writes its output and returns the exit
    // code.
    int execute(Context& context);

    // Writes the report that make gives, or the error it throws, in format; gives the exit
    // code. A batch line's result names its line, as its error does.
    static int Deliver(Context& context, OutputFormat format, const std::function<Report()>& make);

    // Shows a notice that lets the calculation go on.
    static void warn(Context& context, const std::string& message);

    // The parser of the command's options, once addOptions has run.
    const CLI::App* parser() const { return m_app; }

protected:
    virtual void addCommandOptions(CLI::App& app) = 0;
    // Computes the report. Refusals throw Refused, unreadable numbers UsageError, and the
    // floating-point faults their EMathError; notices go through warn as they arise.
    virtual Report compute(Context& context) = 0;

    // Warnings about the numbers given as such: misreadings a locale invites and inputs that
    // are most likely slips. Numbers that cannot be read are left to the command's reading.
    virtual std::vector<ReportWarning> inputWarnings(const Context& context) const;

private:
    std::vector<std::string> m_path;
    std::string m_description;
    CLI::App* m_app = nullptr;
    CLI::Option* m_format = nullptr;
    // The options that give a deal input, found once rather than on every run.
    std::vector<std::pair<const CLI::Option*, DealInput>> m_inputOptions;
    bool m_takesMoneyFactor = false;
};

} // namespace quorvex::cli
