// Help and errors as git gives them: group words list their commands, help COMMAND, the
// nearest name for a typo, the last of a repeated option, help wrapped to the terminal,
// control characters escaped, and the system's reason for a file that cannot be read.

#include "CliProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using quorvex::test::CliLocale;
using quorvex::test::CliResult;
using quorvex::test::RunCliProcess;
using quorvex::test::Words;

namespace {

TEST(GroupHelp, ListsTheCommandsUnderIt)
{
    const struct
    {
        std::vector<std::string> args;
        std::vector<std::string> listed;
    } cases[] = {
        {{"lease", "--help"}, {"implied", "contract"}},
        {{"loan", "--help"}, {"payment", "afford", "schedule"}},
        {{"help", "lease"}, {"implied", "contract"}},
        {{"help"}, {"lease implied", "loan schedule", "batch", "completion", "help"}},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCliProcess(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args.front();
        EXPECT_EQ(run.err, "");
        const std::size_t commands = run.out.find("Commands:\n");
        ASSERT_NE(commands, std::string::npos) << run.out;
        for (const std::string& name : c.listed) {
            EXPECT_NE(run.out.find("\n  " + name + "  ", commands), std::string::npos)
                << name << "\n"
                << run.out;
        }
    }
}

// help COMMAND... gives what COMMAND --help gives.
TEST(HelpCommand, SameAsTheCommandsHelp)
{
    for (const char* const command : {"lease", "lease implied", "loan payment", "batch"}) {
        const CliResult help = RunCliProcess(Words(std::string("help ") + command));
        const CliResult option = RunCliProcess(Words(std::string(command) + " --help"));
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_EQ(help.out, option.out) << command;
        EXPECT_NE(help.out.find(std::string("Usage: quorvex-cli ") + command), std::string::npos)
            << help.out;
    }
}

// A typo gets the nearest name; a word far from every name gets none.
TEST(DidYouMean, CommandsAndOptions)
{
    const struct
    {
        std::string args;
        std::string error;
    } cases[] = {
        {"leas", "'leas' is not a quorvex-cli command; did you mean 'lease'?"},
        {"laon payment", "'laon' is not a quorvex-cli command; did you mean 'loan'?"},
        {"loan paymnt", "'paymnt' is not a loan command; did you mean 'payment'?"},
        {"lease implid", "'implid' is not a lease command; did you mean 'implied'?"},
        {"help leas", "'leas' is not a quorvex-cli command; did you mean 'lease'?"},
        {"lease --cap-cst 27000",
         "unknown option '--cap-cst' for lease; did you mean '--cap-cost'?"},
        {"loan payment --rat 6", "unknown option '--rat' for loan payment; did you mean '--rate'?"},
        {"lease --dealer-fee 300", "unknown option '--dealer-fee' for lease"},
        {"xyzzy", "'xyzzy' is not a quorvex-cli command"},
        {"loan afford --monthly", "--monthly: a value is needed"},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCliProcess(Words(c.args));
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "error: " + c.error + "\nRun with --help for more information.\n")
            << c.args;
    }
}

// Every usage error in the program's own words, naming the option or command and what is
// wrong; none in the parser library's ("The following argument was not expected", "FILE is
// required", "xml not in {text,json,csv}", "1 required N missing").
TEST(UsageErrors, InOurWords)
{
    const struct
    {
        std::string args;
        std::string error;
        // The deal reader's refusals are of what was given, not of how: no pointer to help.
        bool moreHelp = true;
    } cases[] = {
        {"lease -v", "unknown option '-v' for lease; it is quorvex-cli's own: quorvex-cli -v"},
        {"lease --version",
         "unknown option '--version' for lease; it is quorvex-cli's own: quorvex-cli --version"},
        {"-x", "unknown option '-x' for quorvex-cli"},
        {"lease -x 3", "unknown option '-x' for lease"},
        {"loan payment extra", "loan payment takes options only, not 'extra'"},
        {"lease contract a.json b.json", "lease contract takes one FILE: 'b.json' is one too many"},
        {"batch a b c", "batch takes one FILE: 'b', 'c' are more than it takes"},
        {"completion bash zsh", "completion takes one SHELL: 'zsh' is one too many"},
        {"lease -- --msrp", "lease takes options only, not '--msrp'"},
        {"batch -- a b", "batch takes one FILE: 'b' is one too many"},
        {"lease contract",
         "lease contract needs FILE: the contract's lines as a JSON object (- for standard "
         "input)"},
        {"completion", "completion needs SHELL: bash, zsh or fish"},
        {"completion tcsh", "SHELL: 'tcsh' is not one of bash, zsh, fish"},
        {"lease --format xml", "--format: 'xml' is not one of text, json, csv"},
        {"lease --tax-rate 6 --tax-method weekly",
         "--tax-method: 'weekly' is none of monthly, upfront and capitalized", false},
        {"lease --format=", "--format: a value is needed after '='"},
        {"lease --msrp=", "--msrp: a value is needed after '='"},
        {"lease --deposits 3",
         "--deposit-reduction: Enter the money factor reduction per deposit that the lender "
         "states.",
         false},
        {"loan schedule --price 1 --years 1 --rate 1 --at-month 3",
         "--at-month needs --lump as well"},
        {"lease --msrp 1 --trade-in 1 --trade-in-value 2",
         "--trade-in: Give the trade-in as a credit, or as its value and what is owed on it, not "
         "both.",
         false},
        {"loan implied --price 1 --payment 1 --months 3 --years 3",
         "--years and --months cannot both be given: they are two ways of giving the same "
         "figure"},
    };
    for (const auto& c : cases) {
        const CliResult run = RunCliProcess(Words(c.args));
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_EQ(run.err, "error: " + c.error +
                               (c.moreHelp ? "\nRun with --help for more information.\n" : "\n"))
            << c.args;
    }
}

// -v is --version, as both windows take it.
TEST(VersionFlag, ShortAndLong)
{
    const CliResult shortFlag = RunCliProcess({"-v"});
    const CliResult longFlag = RunCliProcess({"--version"});
    EXPECT_EQ(shortFlag.exitCode, 0);
    EXPECT_EQ(shortFlag.out, longFlag.out);
    EXPECT_EQ(shortFlag.out.rfind("quorvex-cli ", 0), 0u) << shortFlag.out;
    EXPECT_EQ(shortFlag.err, "");
}

// The column of names holds each option's names and value only; what an option needs or
// excludes is said in its description.
TEST(HelpColumns, NamesAndValueOnly)
{
    for (const std::string command :
         {"lease", "lease implied", "lease contract", "loan payment", "loan afford",
          "loan schedule", "loan implied", "compare", "batch", "completion"}) {
        const CliResult run = RunCliProcess(Words(command + " --help"), CliLocale(), "/dev/null",
                                            {}, {{"COLUMNS", "200"}});
        ASSERT_EQ(run.exitCode, 0) << command;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("  -") && !line.starts_with("  FILE") &&
                !line.starts_with("  SHELL")) {
                continue;
            }
            const std::string names = line.substr(2, line.find("  ", 2) - 2);
            std::istringstream words(names);
            std::vector<std::string> parts;
            for (std::string word; words >> word;) {
                parts.push_back(word);
            }
            EXPECT_LE(parts.size(), 2u) << command << ": " << line;
            for (const char* const stray : {"Needs:", "Excludes:", "REQUIRED", "TEXT"}) {
                EXPECT_EQ(names.find(stray), std::string::npos) << command << ": " << line;
            }
        }
    }
    const CliResult lease =
        RunCliProcess({"lease", "--help"}, CliLocale(), "/dev/null", {}, {{"COLUMNS", "200"}});
    // A deal option's help is the vocabulary's meaning of its key.
    EXPECT_NE(lease.out.find("  --trade-in N                A trade-in's credit with nothing owed "
                             "on it\n"),
              std::string::npos)
        << lease.out;
}

