/*
 * Checks how a simulated host answers platform queries from a JSON world, given as a file, as a
 * document in memory, or not at all. Most tests build a host with hostWith, query its services,
 * swap the world with replaceWorld and query again through the same references, which stay usable
 * across the swap. Missing or malformed entries lead to defaults, empty optionals or skipped
 * items, not to errors. Display bounds count from the top left and screen frames from the bottom
 * left, so several expected numbers are flipped by the first display's height.
 */
#include "platform/sim/world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sim/sim_host.h"
#include "temp_folder.h"

using nlohmann::json;
using platform::Rect;
using platform::Value;

namespace {

// The world is handed over in memory, so the folder serves just as the home directory, and it must
// outlive the host's use of it. The manual clock keeps real time out of these tests.
std::unique_ptr<sim::SimHost> hostWith(const json& world, const TempFolder& folder) {
    sim::HostOptions options;
    options.world = world;
    options.home = folder.path();
    options.clock = std::make_shared<sim::ManualClock>();
    return sim::makeHost(options);
}

// Written beside and renamed over, as an editor or a test harness would.
void replaceFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    // The new file lies in the same folder, so the rename swaps it in as one step and a reader
    // finds either the old text or the new, never a part.
    folder.write(name + ".new", bytes);
    std::rename((folder / (name + ".new")).c_str(), (folder / name).c_str());
}

}  // namespace

TEST(World, WorldFileIsReadAgainWhenItChangesAndUnparsableMeansEmpty) {
    TempFolder folder;
    folder.write("world.json", R"({"displays": [{"id": 5, "bounds": [0, 0, 100, 50]}]})");
    sim::HostOptions options;
    options.worldPath = folder / "world.json";
    options.home = folder.path();
    auto host = sim::makeHost(options);
    auto& server = host->windowServer();
    // No mainDisplay is given, so the first display listed is the main one.
    EXPECT_EQ(server.mainDisplayID(), 5u);

    replaceFile(folder, "world.json", R"({"displays": [{"id": 9, "bounds": [0, 0, 10, 10]}]})");
    // No event loop runs in this test, so the query itself has to notice that the file has
    // changed.
    EXPECT_EQ(server.mainDisplayID(), 9u);
    // Rewritten in place with another size: noticed too.
    folder.write("world.json",
                 R"({"displays": [{"id": 12, "bounds": [0, 0, 10, 10]}], "privateSpaces": true})");
    EXPECT_EQ(server.mainDisplayID(), 12u);

    replaceFile(folder, "world.json", "{ not json");
    // Nothing of the previous world survives a text that does not parse: the main display falls
    // back to 1 and display 12 is no longer known.
    EXPECT_EQ(server.mainDisplayID(), 1u);
    EXPECT_EQ(server.displayBounds(12), Rect{});
    EXPECT_FALSE(server.copyManagedDisplaySpaces(server.mainConnectionID()));

    ::unlink((folder / "world.json").c_str());
    // A file that has gone away reads as the empty world too.
    EXPECT_TRUE(host->screens().screens().empty());
}

// Its text is read as the JSON parser reads it, numbers the fast reader refuses included.
TEST(World, AWorldFileReadsAsItsParsedDocument) {
    // The cases cover a tagged size inside the raw window list, a zero with a huge exponent, a
    // number too large for a real, and nested space entries.
    const std::string texts[] = {
        R"({"displays": [{"id": 5, "bounds": [0, 0, 100, 50]}], "windows": [{"$size": [1, 2]}]})",
        R"({"displays": [{"id": 5, "bounds": [0e400, 0, 1e2, 5.0e1]}]})",
        R"({"displays": [{"id": 5}], "x": 1e400})",
        R"({"managedDisplaySpaces": [{"Display Identifier": "M", "Spaces": [{"uuid": "U"}]}]})",
    };
    for (auto& text : texts) {
        SCOPED_TRACE(text);
        auto fromText = sim::World::fromText(text);
        auto parsed = json::parse(text, nullptr, false);
        // A refused document becomes null, which reads as the empty world. In the 1e400 case the
        // text reader must therefore drop display 5 as well, although that part is well formed.
        auto fromJson = sim::World::fromJson(parsed.is_discarded() ? json() : parsed);
        EXPECT_EQ(fromText.source, fromJson.source);
        EXPECT_EQ(fromText.managedDisplaySpaces, fromJson.managedDisplaySpaces);
        EXPECT_EQ(fromText.windows, fromJson.windows);
        // Stops the test on a difference, since the loop below indexes both lists by the first
        // one's size.
        ASSERT_EQ(fromText.displays.size(), fromJson.displays.size());
        for (std::size_t i = 0; i < fromText.displays.size(); ++i)
            EXPECT_EQ(fromText.displays[i].bounds, fromJson.displays[i].bounds);
    }
}

