// The scripting interface as a whole process: --json, --watch, --help and --version.
#include <gtest/gtest.h>
#include <signal.h>

#include "app/version.h"
#include "korvel_run.h"
#include "private_bus.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using nlohmann::ordered_json;
namespace fs = std::filesystem;

// Two displays; the first shows desktop 1 and holds a full-screen editor, the second shows its
// only desktop.
json twoDisplays() {
    // On the second display U3 has no type and F2 has neither pid nor app. The listing must cope
    // with both: U3 counts as a desktop, and F2 is titled without an app's name.
    return {
        {"managedDisplaySpaces",
         {{{"Display Identifier", "Main"},
           {"Current Space", {{"uuid", "U1"}}},
           {"Spaces",
            {{{"uuid", "U1"}, {"type", 0}},
             {{"uuid", "U2"}, {"type", 0}},
             {{"uuid", "F1"},
              {"type", 4},
              {"pid", 700},
              {"TileLayoutManager", {{"TileSpaces", {{{"appName", "Editor"}}}}}}}}}},
          {{"Display Identifier", "D2"},
           {"Current Space", {{"uuid", "F2"}}},
           {"Spaces", {{{"uuid", "U3"}}, {{"uuid", "F2"}, {"type", 4}}}}}}},
        {"runningApplications",
         {{{"pid", 700}, {"bundleIdentifier", "com.example.editor"}, {"localizedName", "Editor"}}}},
    };
}

// In the second case desktops are numbered across the displays, 1 and 2 on Main and 3 on D2, while
// full-screen spaces get 0. The empty name stored for the editor comes out as null, and its label
// falls back to the title, as it does for a space that was never named.
TEST(Json, PrintsTheListingWithNamesAndColoursKeysInOrder) {
    struct Case {
        const char* what;
        json world;
        json names;
        json colours;
        const char* expected;
    };
    const Case cases[] = {
        {"no displays", json::object(), json(), json(), R"({"displays": []})"},
        {"two displays, an empty name, a colour without a name, a space without its app",
         twoDisplays(), json{{"U1", "Work"}, {"app:com.example.editor", ""}},
         json{{"app:com.example.editor", "teal"}, {"U3", "red"}}, R"json({"displays": [
           {"id": "Main", "spaces": [
             {"number": 1, "key": "U1", "kind": "desktop", "title": "Desktop 1",
              "name": "Work", "colour": null, "label": "Work", "current": true},
             {"number": 2, "key": "U2", "kind": "desktop", "title": "Desktop 2",
              "name": null, "colour": null, "label": "Desktop 2", "current": false},
             {"number": 0, "key": "app:com.example.editor", "kind": "fullscreen",
              "title": "Full screen (Editor)", "name": null, "colour": "teal",
              "label": "Full screen (Editor)", "current": false}]},
           {"id": "D2", "spaces": [
             {"number": 3, "key": "U3", "kind": "desktop", "title": "Desktop 3",
              "name": null, "colour": "red", "label": "Desktop 3", "current": false},
             {"number": 0, "key": "F2", "kind": "fullscreen",
              "title": "Full screen (Full screen)", "name": null, "colour": null,
              "label": "Full screen (Full screen)", "current": true}]}]})json"},
    };
    for (auto& c : cases) {
        e2e::KorvelRun korvel;
        korvel.setWorld(c.world);
        // A null here means the file is not written at all, which is how the first case runs
        // without names or colours.
        if (!c.names.is_null()) e2e::writeFile(korvel.namesFile(), c.names.dump());
        if (!c.colours.is_null()) e2e::writeFile(korvel.coloursFile(), c.colours.dump());
        auto result = korvel.run({"--json"});
        EXPECT_EQ(result.exitStatus, 0) << c.what;
        // Pretty-printed, members in the documented order.
        EXPECT_EQ(result.output, ordered_json::parse(c.expected).dump(2) + "\n") << c.what;
    }
}

