// Start-up cost of command-line runs on a four-display, 40-space world: `korvel --list` and
// `--json`, and `--set-key` and `--colour-key`, which also save a file. Scripts run them on every
// space change, so each should take at most 1.5 times as long as /bin/true. A bare C++ program with
// its own copy of the C++ runtime, one with the shared runtime, and one linked statically like
// the command show how much of that is loading and linking rather than the program.
//
// `median_vs_true` is the ratio of the time from start to exit, which the target is about, and
// `cpu_vs_true` that of the processor time the run used (startup_pairs.h). The program fails
// when a command does not succeed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "startup_pairs.h"

namespace {

using bench_startup::Command;
using bench_startup::runOnce;

namespace fs = std::filesystem;

fs::path writeWorld() {
    nlohmann::json displays = nlohmann::json::array(), spaces = nlohmann::json::array();
    for (int d = 0; d < 4; ++d) {
        std::string uuid = "00000000-0000-4000-8000-00000000000" + std::to_string(d);
        displays.push_back({{"id", d + 1}, {"uuid", uuid}, {"bounds", {1512 * d, 0, 1512, 982}}});
        nlohmann::json list = nlohmann::json::array();
        for (int s = 0; s < 10; ++s)
            list.push_back({{"uuid", uuid + "-" + std::to_string(s)},
                            {"type", s == 9 ? 4 : 0},
                            {"TileLayoutManager", {{"TileSpaces", {{{"appName", "Editor"}}}}}}});
        spaces.push_back(
            {{"Display Identifier", uuid}, {"Current Space", list[0]}, {"Spaces", list}});
    }
    auto folder = fs::temp_directory_path() / "korvel-bench";
    fs::remove_all(folder);
    fs::create_directories(folder / "home");
    auto path = folder / "world.json";
    std::ofstream(path) << nlohmann::json{{"displays", displays}, {"managedDisplaySpaces", spaces}};
    return folder;
}

const fs::path& benchFolder() {
    static const fs::path folder = writeWorld();
    return folder;
}

// A home in memory, where replacing a saved file writes nothing to a disk: runs there show the
// program's own cost of a save apart from the disk's.
fs::path memoryHome() {
    static const fs::path home = [] {
        auto path = fs::path("/dev/shm/korvel-bench-home");
        fs::remove_all(path);
        fs::create_directories(path);
        return path;
    }();
    return home;
}

// Every run sees the world and a home of its own, and no session bus: without one, saving
// announces nothing, as on a machine where the application is not running.
void setEnvironment(const fs::path& home = benchFolder() / "home") {
    setenv("KORVEL_WORLD", (benchFolder() / "world.json").c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    unsetenv("KORVEL_SIM_OUT");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void measureStartup(benchmark::State& state, const Command& command, bool hasTarget,
                    const fs::path& home = benchFolder() / "home") {
    setEnvironment(home);
    bench_startup::measure(state, command, hasTarget);
}

const std::string spaceKey = "00000000-0000-4000-8000-000000000002-3";

void BM_TrueStartup(benchmark::State& state) {
    setEnvironment();
    for (auto _ : state) runOnce({"/bin/true"});
}
BENCHMARK(BM_TrueStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BareCxxStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_BARE_PROGRAM}, false);
}
BENCHMARK(BM_BareCxxStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BareCxxStaticStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_BARE_STATIC}, false);
}
BENCHMARK(BM_BareCxxStaticStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BareCxxSharedRuntimeStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_BARE_SHARED_RUNTIME}, false);
}
BENCHMARK(BM_BareCxxSharedRuntimeStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ListStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_EXECUTABLE, "--list"}, true);
}
BENCHMARK(BM_ListStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_JsonStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_EXECUTABLE, "--json"}, true);
}
BENCHMARK(BM_JsonStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SetKeyStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_EXECUTABLE, "--set-key", spaceKey, "Mail"}, true);
}
BENCHMARK(BM_SetKeyStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same save with the home in memory: what is left of the time once writing the replaced
// file out to the disk costs nothing.
void BM_SetKeyStartupMemoryHome(benchmark::State& state) {
    measureStartup(state, {KORVEL_EXECUTABLE, "--set-key", spaceKey, "Mail"}, false, memoryHome());
}
BENCHMARK(BM_SetKeyStartupMemoryHome)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ColourKeyStartup(benchmark::State& state) {
    measureStartup(state, {KORVEL_EXECUTABLE, "--colour-key", spaceKey, "teal"}, true);
}
BENCHMARK(BM_ColourKeyStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_startup::runBenchmarks(argc, argv);
}
