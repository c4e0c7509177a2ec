// quorvex-cli's throughput on lease deals: a batch run of JSON Lines in one process, against
// one process per deal as a script without batch runs would start them. Items per second are
// deals per second.

#include "RunCli.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kDealsPerRun = 10000;

// Deals that differ, so that no figure is worked out once for all.
std::string LeaseLines()
{
    std::string lines;
    for (int i = 0; i < kDealsPerRun; ++i) {
        lines += "{\"command\": \"lease\", \"msrp\": " + std::to_string(30000 + i % 1000) +
                 ", \"cap-cost\": " + std::to_string(27000 + i % 500) +
                 ", \"down\": 2000, \"term\": 36, \"residual\": 17100, \"money-factor\": 0.0025}\n";
    }
    return lines;
}

// Standard output as a pipe takes it: the bytes counted and dropped, so that what is timed is
// the tool and not a string growing to hold every result.
class CountingBuffer : public std::streambuf
{
public:
    std::size_t bytes() const { return m_bytes; }

protected:
    int_type overflow(int_type c) override
    {
        m_bytes += traits_type::eq_int_type(c, traits_type::eof()) ? 0 : 1;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        m_bytes += static_cast<std::size_t>(count);
        return count;
    }

private:
    std::size_t m_bytes = 0;
};

void BM_BatchLeaseDeals(benchmark::State& state)
{
    const std::string lines = LeaseLines();
    const char* const argv[] = {"quorvex-cli", "batch", "-", nullptr};
    for ([[maybe_unused]] auto _ : state) {
        std::istringstream in(lines);
        CountingBuffer written;
        std::ostream out(&written);
        std::ostringstream err;
        const int code = quorvex::cli::RunCli(3, argv, in, out, err);
        if (code != 0 || written.bytes() == 0) {
            state.SkipWithError("a batch line failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kDealsPerRun);
}
BENCHMARK(BM_BatchLeaseDeals)->Unit(benchmark::kMillisecond);

void BM_ProcessPerDeal(benchmark::State& state)
{
    std::vector<std::string> args{QUORVEX_CLI,      "lease",  "--msrp",     "30000",
                                  "--cap-cost",     "27000",  "--down",     "2000",
                                  "--term",         "36",     "--residual", "17100",
                                  "--money-factor", "0.0025", "--format",   "json"};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for ([[maybe_unused]] auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot run quorvex-cli");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quorvex-cli failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProcessPerDeal)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