TEST(World, WorldFileUnsetIsTheEmptyWorld) {
    TempFolder folder;
    sim::HostOptions options;
    options.home = folder.path();
    auto host = sim::makeHost(options);
    // Without a world each service still answers: no trust, no applications, and an absent window
    // list rather than an empty one.
    EXPECT_FALSE(host->accessibility().isProcessTrusted());
    EXPECT_TRUE(host->workspace().runningApplications().empty());
    EXPECT_FALSE(host->windowServer().copyOnScreenWindowInfo());
    EXPECT_EQ(host->processInfo().bundleIdentifier(), std::nullopt);
}

TEST(World, DisplaysAnswerFromTheWorldWithDefaultsForUnknownIds) {
    TempFolder folder;
    auto host = hostWith(json::parse(R"({"displays": [
        {"id": 3, "uuid": "AAAA-3", "bounds": [0, 0, 1512, 982]},
        {"id": 4, "bounds": [1512, -200, 1920, 1080], "asleep": true}]})"),
                         folder);
    auto& server = host->windowServer();
    EXPECT_EQ(server.mainDisplayID(), 3u);
    // Bounds come back as written, negative origin included, with no flipping.
    EXPECT_EQ(server.displayBounds(4), (Rect{1512, -200, 1920, 1080}));
    EXPECT_EQ(server.displayUUID(3), "AAAA-3");
    // A known display without a uuid answers like an unknown one: with no value, not an empty
    // string.
    EXPECT_EQ(server.displayUUID(4), std::nullopt);
    EXPECT_TRUE(server.displayIsAsleep(4));
    EXPECT_EQ(server.displayBounds(99), Rect{});
    EXPECT_EQ(server.displayUUID(99), std::nullopt);
    EXPECT_FALSE(server.displayIsAsleep(99));

    // An explicit mainDisplay wins over the first in the list, even when no display has that id.
    host->replaceWorld(json::parse(R"({"displays": [{"id": 3}], "mainDisplay": 7})"));
    EXPECT_EQ(server.mainDisplayID(), 7u);
    host->replaceWorld(json::object());
    EXPECT_EQ(server.mainDisplayID(), 1u);
}

TEST(World, ScreensDefaultToTheDisplaysFlippedWithTheFirstDisplaysHeight) {
    TempFolder folder;
    auto host = hostWith(json::parse(R"({"displays": [
        {"id": 3, "bounds": [0, 0, 1512, 982]},
        {"id": 4, "bounds": [1512, -200, 1920, 1080]}]})"),
                         folder);
    auto screens = host->screens().screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].frame, (Rect{0, 0, 1512, 982}));
    // The second display's bottom edge is at -200 + 1080 = 880 from the top, so its flipped y is
    // 982 - 880 = 102.
    EXPECT_EQ(screens[1].frame, (Rect{1512, 102, 1920, 1080}));
    EXPECT_EQ(screens[1].deviceDescription["NSScreenNumber"], Value(4));
    // Checked separately so that the screen number stays an integer and does not turn into a real.
    EXPECT_TRUE(screens[1].deviceDescription["NSScreenNumber"].isInteger());

    // Explicit screens replace the derived ones entirely: the frame is taken unflipped, and an
    // empty description gets no screen number filled in.
    host->replaceWorld(json::parse(R"({"displays": [{"id": 3, "bounds": [0, 0, 10, 10]}],
        "screens": [{"frame": [1, 2, 3, 4], "deviceDescription": {}}], "mouseLocation": [5, 6.5]})"));
    screens = host->screens().screens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].frame, (Rect{1, 2, 3, 4}));
    EXPECT_TRUE(screens[0].deviceDescription["NSScreenNumber"].isNull());
    EXPECT_EQ(host->screens().mouseLocation(), (platform::Point{5, 6.5}));
}

