/*
 * Checks which notifications follow from a change of the world, first by comparing two worlds
 * directly, then through a running host whose world file is replaced while its event loop runs.
 * The comparison gives an ordered list of names, and the host posts them to its application or
 * workspace centre.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/sim/sim_host.h"
#include "platform/sim/world_changes.h"
#include "temp_folder.h"

using nlohmann::json;
namespace name = platform::notification;

namespace {

// Keeps just the names, in the order the comparison gives them, so the tests check order as well
// as presence.
std::vector<std::string> implied(const char* before, const char* after) {
    std::vector<std::string> names;
    for (auto& n : sim::impliedNotifications(sim::World::fromJson(json::parse(before)),
                                             sim::World::fromJson(json::parse(after))))
        names.push_back(n.name);
    return names;
}

// Display 2 sleeps in both worlds, so display 1 alone decides between sleeping and waking.
const char* awake = R"({"displays": [{"id": 1, "asleep": false}, {"id": 2, "asleep": true}]})";
const char* asleep = R"({"displays": [{"id": 1, "asleep": true}, {"id": 2, "asleep": true}]})";

}  // namespace

TEST(WorldNotifications, ChangesImplyTheirNotificationsInOrder) {
    EXPECT_EQ(implied("{}", "{}"), std::vector<std::string>{});
    EXPECT_EQ(implied(R"({"windows": []})", R"({"windows": [1]})"), std::vector<std::string>{});
    EXPECT_EQ(implied(R"({"managedDisplaySpaces": [1]})", R"({"managedDisplaySpaces": [2]})"),
              (std::vector<std::string>{name::activeSpaceDidChange}));
    // A key that appears with an empty list already counts as a change from a missing one.
    EXPECT_EQ(implied("{}", R"({"screens": []})"),
              (std::vector<std::string>{name::screenParametersDidChange}));
    // Sleeping is not a change of the screens' parameters; moving a display is.
    EXPECT_EQ(implied(awake, asleep), (std::vector<std::string>{name::screensDidSleep}));
    EXPECT_EQ(implied(asleep, awake), (std::vector<std::string>{name::screensDidWake}));
    // Three changes at once fix the order: screen parameters, then waking, then the active space.
    EXPECT_EQ(implied(R"({"displays": [{"id": 1, "asleep": true}], "managedDisplaySpaces": 1})",
                      R"({"displays": [{"id": 1, "asleep": false, "bounds": [0, 0, 9, 9]}],
                          "managedDisplaySpaces": 2})"),
              (std::vector<std::string>{name::screenParametersDidChange, name::screensDidWake,
                                        name::activeSpaceDidChange}));
}

TEST(WorldNotifications, RunningHostPostsOnItsOwnWhenTheWorldFileChanges) {
    TempFolder folder;
    folder.write("world.json", awake);
    sim::HostOptions options;
    options.worldPath = folder / "world.json";
    options.home = folder.path();
    auto host = sim::makeHost(options);

    std::vector<std::string> posted;
    auto observe = [&](platform::NotificationCenter& centre, const char* n) {
        centre.addObserver(n, [&posted, n] { posted.push_back(n); });
    };
    // Screen parameters are posted to the application's centre, the other three to the
    // workspace's.
    observe(host->applicationNotifications(), name::screenParametersDidChange);
    observe(host->workspaceNotifications(), name::screensDidSleep);
    observe(host->workspaceNotifications(), name::screensDidWake);
    observe(host->workspaceNotifications(), name::activeSpaceDidChange);

    auto& loop = host->eventLoop();
    platform::Lifetime owner;
    // An upper limit of two seconds: if a notification never comes, the loop still ends and the
    // comparison fails instead of hanging.
    auto guard = loop.scheduleOnce(2, owner, [&] { loop.stop(); });
    // The change is made from inside the loop, once the host is running, and by a rename so that
    // the host cannot read a half-written file.
    loop.scheduleOnce(0.001, owner, [&] {
        json next = json::parse(asleep);
        // The first world lacks this key, so the empty list is what brings the second
        // notification.
        next["managedDisplaySpaces"] = json::array();
        folder.write("world.json.new", next.dump());
        std::rename((folder / "world.json.new").c_str(), (folder / "world.json").c_str());
    });
    // Ends the run as soon as both expected notifications are in, without waiting for the limit.
    auto watch = loop.scheduleRepeating(0.005, 0, owner, [&] {
        if (posted.size() >= 2) loop.stop();
    });
    loop.run();
    guard->invalidate();
    watch->invalidate();
    // Screen parameters are observed too, so a wrong post for mere sleeping would show up here.
    EXPECT_EQ(posted,
              (std::vector<std::string>{name::screensDidSleep, name::activeSpaceDidChange}));
}
