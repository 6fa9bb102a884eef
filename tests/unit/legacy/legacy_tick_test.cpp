// The legacy watch and its labels, driven through the delegate with scripted windows and Dock
// trees and a hand-moved clock.
#include "labels/overlay_view.h"
#include "unit/app/delegate_rig.h"
#include "unit/app/display_arrangements.h"
#include "unit/legacy/dock_worlds.h"

namespace {

using namespace delegate_rig;
using namespace dock_worlds;

// The Dock window on layer 18 is what makes Mission Control count as open in these tests; `show`
// adds or removes it.
json missionControlWindow() {
    return {{"kCGWindowOwnerName", "Dock"}, {"kCGWindowLayer", 18}, {"kCGWindowNumber", 99}};
}

// A slim bar at the top of the 1512-wide display, one 80 x 30 item per entry of `itemXs`.
json slimBar(std::vector<double> itemXs, double y = 20) {
    // Items have empty titles, so the labels expected in the tests come from stored names or
    // default titles. An item at y = 20 and 30 high has its middle at 35, the figure the window
    // positions below rest on.
    json items = json::array();
    for (double x : itemXs) items.push_back(item(x, y, 80, 30, ""));
    return group("mc.display", json::array({list(items, json{0, 0, 1512, 70})}));
}

const std::vector<double> threeItems{400, 700, 1000};

class LegacyTick : public DelegateTest {
protected:
    void SetUp() override {
        DelegateTest::SetUp();
        fs::create_directories(home() / "Desktop");
        // Version 26 is below 27, so legacy mode is active without being forced.
        world = threeDesktops(26);
        world["bundle"] = {{"path", "/Applications/Quorvane Lisket.app"},
                           {"identifier", "com.quorvanelisket.korvel"},
                           {"info", {{"KorvelDiagnose", true}}}};
        world["windows"] = json::array();
        // Only the application list is taken from `dockWorld`; the rest of the world stays as set
        // up here. Its window list starts empty, so Mission Control is closed at first.
        world["runningApplications"] =
            dockWorld(json::array({slimBar(threeItems)}))["runningApplications"];
    }

    // The name is saved before the refresh, so the delegate has it when the first reading is
    // drawn. Only U1 is named; the other two desktops show their default titles. A test that
    // alters `world` for the start must do so before calling this.
    std::unique_ptr<Rig> started() {
        auto r = rig(world);
        r->store.save({{"U1", "Mail"}}, r->store.url());
        r->delegate.refresh();
        return r;
    }
    void show(Rig& r, json dockChildren, bool open = true) {
        // Index 1 is the Dock: `dockWorld` lists the Finder first. Closing removes only the window
        // and leaves the tree in place, so a test of closing does not depend on the bar
        // disappearing from the tree.
        world["runningApplications"][1]["accessibility"]["AXChildren"] = std::move(dockChildren);
        world["windows"] = open ? json::array({missionControlWindow()}) : json::array();
        r.host->replaceWorld(world);
    }
    // A tick `seconds` later, and the reading it started, if any, back on the main thread.
    void readAfter(Rig& r, double seconds = 0.1) {
        // The clock moves only here or by hand, so the default 0.1 is what carries each call past
        // the 0.08 seconds required between readings. With a smaller step the tick could start no
        // reading, and the wait below would end at once with nothing read.
        clock->advance(seconds);
        r.delegate.legacyWatch().legacyTick();
        runLoopUntil(*r.host, [&] { return !r.delegate.legacyWatch().legacyFetchInFlight(); });
        // Tells a finished reading from a wait that gave up. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_FALSE(r.delegate.legacyWatch().legacyFetchInFlight());
    }
    // Gathers from every overlay, so an empty result means that no display shows a label, whether
    // or not an overlay exists.
    static std::vector<std::string> texts(Rig& r) {
        std::vector<std::string> found;
        for (auto& [display, overlay] : r.delegate.watchLoop().overlays().pairs())
            for (auto& pill : overlay.view->pills()) found.push_back(pill.text);
        return found;
    }
    std::string log() const { return readText(home() / "Desktop/korvel-report-2.txt"); }