TEST(World, WindowListIsRawWithTheProgramsVisibleWindowsAtTheirLevel) {
    TempFolder folder;
    auto host = hostWith(json::parse(R"({"bundle": {"info": {"CFBundleName": "Quorvane Lisket"}},
        "displays": [{"id": 1, "bounds": [0, 0, 1512, 982]}],
        "windows": [
        {"kCGWindowNumber": 10, "kCGWindowLayer": 2000, "kCGWindowOwnerName": "Dock"},
        {"kCGWindowNumber": 11, "kCGWindowLayer": 0, "kCGWindowBounds": {"X": 1.5}},
        {"kCGWindowLayer": 0}]})"),
                         folder);
    auto& server = host->windowServer();
    auto raw = server.copyOnScreenWindowInfo();
    ASSERT_TRUE(raw && raw->array());
    // Raw entries pass through as given, so bounds with a single fractional member are neither
    // completed nor rounded.
    EXPECT_EQ((*raw->array())[1]["kCGWindowBounds"]["X"], Value(1.5));
    // The third window has no number and is left out here.
    EXPECT_EQ(server.onScreenWindowNumbers(), (std::vector<std::int64_t>{10, 11}));

    // Window 7 is marked visible and window 8 is not, so just the first may enter the list.
    host->simWindowServer().setOwnWindows(
        {{7, 1000, {0, 942, 100, 40}, 1, true}, {8, 1000, {}, 1, false}});
    // Sorted by level: 2000, 1000, 0. The program's window therefore sits at index 1, which the
    // next lines rely on.
    EXPECT_EQ(server.onScreenWindowNumbers(), (std::vector<std::int64_t>{10, 7, 11}));
    auto own = (*server.copyOnScreenWindowInfo()->array())[1];
    EXPECT_EQ(own["kCGWindowOwnerName"], Value("Quorvane Lisket"));
    EXPECT_EQ(own["kCGWindowLayer"], Value(1000));
    // Bottom-left frames become top-left bounds on the 982-point-high first screen.
    EXPECT_EQ(platform::rectFromDictionary(own["kCGWindowBounds"]), (Rect{0, 0, 100, 40}));

    // A raw answer that is not a list stays exactly as given.
    host->replaceWorld(json::parse(R"({"windows": "odd"})"));
    EXPECT_EQ(server.copyOnScreenWindowInfo(), Value("odd"));
    // Numbers cannot be drawn from something that is not a list, so the answer is absent rather
    // than empty.
    EXPECT_FALSE(server.onScreenWindowNumbers());
}

TEST(World, PrivateSpaceFunctionsExistExactlyWhenTheWorldSaysSo) {
    TempFolder folder;
    auto host = hostWith(json::object(), folder);
    auto& server = host->windowServer();
    // Callers have to check for null before using the table, as the world decides whether it
    // exists.
    EXPECT_EQ(server.privateSpaceFunctions(), nullptr);

    host->replaceWorld(json::parse(R"({"privateSpaces": true})"));
    auto functions = server.privateSpaceFunctions();
    ASSERT_NE(functions, nullptr);
    auto space = functions->spaceCreate(server.mainConnectionID(), 1, 0);
    // A created space has a nonzero id.
    EXPECT_NE(space, 0u);
    functions->spaceSetAbsoluteLevel(server.mainConnectionID(), space, 1);
    functions->showSpaces(server.mainConnectionID(), {Value(static_cast<std::int64_t>(space))});
    // The 7 in braces is the window's number; the last 7 is a separate argument that merely has
    // the same value.
    functions->spaceAddWindowsAndRemoveFromSpaces(server.mainConnectionID(), space, {Value(7)}, 7);
    // Membership goes by number alone: no window 7 was ever given to this server.
    EXPECT_TRUE(host->simWindowServer().isInPrivateSpace(7));
    EXPECT_FALSE(host->simWindowServer().isInPrivateSpace(8));
}

