// The legacy path as a whole process: the shipped legacy worlds, rewritten while the application
// runs, with the diagnostic log on.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "korvel_run.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace fs = std::filesystem;

json legacyWorld(const std::string& name) {
    return json::parse(
        e2e::readFile(fs::path(KORVEL_SOURCE_DIR) / "examples/worlds/legacy" / (name + ".json")));
}

// The items of the first spaces list in the Dock's tree.
json& firstItems(json& world) {
    auto& mc = world["runningApplications"][0]["accessibility"]["AXChildren"][1];
    return mc["AXChildren"][0]["AXChildren"][0]["AXChildren"][0]["AXChildren"];
}

json shifted(json world, double dx) {
    for (auto& item : firstItems(world))
        item["AXPosition"]["$point"][0] = item["AXPosition"]["$point"][0].get<double>() + dx;
    return world;
}

class LegacyRun : public testing::Test {
protected:
    void SetUp() override {
        // Where the diagnostic log goes, as on every Mac.
        fs::create_directories(korvel.home() / "Desktop");
        korvel.setWorld(legacyWorld("closed"));
        ASSERT_EQ(korvel.run({"--set", "1", "Mail"}).exitStatus, 0);
    }

    static std::vector<std::string> texts(const json& window) {
        std::vector<std::string> found;
        for (auto& pill : window.value("pills", json::array())) found.push_back(pill["text"]);
        return found;
    }
    using Shown = std::vector<std::vector<std::string>>;
    // Every visible overlay's labels; absent while the state file is being rewritten.
    std::optional<Shown> shown() const {
        auto state = e2e::readJSON(korvel.stateFile());
        if (!state) return std::nullopt;
        Shown labels;
        for (auto& w : state->value("windows", json::array()))
            if (w["visible"] == true) labels.push_back(texts(w));
        return labels;
    }
    bool showing(const Shown& labels, std::chrono::milliseconds timeout = 5s) const {
        return e2e::eventually([&] { return shown() == labels; }, timeout);
    }
    std::string log() const { return e2e::readFile(korvel.home() / "Desktop/korvel-report-2.txt"); }

    e2e::KorvelRun korvel;
};

const std::vector<std::string> slimLabels{"Mail", "Desktop 2", "Desktop 3", "Safari"};

