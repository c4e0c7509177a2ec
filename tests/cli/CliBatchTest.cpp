// quorvex-cli batch: one JSON result per line, in order, the same document as the command
// gives on its own; a bad or malformed line gets its error object and the run goes on.

#include "CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

using quorvex::test::CliLocale;
using quorvex::test::CliResult;
using quorvex::test::RunCliProcess;
using quorvex::test::TempFile;
using quorvex::test::Words;

namespace {

using Json = nlohmann::ordered_json;

std::vector<Json> JsonLines(const std::string& text)
{
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line, nullptr, false));
    }
    return lines;
}

class Requests
{
public:
    explicit Requests(const std::string& text)
    {
        EXPECT_EQ(write(m_file.fd(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    const std::string& path() const { return m_file.path(); }

private:
    TempFile m_file;
};

Json BatchError(int line, const std::string& error)
{
    return Json({{"schema", 1}, {"line", line}, {"error", error}, {"exit", 2}});
}

// Each good line's result is the document the command writes with --format json.
TEST(Batch, GoodLinesAreTheCommandsOwnDocuments)
{
    const Requests requests(
        "{\"command\": \"lease\", \"msrp\": 30000, \"cap-cost\": 27000, \"down\": 2000, "
        "\"trade-in\": 1000, \"rebates\": 500, \"term\": 36, \"rate\": 6}\n"
        "\n"
        "{\"command\": \"loan payment\", \"price\": \"25,000\", \"down\": 5000, \"years\": 5, "
        "\"rate\": 6.5}\n"
        "{\"command\": \"lease\", \"msrp\": 30000, \"cap-cost\": 27000, \"down\": 3500, "
        "\"term\": 36, \"residual\": 17100, \"money-factor\": 0.0025, \"tax-rate\": 6, "
        "\"tax-method\": \"capitalized\", \"tax-reduction\": true}\n"
        "{\"command\": \"loan afford\", \"monthly\": 400, \"years\": 4, \"rate\": 7, \"down\": "
        "2000}");
    const std::vector<std::string> alone = {
        "lease --msrp 30000 --cap-cost 27000 --down 2000 --trade-in 1000 --rebates 500 --term 36 "
        "--rate 6",
        "loan payment --price 25,000 --down 5000 --years 5 --rate 6.5",
        "lease --msrp 30000 --cap-cost 27000 --down 3500 --term 36 --residual 17100 "
        "--money-factor 0.0025 --tax-rate 6 --tax-method capitalized --tax-reduction",
        "loan afford --monthly 400 --years 4 --rate 7 --down 2000"};
    const CliResult run = RunCliProcess({"batch", requests.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), alone.size()) << run.out;
    for (std::size_t i = 0; i < alone.size(); ++i) {
        const CliResult one = RunCliProcess(Words(alone[i] + " --format json"));
        EXPECT_EQ(lines[i], Json::parse(one.out)) << alone[i];
    }
    // A notice on standard error names its line; the empty line counts.
    EXPECT_EQ(run.err.rfind("warning: line 1: Since You have not entered a Residual Value", 0), 0u)
        << run.err;
}

// Bad and malformed lines: an error object each, in order, and the run goes on; exit 1.
TEST(Batch, BadLinesGetErrorObjects)
{
    const Requests requests(
        "not json\n"
        "[1, 2]\n"
        "{\"msrp\": 1}\n"
        "{\"command\": \"leas\"}\n"
        "{\"command\": \"lease\", \"cap-cst\": 27000}\n"
        "{\"command\": \"loan payment\", \"price\": \"6,5\", \"years\": 5, \"rate\": 6}\n"
        "{\"command\": \"loan payment\", \"price\": [1]}\n"
        "{\"command\": \"lease\", \"format\": \"csv\"}\n"
        "{\"command\": \"batch\"}\n"
        "{\"command\": \"lease\", \"tax-method\": \"upfront\"}\n"
        "{\"command\": \"loan payment\", \"years\": 5, \"rate\": 6}\n"
        "{\"command\": \"loan payment\", \"price\": 1000, \"years\": 1, \"rate\": 12}\n");
    const CliResult run = RunCliProcess({"batch", requests.path()});
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<Json> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 12u) << run.out;
    const std::vector<Json> expected = {
        BatchError(1, "not a JSON object: the line cannot be parsed"),
        BatchError(2, "not a JSON object"),
        BatchError(3, "\"command\" must give the command's words, as in \"loan payment\""),
        BatchError(4, "'leas' is not a quorvex-cli command; did you mean 'lease'?"),
        BatchError(5, "unknown option '--cap-cst' for lease; did you mean '--cap-cost'?"),
        BatchError(6, "--price: '6,5': use '.' for the decimal point: 6.5"),
        BatchError(7, "'price' must be a number, a string or true"),
        BatchError(8, "'format' cannot be given: a batch run writes JSON"),
        BatchError(9, "'batch' cannot run in a batch line"),
        BatchError(10, "--tax-method needs --tax-rate as well"),
        // A refusal exits 1, as on its own.
        Json({{"schema", 1},
              {"line", 11},
              {"error", "You must enter the Price of vehicle."},
              {"exit", 1}}),
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << i + 1;
    }
    // The good line after them all is still worked out.
    EXPECT_EQ(lines[11]["shown"]["monthlyPayment"], "88.85");
    EXPECT_NE(run.err.find("error: line 6: --price: '6,5'"), std::string::npos) << run.err;
}

TEST(Batch, StandardInputAndUnreadableInput)
{
    const Requests requests("{\"command\": \"loan payment\", \"price\": 25000, \"years\": 5, "
                            "\"rate\": 6.5}");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"batch"}, std::vector<std::string>{"batch", "-"}}) {
        const CliResult run = RunCliProcess(args, CliLocale(), requests.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(JsonLines(run.out).at(0)["shown"]["monthlyPayment"], "489.15");
    }
    // A directory cannot be read as lines; a device without newlines is no batch.
    EXPECT_EQ(RunCliProcess({"batch", "/"}).exitCode, 2);
    const CliResult zeros = RunCliProcess({"batch", "/dev/zero"});
    EXPECT_EQ(zeros.exitCode, 2);
    EXPECT_EQ(zeros.err, "error: /dev/zero: line 1 is longer than 1 MiB\n");
    // Nothing to run is done.
    EXPECT_EQ(RunCliProcess({"batch", "/dev/null"}).exitCode, 0);
}

} // namespace