    json world;
};

// The first reading has nothing to match, so it opens the watch and draws nothing; the second,
// being equal, settles the bar. Opening also shortens the timer's interval to 0.05 seconds.
TEST_F(LegacyTick, LabelsAfterTwoMatchingReadingsAndGoneWhileTheBarMoves) {
    auto r = started();
    show(*r, json::array({slimBar(threeItems)}));
    readAfter(*r);
    EXPECT_TRUE(r->delegate.watchLoop().missionControlOpen());
    EXPECT_DOUBLE_EQ(r->delegate.timer()->interval(), 0.05);
    EXPECT_FALSE(r->delegate.legacyWatch().legacyStable());
    EXPECT_TRUE(texts(*r).empty());

    readAfter(*r);
    EXPECT_TRUE(r->delegate.legacyWatch().legacyStable());
    EXPECT_EQ(texts(*r), (std::vector<std::string>{"Mail", "Desktop 2", "Desktop 3"}));
    auto& overlay = r->delegate.watchLoop().overlays().pairs().begin()->second;
    EXPECT_TRUE(overlay.window->isVisible());
    EXPECT_EQ(overlay.window->alpha(), 1);
    // 982 high; the row's middle at 35 puts the 42-point window 14 below the top.
    EXPECT_EQ(overlay.window->frame(), (platform::Rect{0, 982 - 56, 1512, 42}));

    // Every item is 20 points further right. The first reading differs from the settled one, so
    // the labels go at once instead of lagging behind the bar; the next reading matches it and
    // brings them back.
    show(*r, json::array({slimBar({420, 720, 1020})}));
    readAfter(*r);
    EXPECT_TRUE(texts(*r).empty());
    readAfter(*r);
    EXPECT_EQ(texts(*r).size(), 3u);
}

TEST_F(LegacyTick, ReadingsAreSpacedAndOneAtATime) {
    auto r = started();
    show(*r, json::array({slimBar(threeItems)}));
    readAfter(*r);
    double finished = r->delegate.legacyWatch().legacyLastFetch();
    // Within 0.08 seconds of the last reading no new one starts.
    clock->advance(0.07);
    // 0.07 seconds after the last reading is too soon. The further 0.02 makes 0.09, which is past
    // the limit, and the next tick starts a reading.
    r->delegate.legacyWatch().legacyTick();
    EXPECT_FALSE(r->delegate.legacyWatch().legacyFetchInFlight());
    clock->advance(0.02);
    r->delegate.legacyWatch().legacyTick();
    EXPECT_TRUE(r->delegate.legacyWatch().legacyFetchInFlight());
    // However late, a tick while a reading runs starts none.
    clock->advance(5);
    r->delegate.legacyWatch().legacyTick();
    runLoopUntil(*r->host, [&] { return !r->delegate.legacyWatch().legacyFetchInFlight(); });
    // The time is taken when a reading finishes, not when it starts: 0.07 + 0.02 + 5 = 5.09. Taken
    // at the start it would be 0.09, and a slow reading could be followed by another at once.
    EXPECT_NEAR(r->delegate.legacyWatch().legacyLastFetch(), finished + 5.09, 1e-9);
}

TEST_F(LegacyTick, ASlowDockNeverHoldsTheMainThread) {
    auto r = started();
    json slow = slimBar(threeItems);
    // Wraps the children with a delay of half a second, well above the 100 milliseconds allowed to
    // the tick below.
    slow["AXChildren"] = {{"$slow", 0.5}, {"value", slow["AXChildren"]}};
    show(*r, json::array({slow}));
    clock->advance(0.1);
    // Real time, since the hand-moved clock would show no delay however long the tick blocked.
    auto before = std::chrono::steady_clock::now();
    r->delegate.legacyWatch().legacyTick();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    EXPECT_TRUE(r->delegate.legacyWatch().legacyFetchInFlight());
    // Lets the reading come back before the rig is torn down.
    runLoopUntil(*r->host, [&] { return !r->delegate.legacyWatch().legacyFetchInFlight(); });
}

TEST_F(LegacyTick, ClosingHidesTheLabelsAndTheLogTellsTheStory) {
    auto r = started();
    show(*r, json::array({slimBar(threeItems)}));
    readAfter(*r);
    // A step of 0.7 seconds puts this reading past the 0.6 seconds after which a report no longer
    // waits for a settled bar.
    readAfter(*r, 0.7);
    readAfter(*r);
    ASSERT_EQ(texts(*r).size(), 3u);
    show(*r, json::array({slimBar(threeItems)}), false);
    readAfter(*r);
    EXPECT_FALSE(r->delegate.watchLoop().missionControlOpen());
    EXPECT_DOUBLE_EQ(r->delegate.timer()->interval(), 0.1);
    auto& overlay = r->delegate.watchLoop().overlays().pairs().begin()->second;
    EXPECT_FALSE(overlay.window->isVisible());
    EXPECT_TRUE(overlay.view->pills().empty());

    // Read after the closing, so one text holds the whole course from opening to closing.
    auto text = log();
    EXPECT_NE(text.find("mission control open; accessibility=true desktops=[3]\n"),
              std::string::npos);
    EXPECT_NE(text.find("mission control closed; accessibility=true desktops=[3]\n"),
              std::string::npos);
    // One report for the slim kind, and only once.
    auto state = text.find("state slim\ndock top-level: AXGroup(mc.display)\n");
    EXPECT_NE(state, std::string::npos) << text;
    // Searches again from just behind the first hit; several readings were made, yet only one may
    // carry the report.
    EXPECT_EQ(text.find("state slim", state + 1), std::string::npos);
    // Pills are logged by their centres: an item at 400 and 80 wide gives 440. The strip is 42
    // high around the row's middle at 35, hence its top at 14.
    EXPECT_NE(text.find("draw slim items=[\"400,20 80x30\", \"700,20 80x30\", \"1000,20 80x30\"] "
                        "strip=0,14 1512x42 pills=[\"440\", \"740\", \"1040\"] window="),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" visible=true order(front=0) mine="), std::string::npos);
}