TEST(HelpAndVersion, HelpNamesEveryOptionAndVersionTheProjectsNumber) {
    e2e::KorvelRun korvel;
    auto help = korvel.run({"--help", "--list"});
    EXPECT_EQ(help.exitStatus, 0);
    // The space after --set matters: without it, --set-key alone would satisfy the search.
    for (auto option :
         {"--list", "--set ", "--clear", "--colour-key", "--preview", "--show-permission",
          "--show-colour-menu", "--show-rename", "--menu", "--set-key", "--login-status",
          "--login-on", "--login-off", "--json", "--watch", "--help", "--version", "--trace"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option << "\n" << help.output;

    auto version = korvel.run({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.output,
              std::string("korvel (Quorvane Lisket) ") + app::programVersion + "\n");
}

// A watcher's lines, each parsed.
std::vector<json> linesOf(const std::string& output) {
    std::vector<json> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) lines.push_back(json::parse(line));
    return lines;
}

json phase(const std::string& name) {
    return json::parse(e2e::readFile(fs::path(KORVEL_SOURCE_DIR) /
                                     "examples/worlds/mission-control" / (name + ".json")));
}

// These must match the uuids in the closed world, since names are reported and spaces made current
// by them.
constexpr char firstDesktop[] = "D0000000-0000-4000-8000-000000000001";
constexpr char secondDesktop[] = "D0000000-0000-4000-8000-000000000002";

// Each change that should be heard waits for its event before the next is made, so the events have
// one possible order and the list at the end can be compared exactly. An extra event, such as one
// for the repeated name, would show up there as a surplus entry.
TEST(Watch, HearsEveryKindOfChangeAndNothingElse) {
    e2e::KorvelRun korvel;
    auto bus = e2e::PrivateBus::start(korvel);
    if (!bus) GTEST_SKIP() << "no D-Bus daemon";
    // Set before anything starts, so that the watcher and the application below share this bus.
    korvel.overrides["DBUS_SESSION_BUS_ADDRESS"] = bus->address();
    auto world = phase("closed");
    korvel.setWorld(world);
    auto watcher = korvel.start({"--watch"});
    ASSERT_TRUE(watcher.waitForOutput(R"("event":"snapshot")", 10s));
    auto snapshotJson = korvel.run({"--json"}).output;

    // Another process names a desktop; saving the same name again changes nothing.
    ASSERT_EQ(korvel.run({"--set", "1", "Mail"}).exitStatus, 0);
    ASSERT_TRUE(watcher.waitForOutput(R"("event":"names")", 10s));
    ASSERT_EQ(korvel.run({"--set-key", firstDesktop, "Mail"}).exitStatus, 0);
    ASSERT_EQ(korvel.run({"--colour-key", "app:com.apple.Safari", "blue"}).exitStatus, 0);
    ASSERT_TRUE(watcher.waitForOutput(R"("event":"colours")", 10s));

    // Only the current space moves. The displays and their spaces stay the same, so the event is
    // space and not displays.
    world["managedDisplaySpaces"][0]["Current Space"]["uuid"] = secondDesktop;
    korvel.setWorld(world);
    ASSERT_TRUE(watcher.waitForOutput(R"("event":"space")", 10s));

    // The new display's only space has no type; it is expected to continue the numbering as
    // Desktop 4.
    world["managedDisplaySpaces"].push_back(
        {{"Display Identifier", "E2"}, {"Spaces", {{{"uuid", "E2-1"}}}}});
    korvel.setWorld(world);
    ASSERT_TRUE(watcher.waitForOutput(R"("event":"displays")", 10s));

    // The running application sees Mission Control open and close.
    auto application = korvel.start({});
    // Only the windows come from the expanded world. The displays stay as changed above, so
    // neither a space nor a displays event is mixed in, and putting world back closes Mission
    // Control again.
    auto open = world;
    open["windows"] = phase("expanded")["windows"];
    korvel.setWorld(open);
    // The value of open is part of the text waited for, so that the second wait cannot be met by
    // the first event.
    ASSERT_TRUE(watcher.waitForOutput(R"("event":"mission-control","open":true)", 10s));
    korvel.setWorld(world);
    ASSERT_TRUE(watcher.waitForOutput(R"("event":"mission-control","open":false)", 10s));
    application.signal(SIGTERM);
    application.wait(5s);

    watcher.signal(SIGTERM);
    auto result = watcher.wait(5s);
    EXPECT_EQ(result.exitStatus, 0);
    auto lines = linesOf(result.output);
    std::vector<std::string> events;
    for (auto& line : lines) events.push_back(line["event"]);
    // This has to stop the test on a mismatch: the checks below index up to 6, which needs all
    // seven lines.
    ASSERT_EQ(events, (std::vector<std::string>{"snapshot", "names", "colours", "space", "displays",
                                                "mission-control", "mission-control"}))
        << result.output;
    EXPECT_EQ(lines[0]["displays"], json::parse(snapshotJson)["displays"]);
    // The desktop was named by its number, 1, yet is reported under its key.
    EXPECT_EQ(lines[1]["names"], json({{firstDesktop, "Mail"}}));
    EXPECT_EQ(lines[2]["colours"], json({{"app:com.apple.Safari", "blue"}}));
    EXPECT_EQ(lines[3]["display"], "A1B2C3D4-0000-4000-8000-00000000AAAA");
    EXPECT_EQ(lines[3]["space"]["key"], secondDesktop);
    EXPECT_EQ(lines[3]["space"]["current"], true);
    EXPECT_EQ(lines[4]["displays"].size(), 2u);
    EXPECT_EQ(lines[4]["displays"][1]["spaces"][0]["title"], "Desktop 4");
    EXPECT_EQ(lines[5]["open"], true);
    EXPECT_EQ(lines[6]["open"], false);
}

TEST(Watch, EndsWithStatusZeroWhenInterruptedOrTerminated) {
    for (int number : {SIGINT, SIGTERM}) {
        e2e::KorvelRun korvel;
        auto watcher = korvel.start({"--watch"});
        // No world was set, so the snapshot has no displays. Waiting for it makes sure the watcher
        // is up and running before the signal arrives.
        ASSERT_TRUE(watcher.waitForOutput(R"({"event":"snapshot","displays":[]})", 10s));
        watcher.signal(number);
        auto result = watcher.wait(5s);
        EXPECT_FALSE(result.timedOut) << number;
        EXPECT_EQ(result.exitStatus, 0) << number;
    }
}

TEST(Watch, EndsWithStatusZeroWhenItsReaderGoes) {
    e2e::KorvelRun korvel;
    korvel.overrides["KORVEL"] = KORVEL_EXECUTABLE;
    // head leaves after the snapshot; the watcher has nothing more to write and must notice.
    auto result = e2e::runProcess(
        "/bin/bash",
        {"-c", R"(set -o pipefail; "$KORVEL" --watch | head -n 1 >/dev/null; echo "$?")"},
        korvel.environment(), 10s);
    // The pipeline ends only once both sides have, so a watcher that stayed would run into the 10
    // seconds. With pipefail, $? is the watcher's status as long as head succeeds; a watcher
    // killed by SIGPIPE would print 141, that is 128 + 13.
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.output, "0\n") << result.errors;
}

}  // namespace
