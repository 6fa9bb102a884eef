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

constexpr double targetRatio = 1.5;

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
    for (auto _ : state) bench_startup::runOnce(command);
    auto ratios = bench_startup::pairedRatios(command);
    state.counters["median_vs_true"] = ratios.wall;
    state.counters["cpu_vs_true"] = ratios.cpu;
    if (hasTarget) state.counters["target_met"] = ratios.wall <= targetRatio ? 1 : 0;
    if (bench_startup::commandFailed()) state.SkipWithError("the command failed");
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench_startup::commandFailed() ? 1 : 0;
}
