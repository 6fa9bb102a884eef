// An idle watcher's share of one core: `korvel --watch` on the two-display world while nothing
// changes, for KORVEL_BENCH_SECONDS (default 10). Notifications drive it, so the target is under
// 0.1%. Run on a session bus, as a watcher normally is, so its subscriptions are in place.
#include "core_share.h"
#include "mission_control_world.h"

namespace {

void BM_WatchIdle(benchmark::State& state) {
    bench_core::reportCoreShare(state, "watch", bench_world::twoDisplaysOfEight(false), {"--watch"},
                                0.001);
}
BENCHMARK(BM_WatchIdle)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
