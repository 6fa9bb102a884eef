// The readers of the Dock's accessibility tree, against trees written into simulated worlds.
#include "legacy/dock_tree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/sim/sim_host.h"
#include "support/files.h"
#include "unit/legacy/dock_worlds.h"

namespace {

using nlohmann::json;
using namespace dock_worlds;
using platform::Rect;

class DockTree : public testing::Test {
protected:
    // Replaces the host of the previous call, which leaves any reference from that call dangling;
    // finish with one world before asking for the next.
    platform::Host& hostWith(json world) {
        sim::HostOptions options;
        options.home = home.path().string();
        options.world = std::move(world);
        host = sim::makeHost(options);
        return *host;
    }
    // `forced` goes straight to legacySpacesBars, where it selects WindowManager's tree over the
    // Dock's.
    std::vector<legacy::LegacyBar> barsIn(json dockChildren, bool forced = false) {
        return legacy::legacySpacesBars(hostWith(dockWorld(std::move(dockChildren))), forced);
    }

    testsupport::TemporaryFolder home{"dock-tree"};
    std::unique_ptr<sim::SimHost> host;
};

TEST_F(DockTree, OneBarPerSpacesListWithItsItemsLeftToRight) {
    // The right-hand item is listed first, so the expected order can only come from sorting by
    // left edge. Of the two lists only this one has a frame.
    auto bars = barsIn(json::array(
        {group("mc.display", json::array({list({item(300, 10, 80, 40, "Desktop 2"),
                                                item(100, 10, 80, 40, "Desktop 1")},
                                               json{0, 0, 600, 60})})),
         group("mc.display", json::array({list(json::array({item(1700, 12, 80, 40, "Mail")}))}))}));
    ASSERT_EQ(bars.size(), 2u);
    // Titles are sorted along with their frames: index 0 is the item at x = 100 in both vectors.
    EXPECT_EQ(bars[0], (legacy::LegacyBar{Rect{0, 0, 600, 60},
                                          {Rect{100, 10, 80, 40}, Rect{300, 10, 80, 40}},
                                          {"Desktop 1", "Desktop 2"}}));
    // Without a frame of its own the list spans its items.
    EXPECT_EQ(bars[1].bar, (Rect{1700, 12, 80, 40}));
}

TEST_F(DockTree, ItemsWithoutAUsableFrameAreLeftOutAndTextsFallBack) {
    // Each of the next four items starts out valid and has one thing broken, so its absence can be
    // put down to that alone.
    json noPosition = item(10, 10, 40, 40, "no position");
    noPosition.erase("AXPosition");
    // The numbers are right but the kind of value is wrong, and that is enough to lose the item.
    json sizeAsPoint = item(10, 10, 40, 40, "size as a point");
    sizeAsPoint["AXSize"] = {{"$point", {40, 40}}};
    json widthNotANumber = item(10, 10, 40, 40, "width not a number");
    widthNotANumber["AXSize"] = {{"$size", {"NaN", 40}}};
    json heightNotANumber = item(10, 10, 40, 40, "height not a number");
    heightNotANumber["AXSize"] = {{"$size", {40, "NaN"}}};
    // The title fails to read, so the description takes its place.
    json unreadableTitle = item(200, 10, 40, 40, {{"$error", -25212}});
    unreadableTitle["AXDescription"] = "described";
    // A title that is a number is no text; with no description set either, the item stays, with an
    // empty title.
    json neither = item(300, 10, 40, 40, 7);
    // Same left edge: the Dock's order holds.
    json sameEdgeFirst = item(400, 10, 40, 40, "first");
    json sameEdgeSecond = item(400, 50, 40, 40, "second");

    // A width or height of 1 is too small to count. Of the ten items in the first list six drop
    // out, leaving those at x = 200, 300, 400 and 400.
    auto bars = barsIn(
        json::array({group("mc", {list({item(10, 10, 1, 40, "thin"), item(10, 10, 40, 1, "flat"),
                                        noPosition, sizeAsPoint, widthNotANumber, heightNotANumber,
                                        unreadableTitle, neither, sameEdgeFirst, sameEdgeSecond}),
                                  list(json::array({item(10, 10, 1, 1, "nothing usable")}))})}));
    // The second list holds nothing but a 1 x 1 item, so it yields no bar at all instead of an
    // empty one.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].titles, (std::vector<std::string>{"described", "", "first", "second"}));
    // The y of 10 tells "first" from "second", which has the same x but y = 50.
    EXPECT_EQ(bars[0].items[2], (Rect{400, 10, 40, 40}));
}

TEST_F(DockTree, SearchStopsAtAMatchAndFiveLevelsDown) {
    struct Case {
        const char* what;
        json root;
        std::size_t found;
    };
    // The root is level 0, so a limit of 5 still reaches a list under five groups but not under
    // six. The search does not go below a match, hence 1 for a list inside a list, but it does
    // carry on with the siblings.
    const Case cases[] = {
        {"the root itself", list({}), 1},
        {"five levels below the root", nested(5, list({})), 1},
        {"six levels below the root", nested(6, list({})), 0},
        {"a list inside a list", list(json::array({list({})})), 1},
        {"two lists side by side, depth first", group("a", {nested(2, list({})), list({})}), 2},
    };
    for (const auto& c : cases) {
        auto& h = hostWith(dockWorld(json::array({c.root})));
        auto& ax = h.accessibility();
        auto dock = legacy::dockElement(h, false);
        ASSERT_TRUE(dock);
        // axFind adds to this vector, so it is declared outside the loop to count the matches
        // under all roots together.
        std::vector<platform::AXElementRef> found;
        for (auto& root : legacy::missionControlRoots(ax, *dock))
            legacy::axFind(ax, root, "mc.spaces.list", 5, found);
        EXPECT_EQ(found.size(), c.found) << c.what;
    }
}

TEST_F(DockTree, RootsAreTheMissionControlGroupsElseEverythingButLists) {
    // Names the chosen roots by title, in order; "?" keeps a root whose title is not readable text
    // visible in the comparison.
    auto rootIDs = [&](json children) {
        auto& h = hostWith(dockWorld(std::move(children)));
        std::vector<std::string> ids;
        for (auto& root :
             legacy::missionControlRoots(h.accessibility(), *legacy::dockElement(h, false))) {
            auto read = h.accessibility().copyAttributeValue(root, "AXTitle");
            ids.push_back(read.succeeded() && read.value->string() ? *read.value->string() : "?");
        }
        return ids;
    };
    json dockList = {{"AXRole", "AXList"}, {"AXTitle", "dock list"}};
    json plain = {{"AXRole", "AXGroup"}, {"AXTitle", "plain"}};
    // A role that is not text cannot equal AXList, so this element stays among the roots.
    json roleless = {{"AXRole", 4}, {"AXTitle", "roleless"}};
    json marked = {{"AXIdentifier", "mc.display"}, {"AXTitle", "marked"}};
    // There is no dot after "mc": the two letters at the start are enough.
    json markedToo = {{"AXIdentifier", "mcx"}, {"AXTitle", "marked too"}};
    EXPECT_EQ(rootIDs({dockList, plain, roleless}),
              (std::vector<std::string>{"plain", "roleless"}));
    // One marked child switches the fallback off, so "plain" drops out although it was a root just
    // above.
    EXPECT_EQ(rootIDs({dockList, marked, plain, markedToo}),
              (std::vector<std::string>{"marked", "marked too"}));
}

TEST_F(DockTree, NothingWithoutPermissionOrProcess) {
    json bar = group("mc", json::array({list(json::array({item(10, 10, 40, 40, "Desktop 1")}))}));
    // Permission is missing here though the bar is there; the next check has permission but no
    // application to ask.
    EXPECT_EQ(
        legacy::legacySpacesBars(hostWith(dockWorld(json::array({bar}), false)), false).size(), 0u);
    EXPECT_EQ(
        legacy::legacySpacesBars(hostWith(json{{"accessibilityTrusted", true}}), false).size(), 0u);
    // Forced on a newer system, the tree is WindowManager's, not the Dock's.
    EXPECT_EQ(legacy::legacySpacesBars(hostWith(dockWorld(json::array({bar}))), true).size(), 0u);
    // The same children are found once they belong to WindowManager, so the 0 above comes from
    // which process is asked, not from the tree.
    EXPECT_EQ(legacy::legacySpacesBars(
                  hostWith(dockWorld(json::array({bar}), true, "com.apple.WindowManager")), true)
                  .size(),
              1u);
}

TEST_F(DockTree, ASlowDockIsGivenUpOnAfterAQuarterSecond) {
    json world = dockWorld(json::array(
        {group("mc", json::array({list(json::array({item(10, 10, 40, 40, "Desktop 1")}))}))}));
    // A reference into `world`, so the change below is part of what the host gets.
    auto& root = world["runningApplications"][1]["accessibility"];
    // The right side copies the children before the assignment replaces them, so the slow value
    // still wraps the full tree.
    root["AXChildren"] = {{"$slow", 2}, {"value", root["AXChildren"]}};
    auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(legacy::legacySpacesBars(hostWith(world), false).empty());
    // Measured in real time and including the making of the host, so the bound is looser than a
    // quarter second.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
