// The running application's share of one core while nothing changes: with Mission Control
// closed (target under 1% at the default idle interval), open over two displays (target under
// 5%, ticking 60 times a second), and idle on a legacy machine (under 1%). Each run lasts
// KORVEL_BENCH_SECONDS (default 10).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "mission_control_world.h"

extern char** environ;

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

double benchSeconds() {
    const char* text = std::getenv("KORVEL_BENCH_SECONDS");
    double seconds = text ? std::atof(text) : 10;
    return seconds > 0 ? seconds : 10;
}

// Runs the application on the world for a while and gives its CPU time over the wall time.
double coreShare(const std::string& name, const nlohmann::json& world) {
    auto folder = fs::temp_directory_path() / ("korvel-bench-cpu-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder / "home");
    std::ofstream(folder / "world.json") << world;
    std::string worldEnv = "KORVEL_WORLD=" + (folder / "world.json").string();
    std::string homeEnv = "HOME=" + (folder / "home").string();
    std::vector<std::string> env{worldEnv, homeEnv};
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("KORVEL_", 0) != 0 && entry.rfind("HOME=", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(KORVEL_EXECUTABLE), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp.data()) != 0) return -1;
    // Start-up (loading libraries, the first scan) is not what is measured.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The kernel's running count of the child's CPU time, user and system.
    auto cpuSeconds = [pid] {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string field;
        for (int i = 0; i < 13 && stat >> field;) ++i;
        long long user = 0, system = 0;
        stat >> user >> system;
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    double startCpu = cpuSeconds();
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(benchSeconds()));
    double cpu = cpuSeconds() - startCpu;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
    return cpu / wall;
}

void report(benchmark::State& state, const std::string& name, const nlohmann::json& world,
            double target) {
    double share = 0;
    for (auto _ : state) share = coreShare(name, world);
    state.counters["core_percent"] = share * 100;
    state.counters["target_percent"] = target * 100;
    state.counters["target_met"] = share >= 0 && share < target ? 1 : 0;
}

void BM_AppIdleMissionControlClosed(benchmark::State& state) {
    report(state, "idle", bench_world::twoDisplaysOfEight(false), 0.01);
}
BENCHMARK(BM_AppIdleMissionControlClosed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A legacy machine also re-checks the accessibility permission once a second.
void BM_AppIdleLegacyMissionControlClosed(benchmark::State& state) {
    auto world = bench_world::twoDisplaysOfEight(false);
    world["os"]["major"] = 26;
    report(state, "legacy-idle", world, 0.01);
}
BENCHMARK(BM_AppIdleLegacyMissionControlClosed)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

void BM_AppMissionControlOpenNothingChanges(benchmark::State& state) {
    report(state, "open", bench_world::twoDisplaysOfEight(true), 0.05);
}
BENCHMARK(BM_AppMissionControlOpenNothingChanges)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