// A repeated option: the last one counts, for numbers and choices alike.
TEST(RepeatedOption, TheLastWins)
{
    const CliResult twice = RunCliProcess(
        Words("loan payment --price 1 --price 25000 --down 5000 --years 5 --rate 6.5 --format "
              "text --format csv"));
    const CliResult once = RunCliProcess(
        Words("loan payment --price 25000 --down 5000 --years 5 --rate 6.5 --format csv"));
    EXPECT_EQ(twice.exitCode, 0) << twice.err;
    EXPECT_EQ(twice.out, once.out);
    EXPECT_EQ(twice.err, "");
}

// Help lines fit $COLUMNS, broken lines going on under the descriptions; 80 without it.
TEST(HelpWidth, WrappedToColumns)
{
    for (const auto& [columns, width] :
         {std::pair<std::string, std::size_t>{"50", 50}, {"120", 120}, {"", 80}, {"junk", 80}}) {
        const CliResult run = RunCliProcess({"lease", "--help"}, CliLocale(), "/dev/null", {},
                                            {{"COLUMNS", columns}});
        ASSERT_EQ(run.exitCode, 0);
        std::istringstream lines(run.out);
        std::size_t widest = 0;
        for (std::string line; std::getline(lines, line);) {
            widest = std::max(widest, line.size());
        }
        EXPECT_LE(widest, width) << columns << "\n" << run.out;
        // No word of a description is lost in the wrapping.
        std::string words;
        std::istringstream text(run.out);
        for (std::string word; text >> word;) {
            words += word + ' ';
        }
        EXPECT_NE(words.find("lease's end (estimated from the term when left out)"),
                  std::string::npos)
            << run.out;
    }
    const CliResult narrow =
        RunCliProcess({"lease", "--help"}, CliLocale(), "/dev/null", {}, {{"COLUMNS", "50"}});
    EXPECT_NE(narrow.out.find("  --msrp N                    Manufacturer's\n"
                              "                              suggested retail\n"
                              "                              price\n"),
              std::string::npos)
        << narrow.out;
}

