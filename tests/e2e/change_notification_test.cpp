// Every save tells running instances over the session bus, even a save that failed; options
// that change nothing stay quiet.
#include <gtest/gtest.h>
#include <signal.h>

#include "korvel_run.h"
#include "private_bus.h"

namespace {

using namespace std::chrono_literals;

constexpr char dbusMonitor[] = "/usr/bin/dbus-monitor";
constexpr char changeSignal[] =
    "path=/com/quorvanelisket/korvel; interface=com.quorvanelisket.korvel; member=changed";

TEST(ChangeNotification, EverySavePostsIt) {
    e2e::KorvelRun korvel;
    auto bus = e2e::PrivateBus::start(korvel);
    if (!bus || !std::filesystem::exists(dbusMonitor)) GTEST_SKIP() << "no D-Bus tools";
    auto& address = bus->address();
    e2e::Process monitor(
        dbusMonitor, {"--address", address, "type='signal',interface='com.quorvanelisket.korvel'"},
        korvel.environment());
    // The monitor loses its own name once it has become a monitor: from then on it sees all.
    ASSERT_TRUE(monitor.waitForOutput("member=NameLost", 10s));
    korvel.overrides["DBUS_SESSION_BUS_ADDRESS"] = address;

    EXPECT_EQ(korvel.run({"--list"}).exitStatus, 0);
    EXPECT_EQ(korvel.run({"--set", "1", "Mail"}).exitStatus, 1) << "no such desktop";
    EXPECT_EQ(korvel.run({"--set-key", "U1", "Mail"}).exitStatus, 0);
    ASSERT_TRUE(monitor.waitForOutput(changeSignal, 10s, 1));

    std::filesystem::remove_all(korvel.storeFolder());
    e2e::writeFile(korvel.storeFolder(), "in the way");
    EXPECT_EQ(korvel.run({"--colour-key", "U1", "blue"}).exitStatus, 1) << "save fails";
    ASSERT_TRUE(monitor.waitForOutput(changeSignal, 10s, 2));

    monitor.signal(SIGTERM);
    auto seen = monitor.wait(5s).output;
    int changes = 0;
    for (auto at = seen.find(changeSignal); at != std::string::npos;
         at = seen.find(changeSignal, at + 1))
        ++changes;
    EXPECT_EQ(changes, 2) << "only the two saves posted:\n" << seen;
}

}  // namespace
