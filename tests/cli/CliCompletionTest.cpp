// The completion scripts the build writes are the tool's own output, and complete for real
// in each shell: bash with bash-completion loaded, zsh through a pseudo-terminal with
// compinit, fish through complete -C.

#include "CliProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using quorvex::test::CliResult;
using quorvex::test::ReadWhole;
using quorvex::test::RunCliProcess;

namespace {

const std::string kDir = QUORVEX_CLI_COMPLETIONS;
const std::string kDrivers = QUORVEX_CLI_TEST_SOURCES;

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

// What a shell offered for a line: its matches, sorted, and the descriptions it shows.
struct Offered
{
    std::string matches;
    std::vector<std::string> descriptions;
};

// A folder of its own with one file in it, for the completion of file names.
class FileFolder
{
public:
    FileFolder()
    {
        std::string pattern = "/tmp/quorvex-completion-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
            std::ofstream(m_path + "/requests.jsonl") << "{}\n";
        }
    }
    ~FileFolder()
    {
        if (!m_path.empty()) {
            std::remove((m_path + "/requests.jsonl").c_str());
            rmdir(m_path.c_str());
        }
    }
    FileFolder(const FileFolder&) = delete;
    FileFolder& operator=(const FileFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Completes every line in one run of the shell's driver, from a folder holding
// requests.jsonl.
std::vector<Offered> CompleteIn(const std::string& shell, const std::vector<std::string>& lines)
{
    const std::map<std::string, std::string> drivers = {
        {"bash", "bash " + kDrivers + "/CompleteInBash.sh " + kDir + "/quorvex-cli"},
        {"zsh", "zsh -f " + kDrivers + "/CompleteInZsh.zsh " + kDir},
        {"fish",
         "fish --no-config " + kDrivers + "/CompleteInFish.fish " + kDir + "/quorvex-cli.fish"}};
    const FileFolder folder;
    quorvex::test::TempFile out;
    std::string command = "cd " + folder.path() + " && " + drivers.at(shell);
    for (const std::string& line : lines) {
        command += " '" + line + "'";
    }
    command += " >" + out.path() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << shell << ": " << ReadWhole(out.path());
    std::vector<Offered> offered;
    std::istringstream text(ReadWhole(out.path()));
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with("  ") && !offered.empty()) {
            offered.back().descriptions.push_back(line.substr(2));
        } else {
            offered.push_back({line, {}});
        }
    }
    return offered;
}

struct CompletionCase
{
    std::string line;
    std::string matches; // sorted, as every shell offers them
};

// Commands, closed lists of values, nothing where a number goes, and no option again once
// it is given (which options go together is the deal reader's to say, in its words).
const std::vector<CompletionCase> kCases = {
    {"quorvex-cli lea", "lease"},
    {"quorvex-cli loan ", "afford implied payment schedule"},
    {"quorvex-cli lease ", "contract implied"},
    {"quorvex-cli --", "--help --version"},
    {"quorvex-cli lease --ta", "--tax-fees --tax-method --tax-rate --tax-reduction"},
    {"quorvex-cli lease --tax-method ", "capitalized monthly upfront"},
    {"quorvex-cli loan payment --format ", "csv json text"},
    {"quorvex-cli completion ", "bash fish zsh"},
    {"quorvex-cli help ", "batch compare completion help lease loan"},
    {"quorvex-cli help loan ", "afford implied payment schedule"},
    {"quorvex-cli lease --msrp ", ""},
    {"quorvex-cli loan schedule --price 1 --years ", ""},
    {"quorvex-cli lease contract --money-factor ", ""},
    {"quorvex-cli lease --msrp 30000 --ms", ""},
    {"quorvex-cli loan payment --format json --f", "--fees --fees-paid"},
    {"quorvex-cli loan implied --months 60 --y", ""},
    {"quorvex-cli lease --trade-in 500 --trade-in-", "--trade-in-owed --trade-in-value"},
    {"quorvex-cli lease --trade-in-", "--trade-in-owed --trade-in-value"},
    {"quorvex-cli batch req", "requests.jsonl"},
    {"quorvex-cli lease contract --money-factor 0.002 req", "requests.jsonl"},
};

class ShellCompletion : public testing::TestWithParam<Shell>
{
};

TEST_P(ShellCompletion, CompletesEachLine)
{
    std::vector<std::string> lines;
    for (const CompletionCase& c : kCases) {
        lines.push_back(c.line);
    }
    const std::vector<Offered> offered = CompleteIn(GetParam().name, lines);
    ASSERT_EQ(offered.size(), kCases.size());
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        EXPECT_EQ(offered[i].matches, kCases[i].matches)
            << GetParam().name << ": '" << kCases[i].line << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(Shells, ShellCompletion, testing::ValuesIn(kShells),
                         [](const auto& info) { return std::string(info.param.name); });

// Zsh and fish show what each option and command is.
TEST(Completion, DescriptionsInZshAndFish)
{
    const std::vector<std::string> lines = {"quorvex-cli lease --tax-m", "quorvex-cli loan "};
    for (const std::string shell : {"zsh", "fish"}) {
        const std::vector<Offered> offered = CompleteIn(shell, lines);
        ASSERT_EQ(offered.size(), lines.size()) << shell;
        const auto shows = [&](const Offered& o, const std::string& text) {
            for (const std::string& description : o.descriptions) {
                if (description.find(text) != std::string::npos) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(shows(offered[0], "How the lease's sales tax is paid")) << shell;
        EXPECT_TRUE(shows(offered[1], "Month-by-month schedule of a loan")) << shell;
    }
}

} // namespace
