#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "platform/linux/glib_module.h"
#include "platform/sim/sim_host.h"
#include "temp_folder.h"

namespace {

constexpr char changed[] = "com.quorvanelisket.korvel.changed";

bool glibModuleIsLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(linuxhost::glibModuleFileName) != std::string::npos) return true;
    return false;
}

std::unique_ptr<sim::SimHost> hostIn(const TempFolder& folder) {
    sim::HostOptions options;
    options.home = folder.path();
    return sim::makeHost(options);
}

}  // namespace

TEST(DistributedNotifications, WithoutASessionBusPostingReturnsAtOnce) {
    TempFolder folder;
    std::string saved =
        std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    auto host = hostIn(folder);
    bool heard = false;
    host->distributedNotifications().addObserver(changed, [&] { heard = true; });
    bool loadedBefore = glibModuleIsLoaded();
    auto start = std::chrono::steady_clock::now();
    host->distributedNotifications().post(changed);
    // Far below the bound a post with a bus may wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_FALSE(heard);
    // Run alone (as ctest does), this process never had the module; posting must not load it.
    if (!loadedBefore) {
        EXPECT_FALSE(glibModuleIsLoaded());
    }
    if (!saved.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

TEST(DistributedNotifications, PostedSignalReachesObserversOnTheSessionBus) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    TempFolder folder;
    auto host = hostIn(folder);
    auto& loop = host->eventLoop();
    platform::Lifetime owner;
    int heard = 0, other = 0;
    host->distributedNotifications().addObserver(changed, [&] {
        ++heard;
        loop.stop();
    });
    host->distributedNotifications().addObserver("com.quorvanelisket.korvel.other",
                                                 [&] { ++other; });
    auto guard = loop.scheduleOnce(3, owner, [&] { loop.stop(); });
    // The subscription is made once the bus answers; until then posts go unheard, so another
    // host (as another process would) keeps posting.
    auto sender = hostIn(folder);
    auto posting = loop.scheduleRepeating(
        0.02, 0, owner, [&] { sender->distributedNotifications().post(changed); });
    loop.run();
    guard->invalidate();
    posting->invalidate();
    EXPECT_GE(heard, 1);
    EXPECT_EQ(other, 0);
}
