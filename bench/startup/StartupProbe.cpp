// Starts two programs in turn under the X server of $DISPLAY and times each start: from the
// exec to the window being mapped, and to its first frame (the first drawing the server
// reports in that window), and reads the peak memory (VmHWM) when that frame arrives. The
// program is then killed. Prints the medians of both programs and their ratios. The ARGs go
// to the program alone (a file for it to open, say): the floor starts with none.
// Usage: quorvex_startup_probe RUNS FLOOR_PROGRAM PROGRAM [ARG...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <set>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double mappedMs = 0;
    double frameMs = 0;
    double peakKiB = 0;
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Windows can vanish between an event and the request that follows it: not a fault here.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

std::optional<long> windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1) {
        long value = 0;
        std::copy_n(data, sizeof value, reinterpret_cast<unsigned char*>(&value));
        pid = value;
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// The process's peak resident memory so far, in KiB, from /proc/PID/status.
double peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        constexpr std::string_view key = "VmHWM:";
        if (line.starts_with(key)) {
            const std::size_t digits = line.find_first_of("0123456789");
            double kib = 0;
            if (digits != std::string::npos) {
                std::from_chars(line.data() + digits, line.data() + line.size(), kib);
            }
            return kib;
        }
    }
    return 0;
}

bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline)
{
    while (XPending(display) == 0) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            return false;
        }
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval timeout{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(XConnectionNumber(display), &fds);
        if (select(XConnectionNumber(display) + 1, &fds, nullptr, nullptr, &timeout) < 0 &&
            errno != EINTR) {
            return false;
        }
    }
    XNextEvent(display, &event);
    return true;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::optional<Sample> measure(Display* display, int damageEvent, const std::vector<char*>& command)
{
    XSync(display, True); // forget what earlier runs left in the queue
    const char* program = command.front();
    std::vector<char*> argv = command;
    argv.push_back(nullptr);
    // What the program prints would only mix with the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, program, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        return std::nullopt;
    }
    const auto deadline = start + std::chrono::seconds(20);
    std::set<Window> created;
    Window mapped = None;
    Sample sample;
    XEvent event;
    while (nextEvent(display, event, deadline)) {
        if (event.type == CreateNotify) {
            // Watched from its creation on, so that no drawing is missed.
            created.insert(event.xcreatewindow.window);
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && mapped == None &&
                   created.contains(event.xmap.window) &&
                   windowPid(display, event.xmap.window) == pid) {
            sample.mappedMs = msSince(start);
            mapped = event.xmap.window;
        } else if (event.type == damageEvent + XDamageNotify && mapped != None &&
                   reinterpret_cast<XDamageNotifyEvent&>(event).drawable == mapped) {
            sample.frameMs = msSince(start);
            sample.peakKiB = peakKiB(pid);
            stop(pid);
            return sample;
        }
    }
    std::fprintf(stderr, "%s showed no window within 20 s\n", program);
    stop(pid);
    return std::nullopt;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 0;
    if (argc < 4 ||
        std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), runs).ec !=
            std::errc() ||
        runs < 1) {
        std::fprintf(stderr, "usage: quorvex_startup_probe RUNS FLOOR_PROGRAM PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);

    const std::vector<char*> commands[2] = {{argv[2]}, {argv + 3, argv + argc}};
    const char* programs[2] = {argv[2], argv[3]};
    std::vector<Sample> samples[2];
    // One unmeasured start of each warms the file cache; then they alternate, each going
    // first in every other round.
    for (int round = -1; round < runs; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int which = round % 2 == 0 ? k : 1 - k;
            const std::optional<Sample> sample = measure(display, damageEvent, commands[which]);
            if (!sample) {
                return 1;
            }
            if (round >= 0) {
                samples[which].push_back(*sample);
            }
        }
    }

    const auto column = [&](int which, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& s : samples[which]) {
            values.push_back(s.*field);
        }
        return median(values);
    };
    std::printf("%d runs each, medians     %12s %12s %8s\n", runs, "floor", "program", "ratio");
    const auto row = [&](const char* name, double Sample::*field, double scale, const char* unit) {
        const double floor = column(0, field) / scale;
        const double program = column(1, field) / scale;
        std::printf("%-26s %9.1f %-3s%9.1f %-3s%7.2f\n", name, floor, unit, program, unit,
                    program / floor);
    };
    row("exec -> window mapped", &Sample::mappedMs, 1, "ms");
    row("exec -> first frame", &Sample::frameMs, 1, "ms");
    row("peak memory (VmHWM)", &Sample::peakKiB, 1024, "MiB");
    std::printf("floor:   %s\nprogram:", programs[0]);
    for (const char* word : commands[1]) {
        std::printf(" %s", word);
    }
    std::printf("\n");
    XCloseDisplay(display);
    return 0;
}