TEST_F(LegacyTick, ACountMismatchRefreshesAndShowsNothing) {
    auto r = started();
    show(*r, json::array({slimBar({400, 700})}));
    readAfter(*r);
    readAfter(*r);
    // Settled means only that two readings agree with each other. Whether the number of items fits
    // the known desktops is a separate check, made before drawing, and here 2 against 3 fails it.
    EXPECT_TRUE(r->delegate.legacyWatch().legacyStable());
    EXPECT_TRUE(texts(*r).empty());
    EXPECT_NE(log().find("count mismatch: bar has 2, desktops 3"), std::string::npos);
}

TEST_F(LegacyTick, ACountMismatchRecoversThroughTheRefreshAlone) {
    // The delegate here observes nothing, so no notification of a new desktop can reach it: only
    // the refresh the mismatch asks for reads the fourth desktop.
    auto r = started();
    show(*r, json::array({slimBar(threeItems)}));
    readAfter(*r);
    readAfter(*r);
    ASSERT_EQ(texts(*r).size(), 3u);

    // A desktop added while Mission Control shows.
    auto spaces = json::array({desktop("U1"), desktop("U2"), desktop("U3"), desktop("U4")});
    // Changes only the test's own copy; the host gets the fourth desktop when `show` replaces its
    // world.
    world["managedDisplaySpaces"] = json::array({display("D1", spaces, "U1")});
    show(*r, json::array({slimBar({300, 500, 700, 900})}));
    readAfter(*r);
    // The first reading of the new bar is unsettled, and this second one finds 4 items against 3
    // known desktops and asks for the refresh. The labels can therefore return with the third
    // reading at the earliest.
    readAfter(*r);
    EXPECT_TRUE(texts(*r).empty());
    EXPECT_NE(log().find("count mismatch: bar has 4, desktops 3"), std::string::npos);
    readAfter(*r);
    EXPECT_EQ(texts(*r), (std::vector<std::string>{"Mail", "Desktop 2", "Desktop 3", "Desktop 4"}));
}

TEST_F(LegacyTick, AReportWaitsForASettledBarOrSixTenthsOfASecond) {
    auto r = started();
    show(*r, json::array({slimBar(threeItems)}));
    // Both readings start before any settled one and within 0.6 s of the opening.
    readAfter(*r);
    readAfter(*r);
    EXPECT_TRUE(r->delegate.legacyWatch().legacyStable());
    // The bar has settled by now, but whether to report is decided as a reading starts, and the
    // second one started before that.
    EXPECT_EQ(log().find("state "), std::string::npos) << log();
    // Settled, 0.2 s after the opening: this reading brings the report.
    readAfter(*r);
    EXPECT_NE(log().find("state slim\ndock top-level: "), std::string::npos) << log();
}

TEST_F(LegacyTick, NothingWithoutThePermission) {
    // Has to come before `started`, which builds the host from `world`.
    world["accessibilityTrusted"] = false;
    auto r = started();
    show(*r, json::array({slimBar(threeItems)}));
    readAfter(*r);
    readAfter(*r);
    // Opening is seen from the window list, which needs no permission here; only the bar's reading
    // does. So the watch opens, yet nothing settles and no label is drawn.
    EXPECT_TRUE(r->delegate.watchLoop().missionControlOpen());
    EXPECT_FALSE(r->delegate.legacyWatch().legacyStable());
    EXPECT_TRUE(texts(*r).empty());
}

