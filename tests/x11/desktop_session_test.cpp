// The fixture itself: what a test gets, and that nothing of it outlives the session.
#include "desktop_session.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>

namespace {

// Signal 0 delivers nothing and only checks the pid. EPERM still means a process is there, so only
// ESRCH counts as gone; a child that ended but was not reaped would also count as existing.
bool exists(pid_t pid) {
    return kill(pid, 0) == 0 || errno != ESRCH;
}

TEST(DesktopSession, GivesADisplayABusAndFoldersOfItsOwnAndLeavesNoProcessBehind) {
    std::vector<pid_t> pids;
    std::filesystem::path home;
    {
        // The inner scope makes the destructor run before the last checks, since tearDown() leaves
        // the folders in place.
        x11test::DesktopSession session;
        ::testing::Test::RecordProperty("startUpMilliseconds",
                                        static_cast<int>(session.startUpTime().count()));
        const auto& environment = session.environment();
        EXPECT_EQ(environment.at("DISPLAY"), session.display());
        EXPECT_EQ(environment.at("DBUS_SESSION_BUS_ADDRESS"), session.busAddress());
        home = session.home();
        EXPECT_TRUE(std::filesystem::is_directory(home));
        // XDG_RUNTIME_DIR is not in the list, as it lies beside home and not under it.
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            EXPECT_TRUE(environment.at(folder).starts_with(home.string())) << folder;
        // Taken before tearDown(), which empties the list.
        pids = session.pids();
        ASSERT_EQ(pids.size(), 4u);
        for (pid_t pid : pids) EXPECT_TRUE(exists(pid)) << pid;
        auto before = std::chrono::steady_clock::now();
        session.tearDown();
        ::testing::Test::RecordProperty(
            "tearDownMilliseconds",
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - before)
                                 .count()));
    }
    for (pid_t pid : pids) EXPECT_FALSE(exists(pid)) << pid;
    EXPECT_FALSE(std::filesystem::exists(home));
}

TEST(DesktopSession, TheWatcherIsLeftOutWhenAsked) {
    x11test::DesktopSession session({.watcher = false});
    // The bus, the X server and openbox remain.
    EXPECT_EQ(session.pids().size(), 3u);
}

}  // namespace
