// Help and errors as git gives them: group words list their commands, help COMMAND, the
// nearest name for a typo, the last of a repeated option, help wrapped to the terminal,
// control characters escaped, and the system's reason for a file that cannot be read.

#include "CliProcess.h"

#include <gtest/gtest.h>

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
