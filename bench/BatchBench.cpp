// quorvex-cli's throughput on lease deals: a batch run of JSON Lines in one process, against
// one process per deal as a script without batch runs would start them. Items per second are
// deals per second. The goal: 400,000 plain lease deals a second on one core
// (taskset -c N build/bench/quorvex_bench_batch). bench/BatchMemory.sh checks that a batch's
// memory stays flat as its lines grow.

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

// Deals that differ, so that no figure is worked out once for all; more gives further keys of
// each line.
std::string LeaseLines(const std::string& more = {})
{
    std::string lines;
    for (int i = 0; i < kDealsPerRun; ++i) {
        lines += "{\"command\": \"lease\", \"msrp\": " + std::to_string(30000 + i % 1000) +
                 ", \"cap-cost\": " + std::to_string(27000 + i % 500) +
                 ", \"down\": 2000, \"term\": 36, \"residual\": 17100, \"money-factor\": 0.0025" +
                 more + "}\n";
    }
    return lines;
}

// Lines of a command that takes no deal request, with a flag: through the option parser.
std::string ParsedLines()
{
    std::string lines;
    for (int i = 0; i < kDealsPerRun; ++i) {
        lines += "{\"command\": \"loan implied\", \"price\": " + std::to_string(30000 + i % 1000) +
                 ", \"years\": 5, \"payment\": 650, \"fees\": 500, \"fees-paid\": true}\n";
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

void RunBatch(benchmark::State& state, const std::string& lines)
{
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

void BM_BatchLeaseDeals(benchmark::State& state)
{
    RunBatch(state, LeaseLines());
}
BENCHMARK(BM_BatchLeaseDeals)->Unit(benchmark::kMillisecond);

// The whole deal: fees, a tax method, deposits and mileage.
void BM_BatchWholeLeaseDeals(benchmark::State& state)
{
    RunBatch(state, LeaseLines(", \"tax-rate\": 6, \"tax-method\": \"upfront\", "
                               "\"acquisition-fee\": 895, \"capitalize-fees\": true, "
                               "\"deposits\": 3, \"deposit-reduction\": 0.00007, "
                               "\"miles-per-year\": 15000, \"allowed-miles-per-year\": 12000, "
                               "\"excess-rate\": 0.25"));
}
BENCHMARK(BM_BatchWholeLeaseDeals)->Unit(benchmark::kMillisecond);

void BM_BatchParsedLines(benchmark::State& state)
{
    RunBatch(state, ParsedLines());
}
BENCHMARK(BM_BatchParsedLines)->Unit(benchmark::kMillisecond);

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
