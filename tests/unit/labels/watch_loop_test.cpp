// The slim-bar watch loop driven through scripted window lists and a hand-moved clock.
#include "labels/overlay_view.h"
#include "unit/app/delegate_rig.h"
#include "unit/app/display_arrangements.h"

namespace {

using namespace delegate_rig;

json bounds(double x, double y, double w, double h) {
    return {{"X", x}, {"Y", y}, {"Width", w}, {"Height", h}};
}

// Numbered by place, so the on-screen window numbers change when Mission Control's windows come
// and go, as they do on a real machine.
json window(const std::string& owner, int layer, json frame) {
    int number = layer * 100000 + frame["X"].get<int>() * 10 + frame["Y"].get<int>();
    return {{"kCGWindowNumber", number},
            {"kCGWindowOwnerName", owner},
            {"kCGWindowLayer", layer},
            {"kCGWindowBounds", frame}};
}

json dock() {
    return window("Dock", 20, bounds(0, 0, 1512, 982));
}

// A spaces bar at the top of the display starting at `x`, with one 200-wide thumbnail per
// entry of `itemXs` (an empty list: a collapsed bar of that height).
std::vector<json> bar(double x, std::vector<double> itemXs, double height = 200,
                      double itemY = 40) {
    std::vector<json> windows{window("WindowManager", 14, bounds(x, 0, 1512, height))};
    for (double itemX : itemXs)
        windows.push_back(window("WindowManager", 15, bounds(x + itemX, itemY, 200, 120)));
    return windows;
}

// Mission Control settled (the Dock's window in front of its bars) or moving (behind them).
json calm(std::vector<json> bars) {
    json windows = json::array({dock()});
    for (auto& w : bars) windows.push_back(w);
    return windows;
}
json moving(std::vector<json> bars) {
    json windows = json::array();
    for (auto& w : bars) windows.push_back(w);
    windows.push_back(dock());
    return windows;
}

const std::vector<double> threeItems{100, 400, 700};

class WatchLoopTest : public DelegateTest {
protected:
    void SetUp() override {
        DelegateTest::SetUp();
        world = threeDesktops();
        world["windows"] = json::array();
    }

    std::unique_ptr<Rig> started(bool trace = false) {
        auto r = rig(world, trace);
        r->store.save({{"U1", "Mail"}, {"U2", ""}}, r->store.url());
        r->store.save({{"U3", "teal"}}, r->store.colourURL());
        r->delegate.refresh();
        return r;
    }
    // The world now shows `windows`; a tick a little later sees it.
    void tickWith(Rig& r, json windows) {
        world["windows"] = std::move(windows);
        r.host->replaceWorld(world);
        clock->advance(1.0 / 60);
        r.delegate.watchLoop().tick();
    }
    static json overlayState(Rig& r, platform::DisplayID display) {
        auto number = r.delegate.watchLoop().overlays().pairs().at(display).window->windowNumber();
        auto state = r.host->recorder().state();
        for (auto& w : state["windows"])
            if (w["number"] == number) return w;
        return nullptr;
    }
    static std::vector<std::string> pillTexts(Rig& r, platform::DisplayID display) {
        std::vector<std::string> texts;
        for (auto& pill : r.delegate.watchLoop().overlays().pairs().at(display).view->pills())
            texts.push_back(pill.text);
        return texts;
    }