// Without $COLUMNS (bash sets it but does not export it), help fits the terminal it is
// written to: a 60-column one, run through script(1) on a pseudo-terminal.
TEST(HelpWidth, WrappedToTheTerminal)
{
    quorvex::test::TempFile out;
    // Through the emulator that runs it, on a cross build.
    const std::string launcher = QUORVEX_CLI_LAUNCHER;
    const std::string command = "env -u COLUMNS script -qec 'stty cols 60 rows 40; " +
                                (launcher.empty() ? "" : launcher + " ") +
                                std::string(QUORVEX_CLI) + " lease --help' /dev/null > " +
                                out.path();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::istringstream lines(quorvex::test::ReadWhole(out.path()));
    std::size_t widest = 0;
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        widest = std::max(widest, line.size());
    }
    EXPECT_GT(count, 20u);
    EXPECT_LE(widest, 60u);
    EXPECT_GT(widest, 50u);
}

// A terminal is never sent the control characters of an argument or a file.
TEST(ControlCharacters, EscapedInMessages)
{
    const CliResult argument = RunCliProcess({"lease", "--msrp", "1\x1b[31m"});
    EXPECT_EQ(argument.exitCode, 2);
    EXPECT_EQ(argument.err.find('\x1b'), std::string::npos) << argument.err;
    EXPECT_NE(argument.err.find("\\x1b[31m"), std::string::npos) << argument.err;

    const CliResult command = RunCliProcess({"le\x07se"});
    EXPECT_EQ(command.err,
              "error: 'le\\x07se' is not a quorvex-cli command; did you mean 'lease'?\n"
              "Run with --help for more information.\n");

    quorvex::test::TempFile file;
    const std::string contract = "{\"gross\\u001b]0;owned\\u0007CapCost\": 1}";
    ASSERT_EQ(write(file.fd(), contract.data(), contract.size()),
              static_cast<ssize_t>(contract.size()));
    const CliResult key = RunCliProcess({"lease", "contract", file.path()});
    EXPECT_EQ(key.exitCode, 2);
    EXPECT_EQ(key.err,
              "error: " + file.path() + ": line 1: unknown key 'gross\\x1b]0;owned\\x07CapCost'\n");
}

// A NUL byte would end the parse, and what follows it pass unread.
TEST(ContractFile, NulByteIsAnError)
{
    quorvex::test::TempFile file;
    const std::string text("{\n\"grossCapCost\": 1}\0 anything", 30);
    ASSERT_EQ(write(file.fd(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
    const CliResult run = RunCliProcess({"lease", "contract", file.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "error: " + file.path() + ": line 2: a NUL byte is no part of a contract\n");
}

TEST(UnreadableFile, TheSystemsReason)
{
    const CliResult run = RunCliProcess({"batch", "/nonexistent/requests.jsonl"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "error: /nonexistent/requests.jsonl: cannot be read: No such file or directory\n");
}

} // namespace
