/*
 * Checks how the titles in the Mission Control spaces bar are read and how they become labels. The
 * reading tests describe WindowManager's accessibility tree as JSON, start a simulated host on it
 * and compare the lists of titles that come back, one for each display part. The test of the
 * labels needs no host: it gives lists of titles and displays straight to the matching function.
 * One more test covers the setting that chooses the tab style.
 */
#include "labels/bar_titles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace {

using nlohmann::json;
using Titles = std::vector<std::vector<std::string>>;

json element(const std::string& identifier, json children) {
    return {{"AXIdentifier", identifier}, {"AXChildren", std::move(children)}};
}
// The title is any JSON value and not just text, so that a case can put a number or a failing read
// in its place.
json entry(json title) {
    return {{"AXTitle", std::move(title)}};
}
// One display's part of the bar, its space entries where WindowManager keeps them.
json displayPart(json entries) {
    // The path to the entries is mc.display, mc.spaces, mc.spaces.list, each a direct child of the
    // one before.
    return element(
        "mc.display",
        json::array(
            {element("mc.spaces", json::array({element("mc.spaces.list", std::move(entries))}))}));
}

// Finder comes first and WindowManager second. Tests that alter the result rely on that order and
// reach WindowManager at index 1.
json world(json tree, bool trusted = true) {
    return {{"accessibilityTrusted", trusted},
            {"runningApplications",
             {{{"pid", 300}, {"bundleIdentifier", "com.apple.finder"}},
              {{"pid", 400},
               {"bundleIdentifier", "com.apple.WindowManager"},
               {"accessibility", {{"AXChildren", std::move(tree)}}}}}}};
}

class BarTitles : public testing::Test {
protected:
    void makeHost(json world) {
        sim::HostOptions options;
        options.home = home.path().string();
        options.world = std::move(world);
        host = sim::makeHost(options);
    }
    Titles titlesIn(json world) {
        makeHost(std::move(world));
        return labels::spacesBarTitles(*host);
    }

    // Declared before the host, so the folder that is the host's home is removed only after the
    // host has gone.
    testsupport::TemporaryFolder home{"bar-titles"};
    std::unique_ptr<sim::SimHost> host;
};