    json world;
};

TEST_F(WatchLoopTest, OpensDuringTheTransitionAndClosesWhenMotionFollowsACalmScan) {
    auto r = started();
    tickWith(*r, moving(bar(0, threeItems)));
    ASSERT_TRUE(r->delegate.watchLoop().missionControlOpen());
    EXPECT_EQ(r->delegate.timer()->interval(), 1.0 / 60);

    // Mail named, the unnamed teal space under its default title, the empty name left out.
    auto& pills = r->delegate.watchLoop().overlays().pairs().at(1).view->pills();
    ASSERT_EQ(pills.size(), 2u);
    EXPECT_EQ(pills[0], (labels::Pill{{200, 14}, 194, 86, "Mail", "grey", true, false}));
    EXPECT_EQ(pills[1], (labels::Pill{{800, 14}, 194, 86, "Desktop 3", "teal", false, false}));
    auto shown = overlayState(*r, 1);
    EXPECT_EQ(shown["frame"], json({0, 982 - 160, 1512, 26}));
    EXPECT_EQ(shown["visible"], true);
    EXPECT_FALSE(shown.contains("band"));

    tickWith(*r, calm(bar(0, threeItems)));
    EXPECT_TRUE(r->delegate.watchLoop().missionControlOpen());
    EXPECT_TRUE(r->delegate.watchLoop().calmSeen());

    tickWith(*r, moving(bar(0, threeItems)));
    EXPECT_FALSE(r->delegate.watchLoop().missionControlOpen());
    EXPECT_EQ(r->delegate.timer()->interval(), 0.1);
    EXPECT_EQ(overlayState(*r, 1)["visible"], false);
    EXPECT_TRUE(r->delegate.watchLoop().overlays().pairs().at(1).view->pills().empty());

    // Bars gone altogether: the next opening counts as opening again.
    tickWith(*r, json::array());
    EXPECT_FALSE(r->delegate.watchLoop().calmSeen());
    tickWith(*r, moving(bar(0, threeItems)));
    EXPECT_TRUE(r->delegate.watchLoop().missionControlOpen());
}

TEST_F(WatchLoopTest, ABarWithoutThumbnailsCountsUpTo150PointsHigh) {
    auto r = started();
    tickWith(*r, calm(bar(0, {}, 150)));
    ASSERT_TRUE(r->delegate.watchLoop().missionControlOpen());
    auto& view = *r->delegate.watchLoop().overlays().pairs().at(1).view;
    EXPECT_TRUE(view.band().has_value());
    ASSERT_EQ(pillTexts(*r, 1), (std::vector<std::string>{"Mail", "Desktop 2", "Desktop 3"}));
    EXPECT_TRUE(view.pills()[1].plain);
    EXPECT_FALSE(view.pills()[2].plain);

    auto other = rig(world);
    tickWith(*other, calm(bar(0, {}, 151)));
    EXPECT_FALSE(other->delegate.watchLoop().missionControlOpen());
    EXPECT_TRUE(other->delegate.watchLoop().lastScanSawBar());
    EXPECT_TRUE(other->delegate.watchLoop().overlays().pairs().empty());
}

TEST_F(WatchLoopTest, TheCheapGateScansEveryHalfSecondUnlessTheWindowListChanges) {
    struct Case {
        const char* name;
        json windows;
        bool scansAgainSoon;  // a tick 0.1 s after a scan scans again
    };
    const Case cases[] = {
        {"nothing on screen", json::array({window("Finder", 0, bounds(0, 0, 10, 10))}), false},
        // A bar too tall to label keeps every tick scanning until it goes.
        {"a bar seen", calm(bar(0, {}, 400)), true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = rig(world);
        tickWith(*r, c.windows);  // the list changed: a 0.6-s watch window opens
        clock->advance(0.7);
        r->delegate.watchLoop().tick();  // outside the window, but 0.5 s have passed
        double scanned = r->delegate.watchLoop().lastFullScan();
        EXPECT_EQ(scanned, clock->systemUptime());
        clock->advance(0.1);
        r->delegate.watchLoop().tick();
        EXPECT_EQ(r->delegate.watchLoop().lastFullScan() != scanned, c.scansAgainSoon);
    }
}

TEST_F(WatchLoopTest, MovingThumbnailsHideTheLabelsUntilTheySettleThenFadeThemIn) {
    auto r = started();
    tickWith(*r, calm(bar(0, threeItems)));
    ASSERT_EQ(events("animateAlpha").size(), 1u);

    tickWith(*r, calm(bar(0, {104, 404, 704})));  // within 4 points: still settled
    EXPECT_EQ(pillTexts(*r, 1).size(), 2u);
    tickWith(*r, calm(bar(0, {109, 409, 709})));
    EXPECT_TRUE(pillTexts(*r, 1).empty());
    tickWith(*r, calm(bar(0, {109, 409, 709})));
    EXPECT_EQ(pillTexts(*r, 1).size(), 2u);
    auto fades = events("animateAlpha");
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_EQ(fades.back()["to"], 1.0);
    EXPECT_EQ(fades.back()["duration"], 0.12);

    // A thumbnail reaching into the bar's top 20 points is not where labels belong.
    tickWith(*r, calm(bar(0, {109, 409, 709}, 200, 19)));
    EXPECT_TRUE(pillTexts(*r, 1).empty());
}

TEST_F(WatchLoopTest, EachDisplayKeepsItsOwnOverlayAndTheSweepEmptiesOnesWithoutABar) {
    world["displays"] =
        json::array({{{"id", 1}, {"uuid", "D1"}, {"bounds", {0, 0, 1512, 982}}},
                     {{"id", 2}, {"uuid", "D2"}, {"bounds", {1512, 0, 1512, 982}}}});
    world["managedDisplaySpaces"] =
        json::array({display("D1", json::array({desktop("U1"), desktop("U2")}), "U1"),
                     display("D2", json::array({desktop("U3"), desktop("U4")}), "U4")});
    auto r = started(true);
    auto both = bar(0, {100, 400});
    for (auto& w : bar(1512, {100, 400})) both.push_back(w);
    for (int i = 0; i < 3; ++i) tickWith(*r, calm(both));
    EXPECT_EQ(pillTexts(*r, 1), std::vector<std::string>{"Mail"});
    EXPECT_EQ(pillTexts(*r, 2), std::vector<std::string>{"Desktop 3"});
    // One line per display however often an unchanged situation is seen.
    std::istringstream lines(r->traceOutput.str());
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);) printed.push_back(line);
    EXPECT_EQ(
        printed,
        (std::vector<std::string>{
            R"(slim=false bar=(0.0, 0.0, 1512.0, 200.0) items=["100,40 200x120", "400,40 200x120"] mouse=(0.0, 0.0))",
            R"(slim=false bar=(1512.0, 0.0, 1512.0, 200.0) items=["1612,40 200x120", "1912,40 200x120"] mouse=(0.0, 0.0))"}));

