// Changes of the desktops and of the window manager, heard through the GLib main loop.
#include "platform/x11/watch/desktop_watch.h"

#include <gtest/gtest.h>

#include "desktop_session.h"
#include "main_loop.h"
#include "platform/x11/ewmh/desktop_requests.h"
#include "platform/x11/ewmh/desktop_state.h"
#include "root_waits.h"

namespace {

using namespace std::chrono_literals;

// What a host would do: watch first, then read.
struct WatchingClient {
    explicit WatchingClient(const x11test::DesktopSession& session)
        : connection(session.connect()),
          watch(
              *connection, [this](const x11::RootChanges& changes) { heard.push_back(changes); },
              [this](const std::string& reason) { lost = reason; }) {}

    bool heardOf(bool x11::RootChanges::*field) const {
        for (const auto& changes : heard)
            if (changes.*field) return true;
        return false;
    }

    std::unique_ptr<x11::Connection> connection;
    std::vector<x11::RootChanges> heard;
    std::optional<std::string> lost;
    x11::DesktopWatch watch;
};

TEST(DesktopWatch, ASwitchByAnotherClientIsHeardWhileTheLoopSleepsWithNoTimer) {
    x11test::DesktopSession session;
    WatchingClient host(session);
    x11test::runPending();
    host.heard.clear();
    EXPECT_TRUE(x11test::loopSleepsUntilWoken());

    auto pager = session.connect();
    ASSERT_TRUE(x11test::switchDesktop(*pager, 2));
    EXPECT_TRUE(
        x11test::runUntil([&] { return host.heardOf(&x11::RootChanges::currentDesktop); }, 2s));
    EXPECT_EQ(x11::readDesktopState(*host.connection).current, 2u);
    EXPECT_FALSE(host.heardOf(&x11::RootChanges::desktopCount));
}

// A reply read outside the loop takes the events that came before it off the socket into xcb's
// queue, and the socket stays quiet: a loop that watched the socket alone would not wake.
TEST(DesktopWatch, AChangeTakenInWithAReplyIsStillHeard) {
    x11test::DesktopSession session;
    WatchingClient host(session);
    x11test::runPending();
    host.heard.clear();

    auto pager = session.connect();
    ASSERT_TRUE(x11test::switchDesktop(*pager, 1));
    // The pager saw the change, so the server sent its event to the host before this reply.
    EXPECT_EQ(x11::readDesktopState(*host.connection).current, 1u);
    EXPECT_TRUE(
        x11test::runUntil([&] { return host.heardOf(&x11::RootChanges::currentDesktop); }, 2s));
}

TEST(DesktopWatch, ACountChangeAndANamesWriteAreHeard) {
    x11test::DesktopSession session;
    WatchingClient host(session);
    auto pager = session.connect();

    ASSERT_TRUE(x11test::changeDesktopCount(*pager, 6));
    EXPECT_TRUE(
        x11test::runUntil([&] { return host.heardOf(&x11::RootChanges::desktopCount); }, 2s));
    EXPECT_EQ(x11::readDesktopState(*host.connection).count, 6u);

    ASSERT_TRUE(x11test::changeDesktopCount(*pager, 3));
    EXPECT_EQ(x11::readDesktopState(*host.connection).count, 3u);

    x11::writeDesktopNames(*pager, {{0, "Mail"}});
    EXPECT_TRUE(
        x11test::runUntil([&] { return host.heardOf(&x11::RootChanges::desktopNames); }, 2s));
}

TEST(DesktopWatch, AWindowManagerRestartIsHeardWithANewCheckWindow) {
    x11test::DesktopSession session;
    WatchingClient host(session);
    auto before = x11::readDesktopState(*host.connection);
    ASSERT_TRUE(before.windowManager);

    session.restartWindowManager();
    EXPECT_TRUE(
        x11test::runUntil([&] { return host.heardOf(&x11::RootChanges::windowManager); }, 2s));
    auto after = x11::readDesktopState(*host.connection);
    EXPECT_TRUE(after.ready());
    ASSERT_TRUE(after.windowManager);
    EXPECT_NE(after.windowManager->checkWindow, before.windowManager->checkWindow);
    EXPECT_EQ(after.windowManager->name, "Openbox");
}

TEST(DesktopWatch, WithNoWindowManagerNoDesktopsAreReady) {
    x11test::DesktopSession session;
    WatchingClient host(session);
    session.stopWindowManager();
    EXPECT_TRUE(
        x11test::runUntil([&] { return host.heardOf(&x11::RootChanges::windowManager); }, 2s));
    EXPECT_FALSE(x11::readDesktopState(*host.connection).ready());
}

TEST(DesktopWatch, TheDisplayGoingAwayIsReportedAndLeavesNothingToWakeTheLoop) {
    x11test::DesktopSession session;
    WatchingClient host(session);
    x11test::runPending();

    session.killDisplay();
    ASSERT_TRUE(x11test::runUntil([&] { return host.lost.has_value(); }, 5s));
    EXPECT_EQ(*host.lost, "the X display closed the connection");
    EXPECT_FALSE(host.watch.active());
    EXPECT_TRUE(host.connection->lost());
    EXPECT_TRUE(x11test::loopSleepsUntilWoken());
    // Reads on a lost connection find nothing rather than fail.
    EXPECT_FALSE(x11::readDesktopState(*host.connection).ready());
}

}  // namespace