TEST_F(BarTitles, OneListPerDisplayPartWithItsEntriesInOrder) {
    // Stands in the place of an attribute whose reading fails.
    const json unreadable = {{"$error", -25212}};
    struct Case {
        const char* what;
        json tree;
        Titles titles;
    };
    // An empty list and no list are different results: a spaces list without entries still gives
    // an empty one and keeps its display's place, while a display part without a spaces list gives
    // none. Identifiers must match in case. An entry whose title cannot be read gives an empty
    // text, so the number of titles stays equal to the number of entries, which the matching to
    // displays depends on.
    const Case cases[] = {
        {"two displays",
         {displayPart(json::array({entry("Desktop 1"), entry("Mail")})),
          displayPart(json::array({entry("Desktop 2")}))},
         {{"Desktop 1", "Mail"}, {"Desktop 2"}}},
        {"other children of the application are passed over",
         {element("mc.windows", json::array()),
          json::object(),
          {{"AXIdentifier", unreadable}},
          {{"AXIdentifier", "MC.DISPLAY"}},
          displayPart(json::array({entry("Desktop 1")}))},
         {{"Desktop 1"}}},
        {"unreadable titles read as empty",
         json::array({displayPart(
             json::array({entry(unreadable), entry(7), json::object(), "not an element"}))}),
         {{"", "", "", ""}}},
        {"a list without entries still counts",
         {displayPart(json::array()),
          element("mc.display",
                  json::array({element("mc.spaces",
                                       json::array({json{{"AXIdentifier", "mc.spaces.list"}}}))}))},
         {{}, {}}},
        {"a display part lacking its spaces or their list adds nothing",
         {element("mc.display", json::array()),
          element("mc.display", json::array({element("mc.spaces", json::array())})),
          displayPart(json::array({entry("Desktop 1")}))},
         {{"Desktop 1"}}},
        {"parts are looked for among direct children only",
         json::array({element(
             "mc.display",
             json::array({element(
                 "group", json::array({element(
                              "mc.spaces",
                              json::array({element("mc.spaces.list",
                                                   json::array({entry("Desktop 1")}))}))}))}))}),
         {}},
        {"only the first part with an identifier is looked in",
         json::array({element(
             "mc.display",
             json::array({element("mc.spaces", json::array()),
                          element("mc.spaces",
                                  json::array({element("mc.spaces.list",
                                                       json::array({entry("Desktop 1")}))}))}))}),
         {}},
        {"the application's children cannot be read", unreadable, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(titlesIn(world(c.tree)), c.titles);
    }
}

TEST_F(BarTitles, NothingWithoutPermissionOrWindowManager) {
    const json tree = json::array({displayPart(json::array({entry("Desktop 1")}))});
    EXPECT_EQ(titlesIn(world(tree, false)), Titles{});

    auto withoutWindowManager = world(tree);
    // Leaves Finder as the only application running, with permission still granted.
    withoutWindowManager["runningApplications"].erase(1);
    EXPECT_EQ(titlesIn(withoutWindowManager), Titles{});

    // The first WindowManager is the one asked, even when it has no tree to read.
    auto secondWindowManager = world(tree);
    auto& apps = secondWindowManager["runningApplications"];
    // The one put in front has no accessibility tree. An empty answer therefore shows that the
    // search does not go on to the second, which has a title to give.
    apps.insert(apps.begin(), json{{"pid", 200}, {"bundleIdentifier", "com.apple.WindowManager"}});
    EXPECT_EQ(titlesIn(secondWindowManager), Titles{});
}

TEST_F(BarTitles, AHungWindowManagerIsGivenAQuarterOfASecond) {
    using Clock = std::chrono::steady_clock;
    auto slow = world(json::array());
    // The tree does hold a title, but the answer to this attribute is held back for 2. An empty
    // result shows that the reader gave up and did not wait for it.
    slow["runningApplications"][1]["accessibility"]["AXChildren"] = {
        {"$slow", 2}, {"value", {displayPart(json::array({entry("Desktop 1")}))}}};
    auto start = Clock::now();
    EXPECT_EQ(titlesIn(slow), Titles{});
    // The limit is well above the quarter of a second, to allow for a busy machine, yet below the
    // delay of the slow answer.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

TEST_F(BarTitles, TabStyleOnlyForExactlyTab) {
    makeHost(json::object());
    auto& defaults = host->defaults();
    // With nothing stored the answer is no. The values after it are stored one over the other in
    // the same host.
    EXPECT_FALSE(labels::slimStyleIsTab(defaults));
    const std::pair<platform::Value, bool> cases[] = {
        {"tab", true}, {"Tab", false}, {"tabs", false}, {"", false}, {1, false}};
    for (const auto& [stored, isTab] : cases) {
        defaults.set("slimStyle", stored);
        EXPECT_EQ(labels::slimStyleIsTab(defaults), isTab);
    }
}

model::Space space(const std::string& title, bool isDesktop = true) {
    // The title serves as the key too, so spaces in one display need different titles to be told
    // apart.
    return {title, isDesktop, 0, title};
}

TEST(LabelsFromTitles, EachDisplayTakesItsOwnListElseDefaultTitlesOfDesktopsOnly) {
    using Labels = std::vector<std::string>;
    auto twoDesktops = [](const std::string& id) {
        return model::DisplayInfo{id, {space(id + " 1"), space(id + " 2")}, ""};
    };
    const auto d1 = twoDesktops("D1"), d2 = twoDesktops("D2"), d3 = twoDesktops("D3");
    const model::DisplayInfo three{
        "D0", {space("Desktop 1"), space("Desktop 2"), space("Desktop 3")}, ""};
    // The second space is a full-screen one, which rules out falling back to default titles when
    // no list fits.
    const model::DisplayInfo withMail{"D4", {space("Desktop 1"), space("Mail", false)}, ""};
    const model::DisplayInfo empty{"D5", {}, ""};
    struct Case {
        const char* what;
        std::vector<model::DisplayInfo> displays;
        Titles titles;
        std::vector<Labels> labels;  // per display, in order
    };
    // A list fits a display when it has as many titles as the display has spaces. Displays with
    // the same number of spaces take the fitting lists in order, the second display the second
    // list, and lists or displays of another size between them are not counted. A single fitting
    // list serves both of two such displays, but with two lists for three displays the third gets
    // none. Without a list, a display of desktops only uses its own titles, and one with a
    // full-screen space gets no labels.
    const Case cases[] = {
        {"one display, two lists fit: the first",
         {three},
         {{"x"}, {"a", "b", "c"}, {"d", "e", "f"}},
         {{"a", "b", "c"}}},
        {"a fitting list with a full-screen space", {withMail}, {{"a", "b"}}, {{"a", "b"}}},
        {"nothing fits, desktops only",
         {three},
         {{"a", "b"}},
         {{"Desktop 1", "Desktop 2", "Desktop 3"}}},
        {"nothing fits, a full-screen space", {withMail}, {{"a", "b", "c"}}, {{}}},
        {"no spaces", {empty}, {}, {{}}},
        {"two displays, two lists",
         {d1, d2},
         {{"x1", "x2"}, {"y1", "y2"}},
         {{"x1", "x2"}, {"y1", "y2"}}},
        {"three displays, three lists",
         {d1, d2, d3},
         {{"x1", "x2"}, {"y1", "y2"}, {"z1", "z2"}},
         {{"x1", "x2"}, {"y1", "y2"}, {"z1", "z2"}}},
        {"another count between them does not count",
         {d1, three, d2},
         {{"x1", "x2"}, {"a", "b", "c"}, {"y1", "y2"}},
         {{"x1", "x2"}, {"a", "b", "c"}, {"y1", "y2"}}},
        {"one list for two displays: both take it",
         {d1, d2},
         {{"x1", "x2"}},
         {{"x1", "x2"}, {"x1", "x2"}}},
        {"three displays, two lists: the third has none of its own",
         {d1, d2, d3},
         {{"x1", "x2"}, {"y1", "y2"}},
         {{"x1", "x2"}, {"y1", "y2"}, {"D3 1", "D3 2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each display is asked about separately but always along with the full set, since its
        // place among the others decides which list it takes.
        for (std::size_t i = 0; i < c.displays.size(); ++i)
            EXPECT_EQ(labels::labelsFromTitles(c.titles, c.displays, c.displays[i]), c.labels[i])
                << "display " << i;
    }
}

}  // namespace
