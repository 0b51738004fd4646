// Start-up as the user feels it: the real editor program is started and the
// time from process start to the main window's first paint is taken, with no
// MIDI system (VX_MIDI_API=none) and on JACK. Each repetition is one start;
// the median and the worst start are reported.
//
// Run with a JACK server up (scripts/test starts one the same way):
//   JACK_DEFAULT_SERVER=... JACK_NO_START_SERVER=1 build/bench/bench_startup
// VX_EDITOR names another editor program; QT_QPA_PLATFORM is offscreen unless set.
#include "support/JackEnv.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

QTemporaryDir& home()
{
    static QTemporaryDir dir; // one settings folder for all runs, as a user has
    return dir;
}

std::string editorPath()
{
    const QByteArray forced = qgetenv("VX_EDITOR");
    return forced.isEmpty() ? std::string(VX_EDITOR_PATH) : forced.toStdString();
}

std::vector<std::string> environmentFor(const char* api)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        const auto ours = {"VX_MIDI_API=", "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "VX_SCREENSHOT="};
        if (std::none_of(ours.begin(), ours.end(), [&](const char* p) { return s.rfind(p, 0) == 0; }))
            env.push_back(s);
    }
    const std::string h = home().path().toStdString();
    env.push_back("HOME=" + h);
    env.push_back("XDG_CONFIG_HOME=" + h + "/config");
    env.push_back("XDG_DATA_HOME=" + h + "/data");
    env.push_back(std::string("VX_MIDI_API=") + api);
    env.push_back("VX_EXIT_AFTER_FIRST_PAINT=1");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

// Seconds from the spawn to the "first paint" line, or a negative number.
double startOnce(const char* api)
{
    const std::string path = editorPath();
    std::vector<std::string> env = environmentFor(api);
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};

    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }

    std::string seen;
    double seconds = -1;
    const auto limit = start + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limit) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        seen.append(buf, size_t(n));
        if (seen.find("first paint\n") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    if (seconds < 0)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

void BM_StartToFirstPaint(benchmark::State& state, const char* api)
{
    if (std::strcmp(api, "jack") == 0 && !JackEnv::available()) {
        state.SkipWithError("no JACK server");
        return;
    }
    for (auto _ : state) {
        const double s = startOnce(api);
        if (s < 0) {
            state.SkipWithError("the editor did not paint its main window");
            return;
        }
        state.SetIterationTime(s);
    }
}

double worst(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ComputeStatistics("worst", worst)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(BM_StartToFirstPaint, no_midi, "none")->Apply(configure);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, jack, "jack")->Apply(configure);

int main(int argc, char** argv)
{
    // A first start creates the settings folders; it is not counted.
    startOnce("none");
    // The two kinds of start take turns, so a change in the machine's load
    // falls on both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
