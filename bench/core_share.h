#pragma once

// How much of one core a long-running korvel uses while nothing changes: the process runs on a
// world for KORVEL_BENCH_SECONDS (default 10) after a second of start-up, and its processor time
// is divided by the wall time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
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
#include <vector>

extern char** environ;

namespace bench_core {

inline double benchSeconds() {
    const char* text = std::getenv("KORVEL_BENCH_SECONDS");
    double seconds = text ? std::atof(text) : 10;
    return seconds > 0 ? seconds : 10;
}

// Processor time of every thread of the process, in nanoseconds: the scheduler's count, so that
// a share of a tenth of a percent is not lost in the 10-ms ticks of /proc/PID/stat.
inline double cpuSeconds(pid_t pid) {
    double total = 0;
    std::error_code error;
    auto tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
    for (auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) total += nanoseconds;
    }
    return total / 1e9;
}

// Runs korvel with `arguments` on the world, standard output discarded; gives its processor
// time over the wall time, or -1 when it cannot be started.
inline double coreShare(const std::string& name, const nlohmann::json& world,
                        const std::vector<std::string>& arguments) {
    namespace fs = std::filesystem;
    auto folder = fs::temp_directory_path() / ("korvel-bench-cpu-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder / "home");
    std::ofstream(folder / "world.json") << world;
    std::vector<std::string> env{"KORVEL_WORLD=" + (folder / "world.json").string(),
                                 "HOME=" + (folder / "home").string()};
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("KORVEL_", 0) != 0 && entry.rfind("HOME=", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> command{KORVEL_EXECUTABLE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    // Start-up (loading libraries, the first reading) is not what is measured.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    double startCpu = cpuSeconds(pid);
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(benchSeconds()));
    double cpu = cpuSeconds(pid) - startCpu;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
    return cpu / wall;
}

// Measures once and reports `core_percent` against `target` (a share of one core).
inline void reportCoreShare(benchmark::State& state, const std::string& name,
                            const nlohmann::json& world, const std::vector<std::string>& arguments,
                            double target) {
    double share = 0;
    for (auto _ : state) share = coreShare(name, world, arguments);
    state.counters["core_percent"] = share * 100;
    state.counters["target_percent"] = target * 100;
    state.counters["target_met"] = share >= 0 && share < target ? 1 : 0;
}

}  // namespace bench_core
