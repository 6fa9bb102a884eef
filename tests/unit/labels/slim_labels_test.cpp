// The collapsed bar's labels: the cache of the bar's titles, its 0.4-s spacing and the
// fallbacks when the cache has nothing that fits.
#include <gtest/gtest.h>

#include "unit/app/delegate_rig.h"

namespace {

using namespace delegate_rig;
using Labels = std::vector<std::string>;

model::Space space(const std::string& title, bool isDesktop = true) {
    return {title, isDesktop, 0, title};
}
const model::DisplayInfo threeDesktopInfo{
    "D1", {space("Desktop 1"), space("Desktop 2"), space("Desktop 3")}, "Desktop 1"};

// The slim-bar machine, with WindowManager's bar showing these titles on one display.
json withBarTitles(const Labels& titles, bool trusted = true) {
    json entries = json::array();
    for (const auto& title : titles) entries.push_back({{"AXTitle", title}});
    auto list = json{{"AXIdentifier", "mc.spaces.list"}, {"AXChildren", entries}};
    auto spaces = json{{"AXIdentifier", "mc.spaces"}, {"AXChildren", json::array({list})}};
    auto display = json{{"AXIdentifier", "mc.display"}, {"AXChildren", json::array({spaces})}};
    auto world = threeDesktops();
    world["accessibilityTrusted"] = trusted;
    world["runningApplications"] =
        json::array({{{"pid", 88},
                      {"bundleIdentifier", "com.apple.WindowManager"},
                      {"accessibility", {{"AXChildren", json::array({display})}}}}});
    return world;
}

class SlimLabels : public DelegateTest {
protected:
    // Lets the read the delegate started come back, however long it takes in real time.
    static void finishRead(Rig& r) {
        ASSERT_TRUE(r.delegate.titlesFetchInFlight);
        runLoopUntil(*r.host, [&] { return !r.delegate.titlesFetchInFlight; });
        ASSERT_FALSE(r.delegate.titlesFetchInFlight);
    }
};

TEST_F(SlimLabels, ReadsTheBarInTheBackgroundAtMostOnceEveryFourTenthsOfASecond) {
    auto r = rig(withBarTitles({"Work", "Mail", "Play"}));
    auto& delegate = r->delegate;

    // The first call answers before its read comes back.
    EXPECT_EQ(delegate.slimLabels(threeDesktopInfo),
              (Labels{"Desktop 1", "Desktop 2", "Desktop 3"}));
    finishRead(*r);
    EXPECT_EQ(delegate.barTitlesRead, r->host->clock().wallClockNow());
    EXPECT_EQ(delegate.slimLabels(threeDesktopInfo), (Labels{"Work", "Mail", "Play"}));

    r->host->replaceWorld(withBarTitles({"A", "B", "C"}));
    clock->advance(0.39);
    delegate.slimLabels(threeDesktopInfo);
    EXPECT_FALSE(delegate.titlesFetchInFlight);
    clock->advance(0.02);
    EXPECT_EQ(delegate.slimLabels(threeDesktopInfo), (Labels{"Work", "Mail", "Play"}));
    finishRead(*r);
    EXPECT_EQ(delegate.slimLabels(threeDesktopInfo), (Labels{"A", "B", "C"}));
}

TEST_F(SlimLabels, AFailedReadKeepsTheTitlesButCountsAsARead) {
    auto r = rig(withBarTitles({"Work", "Mail", "Play"}, false));
    auto& delegate = r->delegate;
    delegate.barTitles = {{"Old 1", "Old 2", "Old 3"}};

    EXPECT_EQ(delegate.slimLabels(threeDesktopInfo), (Labels{"Old 1", "Old 2", "Old 3"}));
    finishRead(*r);
    EXPECT_EQ(delegate.barTitles, (std::vector<Labels>{{"Old 1", "Old 2", "Old 3"}}));
    EXPECT_EQ(delegate.barTitlesRead, r->host->clock().wallClockNow());
}

TEST_F(SlimLabels, AnswersTheFirstCachedListThatFitsElseDefaultTitlesOfDesktopsOnly) {
    const model::DisplayInfo withMail{"D1", {space("Desktop 1"), space("Mail", false)}, ""};
    const model::DisplayInfo empty{"D1", {}, ""};
    struct Case {
        const char* what;
        std::vector<Labels> cached;
        model::DisplayInfo info;
        Labels labels;
    };
    const Case cases[] = {
        {"two lists fit: the first",
         {{"x"}, {"a", "b", "c"}, {"d", "e", "f"}},
         threeDesktopInfo,
         {"a", "b", "c"}},
        {"a fitting list with a full-screen space", {{"a", "b"}}, withMail, {"a", "b"}},
        {"nothing fits, desktops only",
         {{"a", "b"}},
         threeDesktopInfo,
         {"Desktop 1", "Desktop 2", "Desktop 3"}},
        {"nothing fits, a full-screen space", {{"a", "b", "c"}}, withMail, {}},
        {"no spaces", {}, empty, {}},
    };
    auto r = rig(threeDesktops());
    auto& delegate = r->delegate;
    // A read in flight starts no other: the cache stays as each row sets it.
    delegate.titlesFetchInFlight = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delegate.barTitles = c.cached;
        EXPECT_EQ(delegate.slimLabels(c.info), c.labels);
    }
}

TEST_F(SlimLabels, DisplaysWithEqualCountsTakeTheirOwnListsInTurn) {
    auto displayNamed = [](const std::string& id) {
        return model::DisplayInfo{id, {space(id + " 1"), space(id + " 2")}, ""};
    };
    const auto d1 = displayNamed("D1"), d2 = displayNamed("D2"), d3 = displayNamed("D3");
    const model::DisplayInfo three{"D0", {space("a"), space("b"), space("c")}, ""};
    struct Case {
        const char* what;
        std::vector<model::DisplayInfo> displays;
        std::vector<Labels> cached;
        std::vector<Labels> labels;  // per display, in order
    };
    const Case cases[] = {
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
    auto r = rig(threeDesktops());
    auto& delegate = r->delegate;
    delegate.titlesFetchInFlight = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delegate.displays = c.displays;
        delegate.barTitles = c.cached;
        for (std::size_t i = 0; i < c.displays.size(); ++i)
            EXPECT_EQ(delegate.slimLabels(c.displays[i]), c.labels[i]) << "display " << i;
    }
}

TEST_F(SlimLabels, AReadOutlivingItsDelegateTouchesNothing) {
    auto r = rig(withBarTitles({"Work", "Mail", "Play"}));
    {
        store::Store store(*r->host);
        legacy::Legacy legacy(*r->host);
        app::Diag diag(*r->host);
        app::AppDelegate gone({*r->host, store, legacy, diag, false});
        gone.slimLabels(threeDesktopInfo);
    }
    // The queue keeps its order, so this arrives after the orphaned hand-back.
    bool handedBack = false;
    auto& loop = r->host->eventLoop();
    loop.runInBackground([&] { loop.postToMain([&] { handedBack = true; }); });
    runLoopUntil(*r->host, [&] { return handedBack; });
    EXPECT_TRUE(handedBack);
}

}  // namespace