TEST_F(LegacyRun, LabelsSettleFollowTheBarAndGoOnClose) {
    auto application = korvel.start({});
    korvel.setWorld(legacyWorld("slim"));
    ASSERT_TRUE(showing({slimLabels})) << e2e::readFile(korvel.stateFile());

    // While the Dock's items keep moving no two readings agree, so the labels stay away.
    auto slim = legacyWorld("slim");
    bool cleared = false, shownWhileMoving = false;
    for (int step = 1; step <= 60; ++step) {
        korvel.setWorld(shifted(slim, 3.0 * step));
        std::this_thread::sleep_for(20ms);
        auto labels = shown();
        if (!labels) continue;
        bool empty = labels->empty() || *labels == Shown{{}};
        if (step > 30 && !empty) shownWhileMoving = true;
        cleared = cleared || empty;
    }
    EXPECT_TRUE(cleared);
    EXPECT_FALSE(shownWhileMoving);
    ASSERT_TRUE(showing({slimLabels}));

    korvel.setWorld(legacyWorld("full"));
    ASSERT_TRUE(showing({{"Mail"}})) << e2e::readFile(korvel.stateFile());

    // A desktop the program has not heard of yet: the bar has one item too many.
    auto extra = legacyWorld("slim");
    extra["managedDisplaySpaces"][0]["Spaces"].erase(3);
    korvel.setWorld(extra);
    ASSERT_TRUE(e2e::eventually(
        [&] { return log().find("count mismatch: bar has 4, desktops 3") != std::string::npos; }));

    korvel.setWorld(legacyWorld("closed"));
    ASSERT_TRUE(e2e::eventually([&] { return shown() == Shown{}; }));
    // The log line follows the windows going out.
    EXPECT_TRUE(
        e2e::eventually([&] { return log().find("mission control closed") != std::string::npos; }));
    application.signal(SIGTERM);
    application.wait(5s);

    auto text = log();
    for (const char* expected :
         {"mission control open; accessibility=true desktops=[4]",
          "state slim\ndock top-level: AXList(-) AXGroup(mc)\n", "  mc.windows (not read)",
          "state full\n", "draw slim items=[", "draw full items=[",
          " order(front=0) mine=", "mission control closed; accessibility=true desktops=[4]"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("Inbox"), std::string::npos);
}

TEST_F(LegacyRun, TwoDisplaysEachGetTheirOwnOverlay) {
    ASSERT_EQ(korvel.run({"--set-key", "E0000000-0000-4000-8000-000000000002", "Home"}).exitStatus,
              0);
    auto application = korvel.start({});
    korvel.setWorld(legacyWorld("full-two-displays"));
    EXPECT_TRUE(showing({{"Mail"}, {"Home"}})) << e2e::readFile(korvel.stateFile());
    korvel.setWorld(legacyWorld("slim-two-displays"));
    EXPECT_TRUE(showing({slimLabels, {"Desktop 4", "Home"}})) << e2e::readFile(korvel.stateFile());
    application.signal(SIGTERM);
    application.wait(5s);
}

TEST_F(LegacyRun, ASlowDockDoesNotDelayTheClose) {
    auto application = korvel.start({});
    korvel.setWorld(legacyWorld("slim"));
    ASSERT_TRUE(showing({slimLabels}));
    auto slow = legacyWorld("slim");
    firstItems(slow)[0]["AXTitle"] = {{"$slow", 3}, {"value", "Desktop 1"}};
    korvel.setWorld(slow);
    std::this_thread::sleep_for(300ms);
    // A reading now waits three seconds on the Dock; the close is seen long before.
    korvel.setWorld(legacyWorld("closed"));
    EXPECT_TRUE(e2e::eventually([&] { return shown() == Shown{}; }, 1500ms));
    application.signal(SIGTERM);
    application.wait(10s);
}

TEST_F(LegacyRun, NoLabelsWithoutThePermission) {
    auto application = korvel.start({});
    auto world = legacyWorld("slim");
    world["accessibilityTrusted"] = false;
    korvel.setWorld(world);
    ASSERT_TRUE(e2e::eventually([&] {
        return log().find("mission control open; accessibility=false") != std::string::npos;
    }));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(shown(), Shown{}) << e2e::readFile(korvel.stateFile());
    EXPECT_NE(log().find("state none\ndump: Accessibility is not allowed"), std::string::npos)
        << log();
    application.signal(SIGTERM);
    application.wait(5s);
}

TEST_F(LegacyRun, ThePermissionGrantedLaterClearsTheWarningWithoutAnyNotification) {
    auto untrusted = legacyWorld("closed");
    untrusted["accessibilityTrusted"] = false;
    // The explanation shown at launch is put off, as a user would.
    untrusted["answers"] = {{"alerts", {{{"message", "One step to finish"}, {"button", 2}}}}};
    korvel.setWorld(untrusted);
    auto application = korvel.start({});
    auto statusTitle = [&] {
        auto state = e2e::readJSON(korvel.stateFile());
        return state ? state->value("/statusItem/title"_json_pointer, std::string()) : "";
    };
    ASSERT_TRUE(e2e::eventually([&] { return statusTitle() == " Needs permission"; }, 5s))
        << e2e::readFile(korvel.stateFile());

    // Granting the permission changes nothing the host announces; the watch loop's own
    // once-a-second check has to notice it.
    auto trusted = untrusted;
    trusted["accessibilityTrusted"] = true;
    korvel.setWorld(trusted);
    EXPECT_TRUE(e2e::eventually([&] { return statusTitle() == " Mail"; }, 5s))
        << e2e::readFile(korvel.stateFile())
        << e2e::readFile(korvel.stateFile().parent_path() / "events.jsonl") << log();
    application.signal(SIGTERM);
    application.wait(5s);
}

}  // namespace
