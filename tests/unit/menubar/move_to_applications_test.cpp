// The offer at launch to move a copy opened from elsewhere into /Applications.
#include "menubar/move_to_applications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "unit/sim/temporary_machine.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::TemporaryMachine;

// Running applications are matched by this identifier as well as by their path, so the worlds
// below must use the same one.
constexpr char identifier[] = "com.quorvanelisket.korvel";
// These are paths as the simulated machine sees them. `machine.real` turns one into the place on
// disk where the test creates or looks for the files.
constexpr char downloaded[] = "/Users/me/Downloads/Quorvane Lisket.app";
constexpr char installed[] = "/Applications/Quorvane Lisket.app";
constexpr char offer[] = "Move Quorvane Lisket to your Applications folder?";
constexpr char failure[] = "Quorvane Lisket could not move itself.";

// Button 1 is "Move to Applications" and button 2 "Not Now"; `suppress` stands for ticking "Don't
// ask again".
json offerAnswer(int button, bool suppress = false) {
    return {{"message", offer}, {"button", button}, {"suppress", suppress}};
}
json failureAnswer() {
    return {{"message", failure}, {"button", 1}};
}

// The program running from `path`, with answers ready for its alerts.
json worldFor(const std::string& path, json alerts = json::array({offerAnswer(1)})) {
    // By default one answer is ready, and it accepts the move. An offer made where none is
    // expected would therefore show up as recorded events.
    return {{"bundle", {{"path", path}, {"identifier", identifier}}},
            {"answers", {{"alerts", std::move(alerts)}}}};
}

using Names = std::vector<std::string>;

// Where the new copy is made before it takes its place.
std::string staging(const std::string& name = "Quorvane Lisket.app") {
    // The staged copy lies in /Applications itself under a hidden name, so putting it in place is
    // only a rename within one folder. The process id is this test's own, as the code runs in the
    // same process: with 4242 the name ends in ".4242.moving".
    return "/Applications/." + name + "." + std::to_string(::getpid()) + ".moving";
}

// `kill -0` sends no signal and only tells whether the process still exists, so the loop lasts
// until this one has ended. With `sh -c`, the argument after the script becomes `$0`, here the
// installed path, quoted because it contains a space.
std::string relaunchScript() {
    return "while kill -0 " + std::to_string(::getpid()) +
           " 2>/dev/null; do sleep 0.2; done; /usr/bin/open \"$0\"";
}

bool dontAskStored(TemporaryMachine& machine) {
    return machine.host().defaults().boolean("moveToApplicationsDontAsk");
}

