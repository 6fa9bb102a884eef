#pragma once

// A command's start-up measured against /bin/true's: each ratio is a median over pairs of runs,
// the command and /bin/true back to back, so that both see the same machine load. The wall
// ratio is what a script that runs the command feels; the processor ratio is disturbed less by
// a busy machine. KORVEL_STARTUP_PAIRS sets how many pairs (default 201).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench_startup {

using Command = std::vector<std::string>;

// Scripts run the command line on every space change, so each run should take at most this many
// times as long as /bin/true.
inline constexpr double targetRatio = 1.5;

struct RunTimes {
    double wall = 0;
    double cpu = 0;
};

// Whether any run so far ended other than with status 0.
inline bool& commandFailed() {
    static bool failed = false;
    return failed;
}

inline double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Starts the command in this process's environment with stdout discarded, waits for it, and
// returns how long that took.
inline RunTimes runOnce(const Command& command) {
    std::vector<char*> args;
    for (auto& a : command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0)
        wait4(pid, &status, 0, &usage);
    RunTimes times;
    times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    times.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) commandFailed() = true;
    return times;
}

inline double median(std::vector<double> values) {
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

inline int pairCount() {
    const char* text = std::getenv("KORVEL_STARTUP_PAIRS");
    int pairs = text ? std::atoi(text) : 0;
    return pairs > 0 ? pairs : 201;
}

// Median times of the command over those of /bin/true, the two taking turns at going first.
inline RunTimes pairedRatios(const Command& command) {
    std::vector<double> commandWall, commandCpu, trueWall, trueCpu;
    auto record = [](RunTimes times, std::vector<double>& wall, std::vector<double>& cpu) {
        wall.push_back(times.wall);
        cpu.push_back(times.cpu);
    };
    for (int i = 0, pairs = pairCount(); i < pairs; ++i) {
        if (i % 2 == 0) record(runOnce({"/bin/true"}), trueWall, trueCpu);
        record(runOnce(command), commandWall, commandCpu);
        if (i % 2 == 1) record(runOnce({"/bin/true"}), trueWall, trueCpu);
    }
    return {median(commandWall) / median(trueWall), median(commandCpu) / median(trueCpu)};
}

// Runs the command as the benchmark's iterations, then reports its ratios; `hasTarget`: whether
// targetRatio applies to it.
inline void measure(benchmark::State& state, const Command& command, bool hasTarget) {
    for (auto _ : state) runOnce(command);
    auto ratios = pairedRatios(command);
    state.counters["median_vs_true"] = ratios.wall;
    state.counters["cpu_vs_true"] = ratios.cpu;
    if (hasTarget) state.counters["target_met"] = ratios.wall <= targetRatio ? 1 : 0;
    if (commandFailed()) state.SkipWithError("the command failed");
}

// Runs the benchmarks the arguments name; the program fails when a command did.
inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return commandFailed() ? 1 : 0;
}

}  // namespace bench_startup
