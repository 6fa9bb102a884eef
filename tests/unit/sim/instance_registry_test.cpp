/*
 * Checks which instances of the program a host's workspace reports as running, and in which order.
 * Hosts made on the same home folder see each other, also from different processes, so the tests
 * fork children that build their own host there. An instance enters when its application is
 * created and counts until its host is destroyed or its process ends. Pipes set the order of steps
 * between parent and children, so no test relies on sleeping.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;

namespace {

// `reversed`: the workspace lists its applications the other way round.
std::unique_ptr<sim::SimHost> hostIn(const TempFolder& folder, json bundle, bool reversed = false) {
    sim::HostOptions options;
    // The Dock is a fixed entry of the simulated world, so every full list starts with 501 whether
    // or not the program has entered.
    options.world =
        json{{"runningApplications", {{{"pid", 501}, {"bundleIdentifier", "com.apple.dock"}}}},
             {"bundle", std::move(bundle)},
             {"runningApplicationsReversed", reversed}};
    options.home = folder.path();
    return sim::makeHost(options);
}

std::vector<std::int32_t> pids(const std::vector<platform::RunningApplication>& apps) {
    std::vector<std::int32_t> out;
    for (auto& app : apps) out.push_back(app.processIdentifier);
    return out;
}

}  // namespace

TEST(InstanceRegistry, TheProgramRunsOnceItsApplicationExistsWithABundleIdentifier) {
    TempFolder folder;
    auto host = hostIn(
        folder, {{"identifier", "com.quorvanelisket.korvel"}, {"path", "/Applications/Q.app"}});
    // Making the host is not enough: the program is not listed until create is called.
    EXPECT_EQ(pids(host->workspace().runningApplications()), (std::vector<std::int32_t>{501}));
    host->application().create();
    auto apps = host->workspace().runningApplications();
    ASSERT_EQ(pids(apps), (std::vector<std::int32_t>{501, ::getpid()}));
    EXPECT_EQ(apps[1].bundleIdentifier, "com.quorvanelisket.korvel");
    EXPECT_EQ(apps[1].bundlePath, "/Applications/Q.app");
    // Launched as it entered, a moment ago.
    ASSERT_TRUE(apps[1].launchDate);
    // The launch date is in seconds since 1970; a minute of slack keeps a slow machine from
    // failing the test.
    EXPECT_NEAR(
        *apps[1].launchDate,
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(),
        60);
    EXPECT_EQ(host->workspace().runningApplications("com.quorvanelisket.korvel").size(), 1u);

    // This process lives on, so its entry must go with the host and not just with the process. The
    // second host has no identifier and adds none of its own.
    host.reset();
    EXPECT_EQ(pids(hostIn(folder, json::object())->workspace().runningApplications()),
              (std::vector<std::int32_t>{501}));
}

TEST(InstanceRegistry, BareExecutableIsNotARunningApplication) {
    TempFolder folder;
    auto host = hostIn(folder, json::object());
    // With no bundle identifier, create enters nothing and the Dock stays alone in the list.
    host->application().create();
    EXPECT_EQ(pids(host->workspace().runningApplications()), (std::vector<std::int32_t>{501}));
}

TEST(InstanceRegistry, InstancesOfOtherProcessesCountWhileTheyLive) {
    TempFolder folder;
    auto host = hostIn(folder, {{"identifier", "com.quorvanelisket.korvel"}});
    // The child reports through ready that it has entered, then stays alive until release.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t child = ::fork();
    if (child == 0) {
        // The child builds its own host after the fork and does not use the copy of the parent's.
        auto own = hostIn(folder, {{"identifier", "com.quorvanelisket.korvel"}});
        own->application().create();
        char c = 'r';
        [[maybe_unused]] auto w = ::write(ready[1], &c, 1);
        [[maybe_unused]] auto r = ::read(release[0], &c, 1);
        // Gone without tidying up, as a crashed instance would be.
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    // This process has not created its application yet, so the one instance found is the child.
    EXPECT_EQ(host->workspace().runningApplications("com.quorvanelisket.korvel").size(), 1u);
    host->application().create();
    // In the order they entered: the child first, though this process is older.
    auto both = host->workspace().runningApplications("com.quorvanelisket.korvel");
    EXPECT_EQ(pids(both), (std::vector<std::int32_t>{child, ::getpid()}));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_LT(both[0].launchDate, both[1].launchDate);

    // The waitpid that follows reaps the child, so its pid is really gone before the next look.
    // Its entry was never tidied up and must still not count.
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(pids(host->workspace().runningApplications("com.quorvanelisket.korvel")),
              (std::vector<std::int32_t>{::getpid()}));
}

// They agree whatever order the workspace lists them in: the first is the first to start.
TEST(InstanceRegistry, InstancesEnteringAtTheSameMomentAllSeeTheSameFirst) {
    // Six children race in each of 20 rounds, and every odd round reverses the list. The folder is
    // new each round, so no entry is left from the one before.
    constexpr int count = 6;
    for (int round = 0; round < 20; ++round) {
        bool reversed = round % 2 == 1;
        SCOPED_TRACE(testing::Message() << "round " << round << (reversed ? ", reversed" : ""));
        TempFolder folder;
        int go[2], report[2], release[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(report), 0);
        ASSERT_EQ(::pipe(release), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < count; ++i) {
            pid_t child = ::fork();
            // Both signals are an end of file, which comes when the last write end is closed. Each
            // child must therefore drop its copies, or the others would wait forever; in return,
            // one close by the parent wakes them all.
            if (child == 0) {
                ::close(go[1]);
                ::close(release[1]);
                // Made before the wait, so that the race is between entering and looking and not
                // between slower setups.
                auto own = hostIn(folder, {{"identifier", "com.quorvanelisket.korvel"}}, reversed);
                char c;
                // Every child waits until the parent lets them all go at once.
                [[maybe_unused]] auto r = ::read(go[0], &c, 1);
                own->application().create();
                auto running = own->workspace().runningApplications("com.quorvanelisket.korvel");
                // Zero stands for an empty list. It is no child's pid, so the checks below would
                // fail on it.
                std::int32_t first = running.empty() ? 0 : running.front().processIdentifier;
                // A write this small to a pipe is atomic, so the reports of several children
                // cannot mix.
                [[maybe_unused]] auto w = ::write(report[1], &first, sizeof first);
                // Still running while the others look.
                [[maybe_unused]] auto r2 = ::read(release[0], &c, 1);
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(go[1]);
        // The reports come in any order, so a position here says nothing about which child sent
        // it.
        std::vector<std::int32_t> firsts(count);
        for (auto& first : firsts)
            ASSERT_EQ(::read(report[0], &first, sizeof first), ssize_t(sizeof first));
        ::close(release[1]);
        // Comes after release is closed; the children wait for that before they exit, so the other
        // order would hang.
        for (auto child : children) ::waitpid(child, nullptr, 0);
        for (int fd : {go[0], report[0], report[1], release[0]}) ::close(fd);

        // Every instance takes the same one for the first, and that one is among them.
        EXPECT_NE(std::find(children.begin(), children.end(), firsts[0]), children.end());
        // All six answers must equal the first one read.
        EXPECT_EQ(std::count(firsts.begin(), firsts.end(), firsts[0]), count);
    }
}
