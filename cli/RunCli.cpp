// The list of commands and the dispatch to the one the arguments choose; help, batch runs and
// completion scripts, which work on the list itself.

#include "RunCli.h"

#include "BatchInput.h"
#include "CliErrors.h"
#include "Command.h"
#include "CompareCommand.h"
#include "Completion.h"
#include "DealCommand.h"
#include "HelpText.h"
#include "LeaseCommand.h"
#include "LeaseContractCommand.h"
#include "LeaseImpliedCommand.h"
#include "LoanAffordCommand.h"
#include "LoanImpliedCommand.h"
#include "LoanPaymentCommand.h"
#include "LoanScheduleCommand.h"
#include "UsageText.h"
#include "UserLocale.h"

#include "quorvex/Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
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

// A batch line longer than this is taken for input that is no batch at all (a device, a
// binary file): the run stops rather than reading it for ever.
constexpr std::size_t kMaxBatchLine = 1 << 20;

// CLI11 2.1 remembers every option a parser has parsed, in order, even once cleared: a batch
// run's parser is made anew after this many lines, so that its memory stays flat (a new one
// costs about as much as a few dozen lines).
constexpr int kParsesPerParser = 4096;

// The format asked for, looked up in the raw arguments: a usage error comes before any
// option is known to be parsed, and a json caller still wants its error object.
OutputFormat FormatInArguments(const std::vector<std::string>& args)
{
    std::string name;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--format" && i + 1 < args.size()) {
            name = args[i + 1];
        } else if (args[i].starts_with("--format=")) {
            name = args[i].substr(9);
        }
    }
    return ParseOutputFormat(name);
}

constexpr char kFooter[] = "Exit status: 0 done, 1 refused or faulted, 2 usage error.\n"
                           "Numbers take \".\" as the decimal and \",\" as the grouping separator, "
                           "whatever the locale.";
constexpr char kMoreHelp[] = "\nRun with --help for more information.";

std::string PathOf(const CLI::App* app)
{
    std::string path;
    for (; app != nullptr && app->get_parent() != nullptr; app = app->get_parent()) {
        path.insert(0, app->get_name() + (path.empty() ? "" : " "));
    }
    return path;
}

std::string AlignedList(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::size_t width = 0;
    for (const auto& [name, description] : rows) {
        width = std::max(width, name.size());
    }
    std::string list;
    for (const auto& [name, description] : rows) {
        list += "  " + name;
        list.append(width - name.size() + 2, ' ');
        list += description + '\n';
    }
    return list;
}

bool TakesValue(const CLI::Option& option)
{
    return option.get_type_size_max() > 0 && option.get_expected_max() > 0;
}

std::vector<CLI::App*> Children(const CLI::App& app)
{
    return const_cast<CLI::App&>(app).get_subcommands([](const CLI::App*) { return true; });
}

