#pragma once
// Runs the real quorvex-cli executable with the given arguments and locale, and collects
// what it wrote and its exit status.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace quorvex::test {

struct CliResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The locale variables a run sets; every other variable is passed on as it is.
struct CliLocale
{
    std::string lcAll = "C.UTF-8";
    std::string lcNumeric;
    std::string lang;
};

inline std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempFile
{
public:
    TempFile()
    {
        std::string pattern = "/tmp/quorvex-cli-test-XXXXXX";
        m_fd = mkstemp(pattern.data());
        m_path = pattern;
    }
    ~TempFile()
    {
        if (m_fd >= 0) {
            close(m_fd);
            unlink(m_path.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    int fd() const { return m_fd; }
    const std::string& path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

// stdinPath: the file standard input reads; stdoutPath, when given, the file standard output
// writes instead of the collected text; extraEnv, variables set besides the locale's.
inline CliResult RunCliProcess(const std::vector<std::string>& args,
                               const CliLocale& locale = CliLocale(),
                               const std::string& stdinPath = "/dev/null",
                               const std::string& stdoutPath = {},
                               const std::map<std::string, std::string>& extraEnv = {})
{
    std::map<std::string, std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        env[entry.substr(0, eq)] = eq == std::string::npos ? "" : entry.substr(eq + 1);
    }
    env.erase("LC_ALL");
    env.erase("LC_NUMERIC");
    env.erase("LANG");
    if (!locale.lcAll.empty()) {
        env["LC_ALL"] = locale.lcAll;
    }
    if (!locale.lcNumeric.empty()) {
        env["LC_NUMERIC"] = locale.lcNumeric;
    }
    if (!locale.lang.empty()) {
        env["LANG"] = locale.lang;
    }
    // Locales generated for the tests, beside the system's.
    env["LOCPATH"] = QUORVEX_TEST_LOCALES;
    env.erase("COLUMNS");
    for (const auto& [name, value] : extraEnv) {
        env[name] = value;
    }

    std::vector<std::string> envText;
    for (const auto& [name, value] : env) {
        envText.push_back(name);
        envText.back() += '=';
        envText.back() += value;
    }
    std::vector<char*> envp;
    for (std::string& entry : envText) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    // The emulator's words first in a cross build, blank-separated; then the tool.
    std::vector<std::string> argText;
    std::istringstream launcher(QUORVEX_CLI_LAUNCHER);
    for (std::string word; launcher >> word;) {
        argText.push_back(word);
    }
    argText.push_back(QUORVEX_CLI);
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argText) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    TempFile out;
    TempFile err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath.empty()) {
        posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(), O_WRONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdinPath.c_str(), O_RDONLY, 0);

    CliResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.err = std::string("cannot run quorvex-cli: ") + std::strerror(spawned);
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return result;
        }
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadWhole(out.path());
    result.err = ReadWhole(err.path());
    return result;
}

// "a b c" split at blanks; an argument with a blank in it goes in its own list item.
inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

} // namespace quorvex::test