    tickWith(*r, calm(bar(0, {100, 400})));
    EXPECT_EQ(pillTexts(*r, 1), std::vector<std::string>{"Mail"});
    EXPECT_TRUE(pillTexts(*r, 2).empty());
    EXPECT_EQ(overlayState(*r, 2)["visible"], true);  // ordered out only on closing
}

TEST_F(WatchLoopTest, AThumbnailCountThatDisagreesWithTheSpacesReadsTheDisplaysAgain) {
    auto r = started();
    tickWith(*r, calm(bar(0, threeItems)));
    ASSERT_EQ(pillTexts(*r, 1).size(), 2u);

    // A desktop added while Mission Control is open: the list read at opening is stale.
    world["managedDisplaySpaces"] = json::array({display(
        "D1", json::array({desktop("U1"), desktop("U2"), desktop("U3"), desktop("U4")}), "U1")});
    tickWith(*r, calm(bar(0, {100, 400, 700, 1000})));
    EXPECT_EQ(r->delegate.desktops().displays.front().spaces.size(), 4u);
    EXPECT_TRUE(pillTexts(*r, 1).empty());
    // The thumbnail count changed since the last labelled tick: they wait one tick to settle.
    tickWith(*r, calm(bar(0, {100, 400, 700, 1000})));
    EXPECT_TRUE(pillTexts(*r, 1).empty());
    tickWith(*r, calm(bar(0, {100, 400, 700, 1000})));
    EXPECT_EQ(pillTexts(*r, 1), (std::vector<std::string>{"Mail", "Desktop 3"}));
}

TEST_F(WatchLoopTest, LabelsLandOnTheirDisplayWhereverItIsPlaced) {
    using namespace display_arrangements;
    for (const auto& arrangement : arrangements) {
        const Rect& second = arrangement.second;
        for (bool expanded : {true, false}) {
            SCOPED_TRACE(std::string(arrangement.what) + (expanded ? ", expanded" : ", collapsed"));
            world = twoDisplayWorld(second, 27);
            auto r = rig(world);
            r->store.save({{"V1", "Mail"}, {"V3", "Code"}}, r->store.url());
            r->delegate.refresh();

            // The bar along the display's top; thumbnails 40 below it, 120 high.
            Rect barRect{second.x, second.y, second.width, expanded ? 200.0 : 150.0};
            json windows = json::array(
                {dock(), window("WindowManager", 14,
                                bounds(barRect.x, barRect.y, barRect.width, barRect.height))});
            if (expanded)
                for (double x : threeItems)
                    windows.push_back(
                        window("WindowManager", 15, bounds(second.x + x, second.y + 40, 200, 120)));
            tickWith(*r, windows);
            ASSERT_TRUE(r->delegate.watchLoop().missionControlOpen());

            auto& overlay = r->delegate.watchLoop().overlays().pairs().at(2);
            // Expanded: a 26-high strip ending at the thumbnails' bottom. Collapsed: the
            // capsule strip, 48 high, 29 below the bar's top.
            Rect strip = expanded ? Rect{second.x, second.y + 160 - 26, second.width, 26}
                                  : Rect{second.x, second.y + 29, second.width, 48};
            EXPECT_EQ(overlay.window->frame(), windowFrameOf(strip));
            expectOnSecondDisplay(second, *overlay.window, overlay.view->pills());
        }
    }
}

}  // namespace
