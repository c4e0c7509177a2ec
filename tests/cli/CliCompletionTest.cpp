// The completion scripts the build writes are the tool's own output, load in bash and offer
// the commands and options; zsh and fish parse theirs when they are installed.

#include "CliProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using quorvex::test::CliResult;
using quorvex::test::ReadWhole;
using quorvex::test::RunCliProcess;

namespace {

const std::string kDir = QUORVEX_CLI_COMPLETIONS;

struct Shell
{
    const char* name;
    const char* file;
};

constexpr Shell kShells[] = {
    {"bash", "quorvex-cli"}, {"zsh", "_quorvex-cli"}, {"fish", "quorvex-cli.fish"}};

TEST(Completion, BuiltScriptsAreTheToolsOutput)
{
    for (const Shell& shell : kShells) {
        const CliResult run = RunCliProcess({"completion", shell.name});
        EXPECT_EQ(run.exitCode, 0) << shell.name;
        EXPECT_EQ(run.out, ReadWhole(kDir + "/" + shell.file)) << shell.name;
    }
    EXPECT_EQ(RunCliProcess({"completion", "tcsh"}).exitCode, 2);
}

// Runs a shell command, its output in a file.
std::string ShellOutput(const std::string& command, int& status)
{
    quorvex::test::TempFile out;
    status = std::system((command + " >" + out.path() + " 2>&1").c_str());
    return ReadWhole(out.path());
}

TEST(Completion, LoadsInBash)
{
    const std::string script = kDir + "/quorvex-cli";
    const std::string complete =
        "bash --norc --noprofile -c 'source \"" + script +
        "\" && complete -p quorvex-cli && t() { COMP_WORDS=(\"$@\"); "
        "COMP_CWORD=$(($# - 1)); _quorvex_cli; echo \"${COMPREPLY[*]}\"; }; "
        "t quorvex-cli lo; t quorvex-cli loan pa; t quorvex-cli lease --cap-c; "
        "t quorvex-cli lease --format j; t quorvex-cli loan schedule --msrp 1 --ye; "
        "t quorvex-cli completion z'";
    int status = 0;
    const std::string out = ShellOutput(complete, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "complete -F _quorvex_cli quorvex-cli\n"
                   "loan\n"
                   "payment\n"
                   "--cap-cost\n"
                   "json\n"
                   "--years\n"
                   "zsh\n");
}

TEST(Completion, ParsesInZshAndFish)
{
    bool tested = false;
    for (auto [shell, check] :
         {std::pair<std::string, std::string>{"zsh", "zsh -n "}, {"fish", "fish --no-execute "}}) {
        int status = 0;
        ShellOutput("command -v " + shell, status);
        if (status != 0) {
            continue;
        }
        tested = true;
        const std::string file = shell == "zsh" ? "/_quorvex-cli" : "/quorvex-cli.fish";
        const std::string out = ShellOutput(check.append(kDir).append(file), status);
        EXPECT_EQ(status, 0) << shell << ": " << out;
    }
    if (!tested) {
        GTEST_SKIP() << "neither zsh nor fish is installed";
    }
}

} // namespace
