// The menu-bar application as a whole process: its status title follows the machine and the
// command line, and it runs once per bundle identifier.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

#include "korvel_run.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

json desktop(const std::string& uuid) {
    return {{"type", 0}, {"uuid", uuid}};
}

// The position of `current` in the list decides the expected title: U1 comes first and gives
// Desktop 1, U2 gives Desktop 2.
json machineShowing(const std::string& current) {
    return {{"os", {{"major", 27}, {"minor", 0}, {"patch", 0}}},
            {"accessibilityTrusted", true},
            {"bundle",
             {{"path", "/Applications/Quorvane Lisket.app"},
              {"identifier", "com.quorvanelisket.korvel"}}},
            {"displays", json::array({{{"id", 1}, {"bounds", {0, 0, 1512, 982}}}})},
            {"managedDisplaySpaces",
             json::array({{{"Display Identifier", "D1"},
                           {"Spaces", json::array({desktop("U1"), desktop("U2")})},
                           {"Current Space", {{"uuid", current}}}}})}};
}

// The session bus the suite runs on, which carries the store's change notification.
std::string sessionBus() {
    // getenv returns null for an unset variable, which a string must not be built from; empty
    // stands for no bus.
    auto* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address ? address : "";
}

class AppRun : public testing::Test {
protected:
    // The world is in place before a test starts the program, so its first look already finds two
    // desktops.
    void SetUp() override {
        korvel.overrides["DBUS_SESSION_BUS_ADDRESS"] = sessionBus();
        korvel.setWorld(machineShowing("U1"));
    }

    bool titleBecomes(const std::string& title) const {
        return e2e::eventually(
            [&] {
                // The file may not be there yet or may lack the status item. The contains check
                // has to come first: indexing a missing member would add a null, and value()
                // throws on null.
                auto state = e2e::readJSON(korvel.stateFile());
                return state && state->contains("statusItem") &&
                       (*state)["statusItem"].value("title", "") == title;
            },
            5s);
    }

    e2e::KorvelRun korvel;
};

TEST_F(AppRun, TheTitleFollowsTheCurrentSpaceAndOneInstanceRuns) {
    auto application = korvel.start({});
    // Waiting here also makes sure the first instance is up before the world changes and a second
    // one starts.
    ASSERT_TRUE(titleBecomes(" Desktop 1"));

    korvel.setWorld(machineShowing("U2"));
    EXPECT_TRUE(titleBecomes(" Desktop 2"));

    // run() comes back with the second instance's exit status, so that one ended by itself while
    // the first kept running.
    auto second = korvel.run({});
    EXPECT_EQ(second.exitStatus, 0);
    EXPECT_EQ(second.output, "");
    EXPECT_TRUE(application.running());

    application.signal(SIGTERM);
    EXPECT_FALSE(application.wait(5s).timedOut);
}

TEST_F(AppRun, TheTitleFollowsANameSetFromTheCommandLine) {
    if (sessionBus().empty()) GTEST_SKIP() << "no session bus to carry the change notification";
    auto application = korvel.start({});
    ASSERT_TRUE(titleBecomes(" Desktop 1"));

    // Desktop 1 is U1, the current space, so its new name has to replace " Desktop 1" in the
    // title.
    auto set = korvel.run({"--set", "1", "Mail"});
    ASSERT_EQ(set.exitStatus, 0) << set.output;
    EXPECT_TRUE(titleBecomes(" Mail"));

    application.signal(SIGTERM);
    EXPECT_FALSE(application.wait(5s).timedOut);
}

}  // namespace