class LegacyDraw : public LegacyTick {
protected:
    // Two displays side by side, each with its own overlay, and a bar reading given directly.
    std::unique_ptr<Rig> twoDisplays() {
        // Display 2 begins at x = 1512, where display 1 ends, so a bar's x decides which display
        // it belongs to.
        world["displays"] =
            json::array({{{"id", 1}, {"uuid", "A"}, {"bounds", {0, 0, 1512, 982}}},
                         {{"id", 2}, {"uuid", "B"}, {"bounds", {1512, 0, 1600, 1000}}}});
        world["managedDisplaySpaces"] = json::array(
            {display("A", json::array({desktop("U1"), desktop("U2"), desktop("U3")}), "U1"),
             display("B", json::array({desktop("V1"), desktop("V2")}), "V1")});
        auto r = started();
        // One named space on each display. A full bar labels only named or coloured spaces, so V2
        // alone should appear when display 2 has a full bar.
        r->store.save({{"U1", "Mail"}, {"V2", "Code"}}, r->store.url());
        r->delegate.refresh();
        // Set by hand because no tick runs here to notice a window, and a reading that arrives
        // while Mission Control is closed draws nothing.
        r->delegate.watchLoop().setMissionControlOpen(true);
        return r;
    }
    // A reading handed back twice, so that it settles and is drawn.
    static void settle(Rig& r, const std::vector<legacy::LegacyBar>& bars) {
        auto& watch = r.delegate.legacyWatch();
        watch.readingDone(bars, std::nullopt, "slim");
        watch.readingDone(bars, std::nullopt, "slim");
        // An empty reading never settles, however often it is repeated, so `settle` also serves
        // for that case.
        ASSERT_EQ(watch.legacyStable(), !bars.empty());
    }
    // Items start 100 points in and are 200 apart, so three of them lie at x0 + 100, 300 and 500.
    // The item height picks the layout: 30 gives a slim bar and 130 a full one. Each item needs
    // its title entry, even an empty one.
    static legacy::LegacyBar bar(double x0, int count, double itemHeight = 30) {
        legacy::LegacyBar b{{x0, 0, 1000, 70}, {}, {}};
        for (int i = 0; i < count; ++i) {
            b.items.push_back({x0 + 100 + 200.0 * i, 20, 150, itemHeight});
            b.titles.push_back("");
        }
        return b;
    }
};

TEST_F(LegacyDraw, EveryDisplayItsOwnOverlayAndOnlyWhileSettled) {
    auto r = twoDisplays();
    auto& watch = r->delegate.legacyWatch();
    auto& overlays = r->delegate.watchLoop().overlays().pairs();
    settle(*r, {bar(0, 3), bar(1512, 2, 130)});
    ASSERT_EQ(overlays.size(), 2u);
    EXPECT_EQ(overlays.at(1).view->pills().size(), 3u);
    EXPECT_TRUE(overlays.at(1).view->band());
    // Full bar: only the named space, no band.
    ASSERT_EQ(overlays.at(2).view->pills().size(), 1u);
    EXPECT_EQ(overlays.at(2).view->pills()[0].text, "Code");
    EXPECT_FALSE(overlays.at(2).view->band());

    // A bar gone from the reading empties its display.
    settle(*r, {bar(0, 3)});
    EXPECT_EQ(overlays.at(1).view->pills().size(), 3u);
    EXPECT_TRUE(overlays.at(2).view->pills().empty());

    // Closed: nothing changes. Unsettled: everything is emptied, nothing moves.
    r->delegate.watchLoop().setMissionControlOpen(false);
    // A late reading after the closing: it leaves the three pills as they were.
    watch.readingDone({}, std::nullopt, "none");
    EXPECT_EQ(overlays.at(1).view->pills().size(), 3u);
    r->delegate.watchLoop().setMissionControlOpen(true);
    auto frame = overlays.at(1).window->frame();
    // The same bar that was settled before the closing, yet one reading is not enough: it has to
    // be seen twice anew. Until then the pills are emptied and the window keeps its frame.
    watch.readingDone({bar(0, 3)}, std::nullopt, "slim");
    EXPECT_FALSE(watch.legacyStable());
    EXPECT_TRUE(overlays.at(1).view->pills().empty());
    EXPECT_EQ(overlays.at(1).window->frame(), frame);
}

