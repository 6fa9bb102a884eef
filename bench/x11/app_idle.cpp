// The running application on an X11 desktop while nothing changes, its tray item up: its share
// of one core (target under 0.1 %), how often any of its threads woke (target: never, as no
// timer runs while nothing changes), and its resident memory with GTK not loaded (target at
// most 15 MB). Each run watches the process for KORVEL_BENCH_SECONDS (default 10) after a
// second of start-up; the threads that woke are named on standard error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "core_share.h"
#include "running_application.h"

namespace {

constexpr double targetCoreShare = 0.001;
constexpr double targetMegabytes = 15;

void BM_X11AppIdleWithTrayItem(benchmark::State& state) {
    x11test::DesktopSession session;
    bench_x11::RunningApplication application(session);
    pid_t pid = application.pid();
    // Start-up (loading libraries, the first reading, the panel's first look) is not measured.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    bench_x11::ActivityBetween activity;
    double wall = 0;
    for (auto _ : state) {
        auto before = bench_x11::threadActivity(pid);
        auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(bench_core::benchSeconds()));
        activity = bench_x11::activityBetween(before, bench_x11::threadActivity(pid));
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    for (const auto& thread : activity.wokenThreads) std::cerr << "woken: " << thread << '\n';
    double share = activity.cpuSeconds / wall;
    long wakeups = activity.wakeups;
    double megabytes = bench_x11::residentMegabytes(pid);
    bool gtk = bench_x11::gtkLoaded(pid);
    state.counters["core_percent"] = share * 100;
    state.counters["target_percent"] = targetCoreShare * 100;
    state.counters["wakeups"] = static_cast<double>(wakeups);
    state.counters["threads_started"] = activity.threadsStarted;
    state.counters["threads_ended"] = activity.threadsEnded;
    state.counters["rss_mb"] = megabytes;
    state.counters["target_mb"] = targetMegabytes;
    state.counters["gtk_loaded"] = gtk ? 1 : 0;
    state.counters["target_met"] =
        share < targetCoreShare && wakeups == 0 && megabytes <= targetMegabytes && !gtk ? 1 : 0;
}
BENCHMARK(BM_X11AppIdleWithTrayItem)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
