// The running application's share of one core while nothing changes: with Mission Control
// closed (target under 1% at the default idle interval), open over two displays (target under
// 5%, ticking 60 times a second), and idle on a legacy machine (under 1%). Each run lasts
// KORVEL_BENCH_SECONDS (default 10).
#include <benchmark/benchmark.h>

#include "core_share.h"
#include "mission_control_world.h"

namespace {

void report(benchmark::State& state, const std::string& name, const nlohmann::json& world,
            double target) {
    bench_core::reportCoreShare(state, name, world, {}, target);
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
