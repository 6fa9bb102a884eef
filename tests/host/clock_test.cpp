// The clocks: uptime only ever grows, with the time that passes, and the wall clock is the
// machine's.
#include <chrono>

#include "host/host_fixture.h"

namespace conformance {

namespace {

using HostClock = HostTest;

TEST_F(HostClock, UptimeNeverGoesBackAndGrowsWithTheTimeThatPasses) {
    auto& clock = host().clock();
    double before = clock.systemUptime();
    EXPECT_GT(before, 0);
    double previous = before;
    bool monotonic = true;
    for (int i = 0; i < 10000; ++i) {
        double now = clock.systemUptime();
        // Gathered into one flag, so a clock going back is reported once and not up to 10000
        // times. Equal readings are fine.
        monotonic = monotonic && now >= previous;
        previous = now;
    }
    EXPECT_TRUE(monotonic);

    platform::Lifetime owner;
    bool fired = false;
    auto wait = host().eventLoop().scheduleOnce(0.2, owner, [&] { fired = true; });
    ASSERT_TRUE(runUntil([&] { return fired; }));
    double passed = clock.systemUptime() - before;
    // The timer waits 0.2 seconds; 0.15 leaves room for one that fires slightly early. The limit
    // of 10 would also catch an uptime in milliseconds, which would have grown by about 200.
    EXPECT_GE(passed, 0.15);
    EXPECT_LT(passed, 10);
}

TEST_F(HostClock, TheWallClockIsTheMachines) {
    using namespace std::chrono;
    double machine = duration<double>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(host().clock().wallClockNow(), machine, 2);
}

}  // namespace

}  // namespace conformance