TEST(World, ProcessInfoComesFromTheBundleAndTheOperatingSystemEntry) {
    TempFolder folder;
    auto host = hostWith(json::object(), folder);
    auto& info = host->processInfo();
    auto os = info.operatingSystemVersion();
    // With no operating system entry the version is 26.0.0.
    EXPECT_EQ((std::array{os.major, os.minor, os.patch}), (std::array<std::int64_t, 3>{26, 0, 0}));
    EXPECT_EQ(info.bundlePath(), std::nullopt);
    EXPECT_TRUE(info.infoDictionaryValue("KorvelDiagnose").isNull());
    // The process id is the real one of the running test, not something the world supplies.
    EXPECT_EQ(info.processIdentifier(), ::getpid());
    ASSERT_TRUE(info.executablePath());
    // Bound to the name of the test binary, so renaming that target breaks this check.
    EXPECT_TRUE(info.executablePath()->ends_with("korvel_sim_tests"));

    host->replaceWorld(json::parse(R"({"os": {"major": 14, "minor": 2},
        "bundle": {"path": "/Applications/Quorvane Lisket.app", "identifier": "com.quorvanelisket.korvel",
                   "info": {"KorvelDiagnose": true}}})"));
    os = info.operatingSystemVersion();
    // The patch is not given and counts as 0; it is not taken from the default version.
    EXPECT_EQ((std::array{os.major, os.minor, os.patch}), (std::array<std::int64_t, 3>{14, 2, 0}));
    EXPECT_EQ(info.bundlePath(), "/Applications/Quorvane Lisket.app");
    EXPECT_EQ(info.bundleIdentifier(), "com.quorvanelisket.korvel");
    EXPECT_EQ(info.infoDictionaryValue("KorvelDiagnose"), Value(true));
}

TEST(World, RunningApplicationsInTheWorldsOrder) {
    TempFolder folder;
    auto world = json::parse(R"({"runningApplications": [
        {"pid": 501, "bundleIdentifier": "com.apple.dock", "localizedName": "Dock",
         "launchDate": 1800000000.5},
        {"pid": "bad"},
        {"pid": 640, "localizedName": "Editor", "bundleURL": "/Applications/Editor.app",
         "launchDate": "yesterday"}]})");
    // An entry whose pid is not a number is dropped, while a launch date that is not a number
    // costs the entry just that date. Three entries thus give two applications.
    auto host = hostWith(world, folder);
    auto apps = host->workspace().runningApplications();
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].bundleIdentifier, "com.apple.dock");
    EXPECT_EQ(apps[0].launchDate, 1800000000.5);
    EXPECT_EQ(apps[1].processIdentifier, 640);
    EXPECT_EQ(apps[1].bundleIdentifier, std::nullopt);
    // Given as bundleURL in the world and returned as a plain path.
    EXPECT_EQ(apps[1].bundlePath, "/Applications/Editor.app");
    EXPECT_EQ(apps[1].launchDate, std::nullopt);
    EXPECT_EQ(host->workspace().runningApplication(640)->localizedName, "Editor");
    EXPECT_FALSE(host->workspace().runningApplication(999));

    // The flag turns the order round and the malformed entry is still skipped, so the list goes
    // from 501, 640 to 640, 501.
    world["runningApplicationsReversed"] = true;
    host->replaceWorld(world);
    apps = host->workspace().runningApplications();
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].processIdentifier, 640);
    EXPECT_EQ(apps[1].processIdentifier, 501);
}
