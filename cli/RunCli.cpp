// The list of commands and the dispatch to the one the arguments choose.

#include "RunCli.h"

#include "CliErrors.h"
#include "Command.h"
#include "CompareCommand.h"
#include "LeaseCommand.h"
#include "LeaseContractCommand.h"
#include "LeaseImpliedCommand.h"
#include "LoanAffordCommand.h"
#include "LoanImpliedCommand.h"
#include "LoanPaymentCommand.h"
#include "LoanScheduleCommand.h"
#include "LocaleSeparators.h"

#include "quorvex/Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quorvex::cli {

namespace {

std::vector<std::unique_ptr<Command>> BuiltInCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<LeaseCommand>());
    commands.push_back(std::make_unique<LeaseImpliedCommand>());
    commands.push_back(std::make_unique<LeaseContractCommand>());
    commands.push_back(std::make_unique<LoanPaymentCommand>());
    commands.push_back(std::make_unique<LoanAffordCommand>());
    commands.push_back(std::make_unique<LoanScheduleCommand>());
    commands.push_back(std::make_unique<LoanImpliedCommand>());
    commands.push_back(std::make_unique<CompareCommand>());
    return commands;
}

// Words that only group commands.
const char* GroupDescription(const std::string& word)
{
    return word == "loan"
               ? "Loan calculators: the monthly payment, the affordable price, the schedule, "
                 "the rate a quoted payment implies"
               : "";
}

// The format asked for, looked up in the raw arguments: a usage error comes before any
// option is known to be parsed, and a json caller still wants its error object.
OutputFormat FormatInArguments(int argc, const char* const* argv)
{
    std::string name;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--format" && i + 1 < argc) {
            name = argv[i + 1];
        } else if (arg.starts_with("--format=")) {
            name = arg.substr(9);
        }
    }
    return ParseOutputFormat(name);
}

constexpr char kFooter[] = "Exit status: 0 done, 1 refused or faulted, 2 usage error.\n"
                           "Numbers take \".\" as the decimal and \",\" as the grouping separator.";

std::string CommandList(const std::vector<std::unique_ptr<Command>>& commands)
{
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t width = 0;
    for (const auto& command : commands) {
        std::string path;
        for (const std::string& word : command->path()) {
            path += (path.empty() ? "" : " ") + word;
        }
        width = std::max(width, path.size());
        rows.emplace_back(path, command->description());
    }
    std::string list = "Commands:\n";
    for (const auto& [path, description] : rows) {
        list += "  ";
        list += path;
        list.append(width - path.size() + 2, ' ');
        list += description;
        list += '\n';
    }
    return list;
}

class Dispatcher
{
public:
    Dispatcher() : m_commands(BuiltInCommands())
    {
        m_app.name("quorvex-cli");
        m_app.description("Vehicle lease and loan figures worked out by Quorvex's rules");
        m_app.set_version_flag("--version", std::string("quorvex-cli ") + quorvex::kVersion);
        m_app.require_subcommand(1);
        m_app.footer(kFooter);
        for (const auto& command : m_commands) {
            CLI::App* app = parserFor(command->path());
            app->description(command->description());
            command->addOptions(*app);
            m_byParser[app] = command.get();
        }
        // The program's own help lists every command, those under a group word included.
        m_app.footer(CommandList(m_commands) + '\n' + kFooter);
        // A word that is only a group needs one of its commands.
        for (const auto& [path, app] : m_parsers) {
            if (!m_byParser.contains(app)) {
                app->require_subcommand(1);
            }
        }
    }

    int run(int argc, const char* const* argv, std::istream& in, std::ostream& out,
            std::ostream& err)
    {
        Context context{in, out, err, UserLocaleSeparators()};
        try {
            m_app.parse(argc, argv);
        } catch (const CLI::CallForHelp& help) {
            return m_app.exit(help, out, err);
        } catch (const CLI::CallForAllHelp& help) {
            return m_app.exit(help, out, err);
        } catch (const CLI::CallForVersion& version) {
            return m_app.exit(version, out, err);
        } catch (const CLI::ParseError& error) {
            WriteError(context, FormatInArguments(argc, argv),
                       std::string(error.what()) + "\nRun with --help for more information.");
            return kExitUsage;
        }
        const CLI::App* chosen = &m_app;
        while (!chosen->get_subcommands().empty()) {
            chosen = chosen->get_subcommands().front();
        }
        const auto found = m_byParser.find(chosen);
        if (found == m_byParser.end()) {
            WriteError(context, OutputFormat::Text, "no command given");
            return kExitUsage;
        }
        // Options before the last word ("lease --msrp 1 implied") were read by the command
        // named so far, not by the one that runs: it would run without them.
        std::string early;
        for (const CLI::App* app = chosen->get_parent(); app != nullptr; app = app->get_parent()) {
            for (const CLI::Option* option : app->get_options()) {
                if (option->count() > 0) {
                    early += (early.empty() ? "" : " ") + option->get_name();
                }
            }
        }
        if (!early.empty()) {
            WriteError(context, FormatInArguments(argc, argv),
                       "The options of " + chosen->get_parent()->get_name() + " " +
                           chosen->get_name() + " come after its name: " + early +
                           "\nRun with --help for more information.");
            return kExitUsage;
        }
        return found->second->execute(context);
    }

private:
    CLI::App* parserFor(const std::vector<std::string>& path)
    {
        CLI::App* parent = &m_app;
        std::vector<std::string> prefix;
        for (const std::string& word : path) {
            prefix.push_back(word);
            CLI::App*& app = m_parsers[prefix];
            if (app == nullptr) {
                app = parent->add_subcommand(word, GroupDescription(word));
                if (parent == &m_app) {
                    // The program's help lists them in its own list of commands, once.
                    app->group("");
                }
            }
            parent = app;
        }
        return parent;
    }

    CLI::App m_app;
    std::vector<std::unique_ptr<Command>> m_commands;
    std::map<std::vector<std::string>, CLI::App*> m_parsers;
    std::map<const CLI::App*, Command*> m_byParser;
};

} // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err)
{
    int code = kExitRefused;
    try {
        Dispatcher dispatcher;
        code = dispatcher.run(argc, argv, in, out, err);
    } catch (const std::exception& error) {
        // Out of memory, or an output stream that failed: nothing was computed.
        err << "error: " << error.what() << '\n';
        return kExitRefused;
    }
    // Output cut short (a full disk, a closed standard output) must not pass for done.
    if (!out.flush()) {
        err << "error: the output could not be written\n";
        return kExitRefused;
    }
    return code;
}

} // namespace quorvex::cli