// Readings come every 0.05 s while Mission Control is open, and on the platform every window
// call reaches the window server: drawing what is already shown calls none.
TEST_F(LegacyDraw, ARedrawWithNothingChangedMakesNoWindowCall) {
    auto r = twoDisplays();
    const std::vector<legacy::LegacyBar> bars{bar(0, 3), bar(1512, 2, 130)};
    settle(*r, bars);
    auto before = events("windowCall").size();
    // Makes sure window calls are recorded at all; otherwise the empty list expected below would
    // prove nothing.
    ASSERT_GT(before, 0u);

    r->delegate.legacyWatch().readingDone(bars, std::nullopt, "slim");
    ASSERT_TRUE(r->delegate.legacyWatch().legacyStable());

    auto calls = events("windowCall");
    // Drops what the first drawing caused and leaves only the calls of the repeated reading.
    // Comparing whole lists, not sizes, lets a failure print the calls themselves.
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(calls, std::vector<json>{});
}

TEST_F(LegacyDraw, ATooTallSlimBarEmptiesEveryOverlay) {
    auto r = twoDisplays();
    auto& overlays = r->delegate.watchLoop().overlays().pairs();
    settle(*r, {bar(0, 3), bar(1512, 2)});
    ASSERT_EQ(overlays.at(2).view->pills().size(), 2u);
    auto tall = bar(1512, 2);
    // Only the bar grows, from 70 to 100; its items stay 30 high, so it still counts as slim.
    tall.bar.height = 100;
    // The tall bar goes first, so that display 1 is drawn after the emptying and its pills show
    // that the remaining bars are still handled.
    settle(*r, {tall, bar(0, 3)});
    EXPECT_TRUE(overlays.at(2).view->pills().empty());
    // A bar after it still draws.
    EXPECT_EQ(overlays.at(1).view->pills().size(), 3u);
}

TEST_F(LegacyDraw, ABarOffEveryScreenIsPassedOver) {
    auto r = twoDisplays();
    // The displays together end at 1512 + 1600 = 3112, so x = 5000 lies on neither. The reading
    // still settles, but no overlay is even created for it.
    settle(*r, {bar(5000, 3)});
    EXPECT_TRUE(r->delegate.watchLoop().overlays().pairs().empty());
}

TEST_F(LegacyDraw, LabelsLandOnTheirDisplayWhereverItIsPlaced) {
    using namespace display_arrangements;
    for (const auto& arrangement : arrangements) {
        const Rect& second = arrangement.second;
        for (bool slim : {true, false}) {
            SCOPED_TRACE(std::string(arrangement.what) + (slim ? ", slim" : ", full"));
            auto machine = twoDisplayWorld(second, 26);
            // Takes over the bundle, the Dock and the empty window list from the fixture; displays
            // and spaces come from the arrangement.
            for (const char* key : {"bundle", "runningApplications", "windows"})
                machine[key] = world[key];
            auto r = rig(machine);
            r->store.save({{"V1", "Mail"}, {"V3", "Code"}}, r->store.url());
            r->delegate.refresh();
            auto& d = r->delegate;
            d.watchLoop().setMissionControlOpen(true);

            // The bar along the second display's top, in accessibility coordinates.
            legacy::LegacyBar reading{{second.x, second.y, 1000, 70}, {}, {}};
            for (int i = 0; i < 3; ++i) {
                // Positions are relative to the second display's origin, so the same bar is tested
                // wherever that display lies. Height 30 or 130 makes it slim or full.
                reading.items.push_back(
                    {second.x + 100 + 200.0 * i, second.y + 20, 150, slim ? 30.0 : 130.0});
                reading.titles.push_back("");
            }
            settle(*r, {reading});

            auto& overlay = d.watchLoop().overlays().pairs().at(2);
            auto frame = overlay.window->frame();
            // The left edge is the same in accessibility and window coordinates. The vertical axis
            // is not, which is why the slim case below goes through `windowFrameOf`.
            EXPECT_EQ(frame.minX(), second.x);
            EXPECT_EQ(frame.width, second.width);
            // Slim: the window's middle on the items' middle, 35 below the bar's top.
            if (slim) {
                // The items' middle is 20 + 30 / 2 = 35 below the bar's top, and half of the
                // 42-point window is 21, so its top lies 14 below the display's.
                EXPECT_EQ(frame, windowFrameOf({second.x, second.y + 35 - 21, second.width, 42}));
            }
            expectOnSecondDisplay(second, *overlay.window, overlay.view->pills());
        }
    }
}

}  // namespace