TEST(MoveToApplications, NothingIsOfferedWhereThereIsNothingToDo) {
    struct Case {
        std::string name;
        json world;
        bool dontAsk = false;
    };
    // The last case runs from a relocated path outside /Applications, but its original path lies
    // inside, and that is the one that decides. The case before it shows that a subfolder counts
    // as being in /Applications.
    const Case cases[] = {
        {"a bare executable", json::object()},
        {"not an application bundle", worldFor("/Users/me/bin/korvel")},
        {"the user said not to ask", worldFor(downloaded), true},
        {"already in /Applications", worldFor(installed)},
        {"in /Applications/ deeper down", worldFor("/Applications/Utilities/Quorvane Lisket.app")},
        {"relocated, but kept in /Applications",
         {{"bundle",
           {{"path", "/private/var/folders/x/AppTranslocation/1/d/Quorvane Lisket.app"},
            {"identifier", identifier},
            {"originalPath", installed}}}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryMachine machine(c.world);
        if (c.dontAsk) machine.host().defaults().set("moveToApplicationsDontAsk", true);

        EXPECT_FALSE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

        // Not even an activation may be recorded, so the user notices nothing.
        EXPECT_EQ(machine.eventNames(), Names{});
    }
}

TEST(MoveToApplications, NothingIsOfferedInTheUsersApplicationsFolder) {
    TemporaryMachine machine;
    // The home folder is known only once the machine exists, so the world is put in afterwards.
    machine.host().replaceWorld(
        worldFor((machine.home() / "Applications/Quorvane Lisket.app").string()));

    EXPECT_FALSE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    EXPECT_EQ(machine.eventNames(), Names{});
}

// Declining returns false, so the launch goes on. The tick is stored even though the move was
// refused.
TEST(MoveToApplications, NotNowCarriesOnAndKeepsTheSuppressionChoice) {
    for (bool suppress : {false, true}) {
        SCOPED_TRACE(suppress ? "don't ask again" : "ask again");
        TemporaryMachine machine(worldFor(downloaded, json::array({offerAnswer(2, suppress)})));
        machine.makeBundle(machine.real(downloaded));

        EXPECT_FALSE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

        EXPECT_EQ(dontAskStored(machine), suppress);
        // No launch, move or trash event may follow the alert.
        EXPECT_EQ(machine.eventNames(), (Names{"activate", "alert"}));
        auto alert = machine.events("alert").at(0);
        EXPECT_EQ(alert["message"], offer);
        EXPECT_EQ(alert["informativeText"],
                  "It works best from Applications: it can then open at login and stay up to "
                  "date. This copy will be moved there and reopened.");
        EXPECT_EQ(alert["buttons"], json({"Move to Applications", "Not Now"}));
        EXPECT_EQ(alert["suppressionTitle"], "Don't ask again");
        EXPECT_TRUE(fs::exists(machine.real(downloaded)));
        EXPECT_FALSE(fs::exists(machine.real(installed)));
    }
}

// A true result means the new copy takes over and the caller should not go on launching. Accepting
// also stores the tick, as declining does.
TEST(MoveToApplications, MovesCopiesRelaunchesAndQuits) {
    for (bool suppress : {false, true}) {
        SCOPED_TRACE(suppress ? "don't ask again" : "ask again");
        TemporaryMachine machine(worldFor(downloaded, json::array({offerAnswer(1, suppress)})));
        machine.makeBundle(machine.real(downloaded));

        EXPECT_TRUE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

        EXPECT_EQ(dontAskStored(machine), suppress);
        // The content comes from the source bundle, so this shows that the files were really
        // copied and not just recorded.
        EXPECT_EQ(TemporaryMachine::readFile(
                      machine.root() / "Applications/Quorvane Lisket.app/Contents/Info.plist"),
                  "<plist>1</plist>");
        EXPECT_FALSE(fs::exists(machine.real(downloaded)));
        EXPECT_TRUE(fs::exists(machine.trash() / "files/Quorvane Lisket.app/Contents/Info.plist"));

        auto launches = machine.events("launch");
        // The three launches are the copy, the removal of the quarantine mark and the relaunch.
        // Asserting the count keeps the indexing below in range.
        ASSERT_EQ(launches.size(), 3u);
        EXPECT_EQ(launches[0]["executable"], "/usr/bin/ditto");
        EXPECT_EQ(launches[0]["arguments"], json({downloaded, staging()}));
        EXPECT_EQ(launches[1]["executable"], "/usr/bin/xattr");
        // The mark is removed from the staged copy, recursively, before the copy gets its final
        // name.
        EXPECT_EQ(launches[1]["arguments"], json({"-dr", "com.apple.quarantine", staging()}));
        // The final name appears in a single step, so an unfinished bundle is not seen there.
        EXPECT_EQ(machine.events("moveItem").at(0)["from"], staging());
        EXPECT_EQ(machine.events("moveItem").at(0)["to"], installed);
        EXPECT_FALSE(fs::exists(machine.real(staging())));
        EXPECT_EQ(launches[2]["executable"], "/bin/sh");
        EXPECT_EQ(launches[2]["arguments"], json({"-c", relaunchScript(), installed}));
        // The script waits for this process to end, so waiting for the script here would block
        // both for good.
        EXPECT_EQ(launches[2]["waited"], false);
        EXPECT_EQ(machine.events("trash").at(0)["path"], downloaded);
        // The download goes to the Trash only after the new copy is in place, and quitting comes
        // last, once the relaunch script is running.
        EXPECT_EQ(machine.eventNames(), (Names{"activate", "alert", "launch", "launch", "moveItem",
                                               "trash", "launch", "quit"}));
    }
}

// Two paths matter here: the content is read from the running copy, while the name and the item to
// trash come from the original one.
TEST(MoveToApplications, ARelocatedCopyIsCopiedFromWhereItRunsAndRetiredWhereItIsKept) {
    const std::string running =
        "/private/var/folders/x/AppTranslocation/4C1E/d/Quorvane Lisket.app";
    // The user renamed the folder: the copy in /Applications keeps that name.
    const std::string kept = "/Users/me/Downloads/Lisket.app";
    auto world = worldFor(running);
    world["bundle"]["originalPath"] = kept;
    TemporaryMachine machine(world);
    machine.makeBundle(machine.real(running));
    machine.makeBundle(machine.real(kept));

    EXPECT_EQ(menubar::MoveToApplications::originalURL(machine.host(), running), kept);
    EXPECT_TRUE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    // The source is the relocated path, but the staging name is built from "Lisket.app", the name
    // of the kept folder.
    EXPECT_EQ(machine.events("launch").at(0)["arguments"], json({running, staging("Lisket.app")}));
    EXPECT_TRUE(fs::exists(machine.real("/Applications/Lisket.app/Contents/Info.plist")));
    EXPECT_EQ(machine.events("trash").at(0)["path"], kept);
    // The relocated copy is left alone; only the one in Downloads is retired.
    EXPECT_TRUE(fs::exists(machine.real(running)));
    EXPECT_FALSE(fs::exists(machine.real(kept)));
}

// With no original path known, `originalURL` gives back the path it was passed, so a single bundle
// is both copied and trashed.
TEST(MoveToApplications, WithoutTheLookupTheRunningCopyIsTheSource) {
    const std::string running =
        "/private/var/folders/x/AppTranslocation/4C1E/d/Quorvane Lisket.app";
    TemporaryMachine machine(worldFor(running));
    machine.makeBundle(machine.real(running));

    EXPECT_EQ(menubar::MoveToApplications::originalURL(machine.host(), running), running);
    EXPECT_TRUE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    EXPECT_EQ(machine.events("trash").at(0)["path"], running);
    EXPECT_TRUE(fs::exists(machine.real(installed)));
}

TEST(MoveToApplications, ACopyOnAReadOnlyVolumeStaysWhereItIs) {
    const std::string onDiskImage = "/Volumes/Quorvane Lisket/Quorvane Lisket.app";
    auto world = worldFor(onDiskImage);
    // The source cannot be removed from such a volume, so no trashing is tried. The move still
    // counts as done, and the program quits.
    world["bundle"]["readOnlyVolume"] = true;
    TemporaryMachine machine(world);
    machine.makeBundle(machine.real(onDiskImage));

    EXPECT_TRUE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    EXPECT_TRUE(fs::exists(machine.real(onDiskImage)));
    EXPECT_TRUE(fs::exists(machine.real(installed)));
    EXPECT_TRUE(machine.events("trash").empty());
    EXPECT_EQ(machine.events("quit").size(), 1u);
}

TEST(MoveToApplications, AnOlderCopyMakesWayAndOnlyTheCopyRunningFromThereIsAskedToQuit) {
    auto world = worldFor(downloaded);
    // Only a process with the same identifier that runs from the target is asked. 602 runs from
    // Downloads, 603 is another application and 605 has no path. 604 counts because its path, once
    // "." and "Old/.." are resolved and the final slash dropped, is the installed one.
    world["runningApplications"] = json::array({
        {{"pid", 601}, {"bundleIdentifier", identifier}, {"bundleURL", installed}},
        {{"pid", 602}, {"bundleIdentifier", identifier}, {"bundleURL", downloaded}},
        {{"pid", 603}, {"bundleIdentifier", "com.example.other"}, {"bundleURL", installed}},
        {{"pid", 604},
         {"bundleIdentifier", identifier},
         {"bundleURL", "/Applications/./Old/../Quorvane Lisket.app/"}},
        {{"pid", 605}, {"bundleIdentifier", identifier}},
    });
    TemporaryMachine machine(world);
    // The version text tells the bundles apart later: "2" is the new copy, "1" the older one.
    machine.makeBundle(machine.real(downloaded), "2");
    machine.makeBundle(machine.real(installed), "1");

    EXPECT_TRUE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    std::vector<json> asked;
    for (auto& event : machine.events("terminateApplication")) asked.push_back(event["pid"]);
    EXPECT_EQ(asked, (std::vector<json>{601, 604}));
    auto trashed = machine.events("trash");
    // The first entry is the older installed copy making way, the second the download after the
    // move.
    ASSERT_EQ(trashed.size(), 2u);
    EXPECT_EQ(trashed[0]["path"], installed);
    EXPECT_EQ(trashed[1]["path"], downloaded);
    EXPECT_EQ(TemporaryMachine::readFile(machine.real(installed) / "Contents/Info.plist"),
              "<plist>2</plist>");
    // Both bundles have the same name; the older one reached the Trash first and so has the plain
    // name there.
    EXPECT_EQ(TemporaryMachine::readFile(machine.trash() /
                                         "files/Quorvane Lisket.app/Contents/Info.plist"),
              "<plist>1</plist>");
    // The old copy is asked to quit and trashed only once the new one is complete.
    EXPECT_EQ(machine.eventNames(),
              (Names{"activate", "alert", "launch", "launch", "terminateApplication",
                     "terminateApplication", "trash", "moveItem", "trash", "launch", "quit"}));
}

// What a failed move leaves: the failure alert, the source shown in Finder, no quitting.
void expectFailure(TemporaryMachine& machine, const std::string& source) {
    // The first alert is the offer and the second the failure, so the world needs an answer for
    // each.
    auto alerts = machine.events("alert");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1]["message"], failure);
    EXPECT_EQ(alerts[1]["informativeText"],
              "Please drag it into your Applications folder in Finder, then open it from there.");
    EXPECT_EQ(alerts[1]["buttons"], json({"OK"}));
    // The failure alert has no "Don't ask again" box, unlike the offer.
    EXPECT_TRUE(alerts[1]["suppressionTitle"].is_null());
    auto reveals = machine.events("revealInFileViewer");
    ASSERT_EQ(reveals.size(), 1u);
    // For a relocated program the caller passes the original path, the one the user can find and
    // drag.
    EXPECT_EQ(reveals[0]["paths"], json({source}));
    EXPECT_TRUE(machine.events("quit").empty());
    EXPECT_TRUE(machine.events("terminateApplication").empty());
}