class Dispatcher
{
public:
    Dispatcher() : m_commands(BuiltInCommands())
    {
        // Before any command is added: each takes its parent's formatter.
        m_app.formatter(HelpFormatter());
        m_app.name("quorvex-cli");
        m_app.description("Vehicle lease and loan figures worked out by Quorvex's rules");
        m_app.set_version_flag("-v,--version", std::string("quorvex-cli ") + quorvex::kVersion);
        m_app.require_subcommand(1);
        // A repeated option: the last one counts, as in most tools.
        m_app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        for (const auto& command : m_commands) {
            CLI::App* app = parserFor(command->path());
            app->description(command->description());
            command->addOptions(*app);
            m_byParser[app] = command.get();
            if (const auto* deal = dynamic_cast<const DealCommand*>(command.get())) {
                m_dealCommands.at(static_cast<std::size_t>(deal->kind())) = deal;
            }
        }
        addOwnCommands();
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& command : m_commands) {
            rows.emplace_back(PathOf(parserFor(command->path())), command->description());
        }
        for (const CLI::App* own : {m_batch, m_completion, m_help}) {
            rows.emplace_back(own->get_name(), own->get_description());
        }
        // The program's own help lists every command, those under a group word included.
        m_app.footer("Commands:\n" + AlignedList(rows) + '\n' + kFooter);
        for (const auto& [path, app] : m_parsers) {
            // A word that is only a group needs one of its commands.
            if (!m_byParser.contains(app)) {
                app->require_subcommand(1);
            }
            // Help of a word with commands under it lists them.
            std::vector<std::pair<std::string, std::string>> children;
            for (const CLI::App* child : Children(*app)) {
                children.emplace_back(child->get_name(), child->get_description());
            }
            if (!children.empty()) {
                app->footer("Commands:\n" + AlignedList(children) + '\n' + kFooter);
            }
        }
    }

    int run(const std::vector<std::string>& args, Context& context)
    {
        const bool batchLine = context.batchLine > 0;
        const OutputFormat format = batchLine ? OutputFormat::Json : FormatInArguments(args);
        if (const std::optional<std::string> error = wordError(args)) {
            WriteError(context, format, *error + (batchLine ? "" : kMoreHelp));
            return kExitUsage;
        }
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        try {
            m_app.parse(reversed);
        } catch (const CLI::CallForHelp&) {
            return batchLine ? notInBatch(context, "help") : help(context);
        } catch (const CLI::CallForAllHelp&) {
            return batchLine ? notInBatch(context, "help") : help(context);
        } catch (const CLI::CallForVersion& version) {
            return batchLine ? notInBatch(context, "--version")
                             : m_app.exit(version, context.out, context.err);
        } catch (const CLI::ParseError& error) {
            WriteError(context, format, parseErrorText(error) + (batchLine ? "" : kMoreHelp));
            return kExitUsage;
        }
        const CLI::App* chosen = deepestChosen();
        if (chosen == m_help || chosen == m_batch || chosen == m_completion) {
            if (batchLine) {
                return notInBatch(context, chosen->get_name());
            }
            if (chosen == m_help) {
                return helpCommand(context);
            }
            if (chosen == m_batch) {
                return batch(context);
            }
            context.out << CompletionScript(m_app, m_shell);
            return kExitDone;
        }
        const auto found = m_byParser.find(chosen);
        if (found == m_byParser.end()) {
            WriteError(context, format, "no command given");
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
            WriteError(context, format,
                       "The options of " + PathOf(chosen) + " come after its name: " + early +
                           (batchLine ? "" : kMoreHelp));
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

    void addOwnCommands()
    {
        m_batch = m_app.add_subcommand(
            "batch", "Run one request per line of JSON Lines, writing one JSON result per line");
        m_batch->add_option("FILE", m_batchFile, "The requests (- or nothing: standard input)");
        m_completion =
            m_app.add_subcommand("completion", "Write the completion script for a shell");
        m_completion->add_option("SHELL", m_shell, "bash, zsh or fish")
            ->type_name("bash|zsh|fish")
            ->required()
            ->check(OneOf({"bash", "zsh", "fish"}));
        m_help = m_app.add_subcommand("help", "Show the help of quorvex-cli or of a command");
        m_help->add_option("COMMAND", m_helpWords, "The command's words, as in: help loan payment");
        for (CLI::App* own : {m_batch, m_completion, m_help}) {
            own->group("");
        }
    }

    const CLI::App* deepestChosen() const
    {
        const CLI::App* chosen = &m_app;
        while (!chosen->get_subcommands().empty()) {
            chosen = chosen->get_subcommands().front();
        }
        return chosen;
    }

    int help(Context& context)
    {
        context.out << WrapHelp(m_app.help(), TerminalColumns());
        return kExitDone;
    }

    // quorvex-cli help [COMMAND...]: the help that COMMAND --help gives.
    int helpCommand(Context& context)
    {
        std::vector<std::string> words = m_helpWords;
        words.emplace_back("--help");
        return run(words, context);
    }

    static int notInBatch(Context& context, const std::string& what)
    {
        WriteError(context, OutputFormat::Json, "'" + what + "' cannot run in a batch line");
        return kExitUsage;
    }

    // The commands under app, by name.
    static std::vector<std::string> ChildNames(const CLI::App& app)
    {
        std::vector<std::string> names;
        for (const CLI::App* child : Children(app)) {
            names.push_back(child->get_name());
        }
        return names;
    }

    static std::string Suggest(const std::string& word, const std::vector<std::string>& names)
    {
        const std::optional<std::string> nearest = NearestName(word, names);
        return nearest ? "; did you mean '" + *nearest + "'?" : std::string();
    }

    // Command words and option names that the parser would report in its own, less helpful
    // words: an unknown one with the nearest known one, an option without its value.
    std::optional<std::string> wordError(const std::vector<std::string>& args) const
    {
        const CLI::App* current = &m_app;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg == "--") {
                break;
            }
            const std::string path = PathOf(current);
            const std::string where = path.empty() ? "quorvex-cli" : path;
            if (arg.starts_with("--")) {
                const std::string name = arg.substr(0, arg.find('='));
                const CLI::Option* option = current->get_option_no_throw(name);
                if (option == nullptr) {
                    std::vector<std::string> names;
                    for (const CLI::Option* known : current->get_options()) {
                        for (const std::string& longName : known->get_lnames()) {
                            names.push_back("--" + longName);
                        }
                    }
                    const std::string hint = current != &m_app ? RootHint(name) : std::string();
                    return "unknown option '" + EscapeControls(name) + "' for " + where +
                           (hint.empty() ? Suggest(name, names) : hint);
                }
                if (TakesValue(*option) && arg.find('=') == std::string::npos) {
                    if (i + 1 == args.size()) {
                        return name + ": a value is needed";
                    }
                    ++i;
                } else if (TakesValue(*option) && arg.size() == name.size() + 1) {
                    return name + ": a value is needed after '='";
                }
                continue;
            }
            if (arg.size() > 1 && arg.starts_with("-")) {
                if (current->get_option_no_throw(arg) == nullptr) {
                    return "unknown option '" + EscapeControls(arg) + "' for " + where +
                           RootHint(arg);
                }
                continue;
            }
            if (current == m_help || current == m_batch || current == m_completion) {
                break;
            }
            const std::vector<std::string> names = ChildNames(*current);
            if (std::find(names.begin(), names.end(), arg) != names.end()) {
                current = const_cast<CLI::App*>(current)->get_subcommand(arg);
                continue;
            }
            const std::vector<const CLI::Option*> options = current->get_options();
            const bool takesWords =
                std::any_of(options.begin(), options.end(),
                            [](const CLI::Option* option) { return option->get_positional(); });
            if (names.empty() || takesWords) {
                break;
            }
            return "'" + EscapeControls(arg) + "' is not a " +
                   (path.empty() ? "quorvex-cli" : path) + " command" + Suggest(arg, names);
        }
        return std::nullopt;
    }

    // An option of the program's own given after a command's name.
    std::string RootHint(const std::string& arg) const
    {
        const CLI::Option* own = m_app.get_option_no_throw(arg);
        return own != nullptr && own->get_name() != "--help"
                   ? "; it is quorvex-cli's own: quorvex-cli " + arg
                   : std::string();
    }

    std::string parseErrorText(const CLI::ParseError& error) const
    {
        std::string text = ParseErrorText(error, *deepestChosen());
        if (error.get_name() == "RequiredError" &&
            std::string(error.what()).find("subcommand") != std::string::npos) {
            const CLI::App* reached = deepestChosen();
            std::string names;
            for (const std::string& name : ChildNames(*reached)) {
                names += (names.empty() ? "" : ", ") + name;
            }
            const std::string path = PathOf(reached);
            return (path.empty() ? std::string("a command is needed") : path + " needs a command") +
                   ": " + names;
        }
        return text;
    }

    // quorvex-cli batch [FILE|-]: each line run in turn by this same parser and commands.
    int batch(Context& context)
    {
        std::ifstream file;
        const bool standardInput = m_batchFile.empty() || m_batchFile == "-";
        const std::string name = standardInput ? std::string("standard input") : m_batchFile;
        if (!standardInput) {
            file.open(m_batchFile, std::ios::binary);
            if (!file) {
                WriteError(context, OutputFormat::Text,
                           std::string("cannot be read: ") + std::strerror(errno), name);
                return kExitUsage;
            }
        }
        std::istream& in = standardInput ? context.in : file;
        // A batch line never reads standard input itself: that is the batch's own.
        std::istringstream noInput;
        Context lineContext{noInput, context.out, context.err, context.userSeparators};
        std::string line(kMaxBatchLine + 1, '\0');
        bool failed = false;
        // The lines' own commands and parser: the parser is made anew now and then, as it
        // keeps the order of every option it ever parsed.
        auto lines = std::make_unique<Dispatcher>();
        for (int number = 1;; ++number) {
            in.getline(line.data(), static_cast<std::streamsize>(line.size()));
            const auto length = static_cast<std::size_t>(in.gcount());
            if (in.eof() && length == 0) {
                break;
            }
            if (in.fail() && !in.eof()) {
                // Longer than a line can be, or unreadable.
                WriteError(context, OutputFormat::Text,
                           in.bad() ? "cannot be read"
                                    : "line " + std::to_string(number) + " is longer than 1 MiB",
                           name);
                return kExitUsage;
            }
            // The newline read is counted but not kept.
            const std::string_view text(line.data(), length - (in.eof() ? 0 : 1));
            if (text.find_first_not_of(" \t\r") == std::string_view::npos) {
                continue;
            }
            lineContext.batchLine = number;
            failed = lines->runLine(text, lineContext) != kExitDone || failed;
            if (lines->m_parses >= kParsesPerParser) {
                lines = std::make_unique<Dispatcher>();
            }
            // Output that can no longer be written ends the run: the results would be lost.
            if (in.eof() || !context.out) {
                break;
            }
        }
        return failed ? kExitRefused : kExitDone;
    }

    // A deal's line is read straight into its request, with nothing of the option parser;
    // other commands' lines are run by the parser as their arguments.
    int runLine(std::string_view text, Context& lineContext)
    {
        const DealRequestReading deal = ReadDealRequestJson(text);
        if (deal.error.empty()) {
            return runDeal(deal.request, lineContext);
        }
        const BatchRequest request = ReadBatchRequest(text);
        int code = kExitUsage;
        if (!request.error.empty()) {
            WriteError(lineContext, OutputFormat::Json, request.error);
        } else if (DealKindOfCommand(JoinedWords(request.words))) {
            // A deal's key with a value of the wrong kind.
            WriteError(lineContext, OutputFormat::Json, deal.error);
        } else if (const std::string& word = request.words.front();
                   word == "batch" || word == "help" || word == "completion") {
            code = notInBatch(lineContext, word);
        } else if (const std::optional<int> done = runDirectly(request, lineContext)) {
            code = *done;
        } else {
            std::vector<std::string> args = BatchArguments(request);
            args.emplace_back("--format=json");
            ++m_parses;
            code = run(args, lineContext);
        }
        return code;
    }

    int runDeal(const DealRequest& request, Context& context)
    {
        const DealCommand& command = *m_dealCommands.at(static_cast<std::size_t>(request.kind));
        if (!request.unknownKeys.empty()) {
            WriteError(context, OutputFormat::Json,
                       UnknownKeyError(request.unknownKeys.front(), request.kind));
            return kExitUsage;
        }
        return command.executeRequest(context, request);
    }

    // The error of a batch line's key that its deal does not hold, as the parser would give
    // it for the option.
    static std::string UnknownKeyError(const std::string& key, DealKind kind)
    {
        if (key == "format") {
            return "'format' cannot be given: a batch run writes JSON";
        }
        if (key.empty() || key.starts_with("-") || key.find('=') != std::string::npos) {
            return "'" + EscapeControls(key) +
                   "' is not an option's name (give it without its dashes)";
        }
        std::vector<std::string> names;
        for (const DealKey& row : DealKeys()) {
            if (Takes(row, kind)) {
                names.push_back("--" + std::string(row.name));
            }
        }
        const std::string name = "--" + key;
        return "unknown option '" + EscapeControls(name) + "' for " +
               std::string(quorvex::DealCommand(kind)) + Suggest(name, names);
    }

    static std::string JoinedWords(const std::vector<std::string>& words)
    {
        std::string joined;
        for (const std::string& word : words) {
            joined += (joined.empty() ? "" : " ") + word;
        }
        return joined;
    }

    // A batch line's options handed to its command's parser as results, without the parse
    // of arguments: most of a line's cost otherwise. Anything out of the ordinary (an unknown
    // name, a flag, an option that needs another) gives nothing, and the line is parsed as
    // arguments, with the parser's checks and messages.
    std::optional<int> runDirectly(const BatchRequest& request, Context& context)
    {
        const auto parser = m_parsers.find(request.words);
        if (parser == m_parsers.end()) {
            return std::nullopt;
        }
        CLI::App* app = parser->second;
        const auto command = m_byParser.find(app);
        if (command == m_byParser.end()) {
            return std::nullopt;
        }
        std::map<std::string, CLI::Option*, std::less<>>& byName = m_optionsByName[app];
        if (byName.empty()) {
            for (CLI::Option* option : app->get_options()) {
                for (const std::string& name : option->get_lnames()) {
                    byName.emplace(name, option);
                }
            }
        }
        app->clear();
        std::vector<CLI::Option*> given;
        for (const BatchOption& option : request.options) {
            const auto found = byName.find(option.name);
            if (found == byName.end() || !option.value || !TakesValue(*found->second) ||
                !found->second->get_needs().empty()) {
                return std::nullopt;
            }
            found->second->add_result(*option.value);
            given.push_back(found->second);
        }
        const auto format = byName.find("format");
        if (format == byName.end()) {
            return std::nullopt;
        }
        format->second->add_result("json");
        given.push_back(format->second);
        try {
            for (CLI::Option* option : given) {
                option->run_callback();
            }
        } catch (const CLI::Error&) {
            return std::nullopt;
        }
        return command->second->execute(context);
    }

    CLI::App m_app;
    std::map<const CLI::App*, std::map<std::string, CLI::Option*, std::less<>>> m_optionsByName;
    std::vector<std::unique_ptr<Command>> m_commands;
    // The deal commands by DealKind, for batch lines read straight into a request.
    std::array<const DealCommand*, 3> m_dealCommands{};
    std::map<std::vector<std::string>, CLI::App*> m_parsers;
    std::map<const CLI::App*, Command*> m_byParser;
    CLI::App* m_batch = nullptr;
    CLI::App* m_completion = nullptr;
    CLI::App* m_help = nullptr;
    std::string m_batchFile;
    // Lines run through the option parser.
    int m_parses = 0;
    std::string m_shell;
    std::vector<std::string> m_helpWords;
};

} // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err)
{
    int code = kExitRefused;
    errno = 0;
    try {
        Dispatcher dispatcher;
        Context context{in, out, err, UserLocaleSeparators()};
        code = dispatcher.run(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                              context);
    } catch (const std::exception& error) {
        // Out of memory, or an output stream that failed: nothing was computed.
        err << "error: " << error.what() << '\n';
        return kExitRefused;
    }
    // Output cut short (a full disk, a closed standard output) must not pass for done.
    if (!out.flush()) {
        const int reason = errno;
        err << "error: the output could not be written"
            << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
        return kExitRefused;
    }
    return code;
}

} // namespace quorvex::cli
