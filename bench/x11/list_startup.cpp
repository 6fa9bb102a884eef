// Start-up cost of `korvel --list` and `--json` against a live desktop (openbox under Xvfb,
// eight desktops, two of them named), which scripts run on every switch: each should take at
// most 1.5 times as long as /bin/true, as on the simulated host. xdotool reading the current
// desktop shows what connecting to the display costs any program. `median_vs_true` and
// `cpu_vs_true` as in startup_pairs.h. The program fails when a command does not succeed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "desktop_session.h"
#include "root_waits.h"
#include "startup_pairs.h"

namespace {

// One desktop session for every benchmark, whose environment becomes this process's, so that
// each run of a command is in the session as a script's would be.
const x11test::DesktopSession& session() {
    static const auto desktop = [] {
        auto made = std::make_unique<x11test::DesktopSession>();
        for (const auto& [name, value] : made->environment())
            setenv(name.c_str(), value.c_str(), 1);
        auto connection = made->connect();
        x11test::changeDesktopCount(*connection, 8);
        made->run({KORVEL_EXECUTABLE, "--set", "1", "Mail"});
        made->run({KORVEL_EXECUTABLE, "--set", "2", "Code"});
        return made;
    }();
    return *desktop;
}

void measureStartup(benchmark::State& state, const bench_startup::Command& command,
                    bool hasTarget) {
    session();
    bench_startup::measure(state, command, hasTarget);
}

void BM_X11TrueStartup(benchmark::State& state) {
    session();
    for (auto _ : state) bench_startup::runOnce({"/bin/true"});
}
BENCHMARK(BM_X11TrueStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_X11XdotoolStartup(benchmark::State& state) {
    measureStartup(state, {"/usr/bin/xdotool", "get_desktop"}, false);
}
BENCHMARK(BM_X11XdotoolStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_X11ListStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_EXECUTABLE, "--list"}, true);
}
BENCHMARK(BM_X11ListStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_X11JsonStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_EXECUTABLE, "--json"}, true);
}
BENCHMARK(BM_X11JsonStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_startup::runBenchmarks(argc, argv);
}