TEST(MoveToApplications, ACopyThatFailsShowsTheSourceInFinder) {
    // No bundle where the program says it runs: the copy tool finds nothing to copy.
    TemporaryMachine machine(worldFor(downloaded, {offerAnswer(1), failureAnswer()}));

    EXPECT_FALSE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    expectFailure(machine, downloaded);
    EXPECT_EQ(machine.events("launch").size(), 1u) << "nothing runs after the failed copy";
    // A non-zero status from the copy tool ends the move at once, so the quarantine step is not
    // launched.
    EXPECT_EQ(machine.events("launch").at(0)["exitStatus"], 1);
    EXPECT_TRUE(machine.events("trash").empty());
}

TEST(MoveToApplications, ACopyThatFailsHalfwayLeavesTheInstalledCopyAndItsInstanceAlone) {
    auto world = worldFor(downloaded, {offerAnswer(1), failureAnswer()});
    // A running instance of the installed copy is added to show that it is not asked to quit when
    // the new copy fails.
    world["runningApplications"] =
        json::array({{{"pid", 601}, {"bundleIdentifier", identifier}, {"bundleURL", installed}}});
    TemporaryMachine machine(world);
    machine.makeBundle(machine.real(installed), "1");
    machine.makeBundle(machine.real(downloaded), "2");
    // The copy tool cannot copy a pipe: it stops with part of the bundle copied.
    ASSERT_EQ(::mkfifo((machine.real(downloaded) / "Contents/pipe").c_str(), 0600), 0);

    EXPECT_FALSE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    expectFailure(machine, downloaded);
    EXPECT_EQ(machine.events("launch").at(0)["exitStatus"], 1);
    // What was copied before the tool stopped has to be cleared away, or a hidden partial bundle
    // would stay in /Applications.
    EXPECT_EQ(machine.events("removeItem").at(0)["path"], staging());
    EXPECT_TRUE(machine.events("trash").empty());
    std::vector<std::string> inApplications;
    // The iterator also returns names that begin with a dot, so a leftover staging folder would
    // appear in the list.
    for (auto& entry : fs::directory_iterator(machine.real("/Applications")))
        inApplications.push_back(entry.path().filename().string());
    EXPECT_EQ(inApplications, (std::vector<std::string>{"Quorvane Lisket.app"}));
    EXPECT_EQ(TemporaryMachine::readFile(machine.real(installed) / "Contents/Info.plist"),
              "<plist>1</plist>");
    // Cleaning up comes before the failure alert, and the source is shown in Finder after it.
    EXPECT_EQ(machine.eventNames(),
              (Names{"activate", "alert", "launch", "removeItem", "alert", "revealInFileViewer"}));
}

