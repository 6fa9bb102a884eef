// Start-up cost of a command-line run: `korvel --list` on a four-display, 40-space world,
// against /bin/true started the same way. The target is a median no more than three times
// that of /bin/true, which holds only while such runs load no drawing or event-loop library.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace {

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
    fs::create_directories(folder / "home");
    auto path = folder / "world.json";
    std::ofstream(path) << nlohmann::json{{"displays", displays}, {"managedDisplaySpaces", spaces}};
    return folder;
}

const fs::path& benchFolder() {
    static const fs::path folder = writeWorld();
    return folder;
}

// Starts the program with stdout discarded and waits for it.
void runOnce(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        int status;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

double medianSeconds(const std::vector<std::string>& argv, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        runOnce(argv);
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

void setEnvironment() {
    setenv("KORVEL_WORLD", (benchFolder() / "world.json").c_str(), 1);
    setenv("HOME", (benchFolder() / "home").c_str(), 1);
    unsetenv("KORVEL_SIM_OUT");
}

void BM_TrueStartup(benchmark::State& state) {
    setEnvironment();
    for (auto _ : state) runOnce({"/bin/true"});
}
BENCHMARK(BM_TrueStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ListStartup(benchmark::State& state) {
    setEnvironment();
    for (auto _ : state) runOnce({KORVEL_EXECUTABLE, "--list"});
    // The ratio of medians, measured side by side so that both see the same machine load.
    double ratio =
        medianSeconds({KORVEL_EXECUTABLE, "--list"}, 101) / medianSeconds({"/bin/true"}, 101);
    state.counters["median_vs_true"] = ratio;
    state.counters["target_met"] = ratio <= 3.0 ? 1 : 0;
}
BENCHMARK(BM_ListStartup)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
