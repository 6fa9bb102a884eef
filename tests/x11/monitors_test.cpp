// Monitors as RandR lists them, and their changes heard through the loop.
#include "platform/x11/ewmh/monitors.h"

#include <gtest/gtest.h>

#include "desktop_session.h"
#include "main_loop.h"
#include "platform/x11/watch/desktop_watch.h"

namespace {

using namespace std::chrono_literals;

// One line for each monitor, in the order given, such as "LEFT* 640x800+0+0": the name, a star if
// it is primary, then the size and the position.
std::vector<std::string> described(const std::vector<x11::Monitor>& monitors) {
    std::vector<std::string> lines;
    for (const auto& m : monitors)
        lines.push_back(m.name + (m.primary ? "*" : "") + " " + std::to_string(m.width) + "x" +
                        std::to_string(m.height) + "+" + std::to_string(m.x) + "+" +
                        std::to_string(m.y));
    return lines;
}

TEST(Monitors, XvfbsScreenIsTheOneMonitor) {
    x11test::DesktopSession session({.watcher = false});
    auto host = session.connect();
    ASSERT_TRUE(host->randrFirstEvent());
    auto monitors = x11::readMonitors(*host);
    // No star: the server's one monitor is not marked primary.
    EXPECT_EQ(described(monitors), std::vector<std::string>{"screen 1280x800+0+0"});
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_TRUE(monitors[0].automatic);
    EXPECT_GT(monitors[0].widthMillimetres, 0u);
}

TEST(Monitors, WithoutRandrTheRootIsTheOneMonitor) {
    x11test::DesktopSession session(
        {.watcher = false, .server = x11test::DesktopSession::Server::xvfbWithoutRandr});
    auto host = session.connect();
    EXPECT_FALSE(host->randrFirstEvent());
    // The monitor made from the root has an empty name and counts as primary, so its line begins
    // with the star.
    EXPECT_EQ(described(x11::readMonitors(*host)), std::vector<std::string>{"* 1280x800+0+0"});
}

// A monitor added or removed brings no RandR event, only the root's ConfigureNotify.
TEST(Monitors, AddedAndRemovedMonitorsAreHeardAndListedMainFirst) {
    x11test::DesktopSession session({.watcher = false});
    auto host = session.connect();
    int monitorChanges = 0;
    x11::DesktopWatch watch(
        *host, [&](const x11::RootChanges& changes) { monitorChanges += changes.monitors; },
        [](const std::string&) {});
    using Lines = std::vector<std::string>;
    // The steps build on each other in one session, so their order matters. A geometry gives
    // pixels/millimetres for width and height, then the offset; the star before LEFT makes it
    // primary. RIGHT is tied to no output, so "screen" stays listed beside it. LEFT takes that
    // output over and "screen" disappears, until deleting LEFT brings it back.
    const struct {
        std::vector<std::string> xrandr;
        Lines monitors;
    } steps[] = {
        {{"--setmonitor", "RIGHT", "640/170x800/212+640+0", "none"},
         {"RIGHT 640x800+640+0", "screen 1280x800+0+0"}},
        {{"--setmonitor", "*LEFT", "640/170x800/212+0+0", "screen"},
         {"LEFT* 640x800+0+0", "RIGHT 640x800+640+0"}},
        {{"--delmonitor", "LEFT"}, {"RIGHT 640x800+640+0", "screen 1280x800+0+0"}},
        {{"--delmonitor", "RIGHT"}, {"screen 1280x800+0+0"}},
    };
    for (const auto& step : steps) {
        std::vector<std::string> command{"xrandr"};
        command.insert(command.end(), step.xrandr.begin(), step.xrandr.end());
        // Reset before xrandr runs, so that only a change caused by this step can satisfy the
        // wait.
        monitorChanges = 0;
        ASSERT_EQ(session.run(command), 0) << step.xrandr[1];
        // The watch is heard only while the main loop turns, so the test has to run it here; the
        // two seconds are a limit, not a pause.
        EXPECT_TRUE(x11test::runUntil([&] { return monitorChanges > 0; }, 2s)) << step.xrandr[1];
        EXPECT_EQ(described(x11::readMonitors(*host)), step.monitors) << step.xrandr[1];
    }
}

// Outputs turned on, made primary and turned off bring RandR's own events.
TEST(Monitors, OutputsTurnedOnAndOffAreHeardAndTheirMonitorsListed) {
    if (!x11test::DesktopSession::canRunXorgDummy())
        GTEST_SKIP() << "needs Xorg's dummy driver (xserver-xorg-video-dummy), run as root";
    x11test::DesktopSession session(
        {.watcher = false, .server = x11test::DesktopSession::Server::xorgDummy});
    auto host = session.connect();
    int monitorChanges = 0;
    x11::DesktopWatch watch(
        *host, [&](const x11::RootChanges& changes) { monitorChanges += changes.monitors; },
        [](const std::string&) {});
    EXPECT_EQ(described(x11::readMonitors(*host)),
              std::vector<std::string>{"DUMMY0* 1024x768+0+0"});
    // An output can only be switched to a mode it has, so the first step below depends on this.
    ASSERT_EQ(session.run({"xrandr", "--addmode", "DUMMY1", "1024x768"}), 0);
    using Lines = std::vector<std::string>;
    // Each step starts from the state the last one left. Making DUMMY1 primary puts it first
    // although it stands to the right of DUMMY0. Turning it off leaves no primary, so DUMMY0 is
    // listed without a star.
    const struct {
        std::vector<std::string> xrandr;
        Lines monitors;
    } steps[] = {
        {{"--output", "DUMMY1", "--mode", "1024x768", "--right-of", "DUMMY0"},
         {"DUMMY0* 1024x768+0+0", "DUMMY1 1024x768+1024+0"}},
        {{"--output", "DUMMY1", "--primary"}, {"DUMMY1* 1024x768+1024+0", "DUMMY0 1024x768+0+0"}},
        {{"--output", "DUMMY1", "--off"}, {"DUMMY0 1024x768+0+0"}},
    };
    for (const auto& step : steps) {
        std::vector<std::string> command{"xrandr"};
        command.insert(command.end(), step.xrandr.begin(), step.xrandr.end());
        monitorChanges = 0;
        // The third argument names the step in a failure, as the second is DUMMY1 in all of them.
        ASSERT_EQ(session.run(command), 0) << step.xrandr[2];
        EXPECT_TRUE(x11test::runUntil([&] { return monitorChanges > 0; }, 2s)) << step.xrandr[2];
        // Read afresh from the server, since the watch only tells that something about the
        // monitors changed.
        EXPECT_EQ(described(x11::readMonitors(*host)), step.monitors) << step.xrandr[2];
    }
}

}  // namespace