TEST(MoveToApplications, AnOlderCopyThatCannotGoToTheTrashStopsTheMove) {
    const std::string running = "/private/var/folders/x/AppTranslocation/4C1E/d/Lisket.app";
    const std::string kept = "/Users/me/Downloads/Lisket.app";
    auto world = worldFor(running, {offerAnswer(1), failureAnswer()});
    world["bundle"]["originalPath"] = kept;
    TemporaryMachine machine(world);
    machine.makeBundle(machine.real(running), "2");
    machine.makeBundle(machine.real(kept), "2");
    machine.makeBundle(machine.real("/Applications/Lisket.app"), "1");
    // A regular file at this path keeps the Trash folder from being created, so the older copy
    // cannot be moved there.
    TemporaryMachine::writeFile(machine.trash(), "a file where the Trash should be");

    EXPECT_FALSE(menubar::MoveToApplications::offerIfNeeded(machine.host()));

    // The source shown to the user is the kept copy in Downloads, not the relocated one that was
    // running.
    expectFailure(machine, kept);
    // The staged copy was complete this time, yet it is removed all the same, because the older
    // copy still holds the final name.
    EXPECT_EQ(machine.events("removeItem").at(0)["path"], staging("Lisket.app"));
    EXPECT_FALSE(fs::exists(machine.real(staging("Lisket.app"))));
    // Version "1" shows that the older copy was neither replaced nor merged with the new one.
    EXPECT_EQ(
        TemporaryMachine::readFile(machine.real("/Applications/Lisket.app/Contents/Info.plist")),
        "<plist>1</plist>");
    EXPECT_TRUE(fs::exists(machine.real(kept)));
}

}  // namespace
