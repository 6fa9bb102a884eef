// The cache of the collapsed bar's titles: reads in the background, at most one every 0.4 s,
// and answers from what the last read found.
#include "labels/slim_labels.h"

#include <gtest/gtest.h>

#include "unit/app/delegate_rig.h"

namespace {

using namespace delegate_rig;
using Labels = std::vector<std::string>;

model::Space space(const std::string& title) {
    return {title, true, 0, title};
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
    std::unique_ptr<sim::SimHost> hostWith(json world) const {
        return sim::makeHost(options(std::move(world)));
    }
    static Labels labelsOf(labels::BarTitlesCache& cache) {
        return cache.slimLabels(threeDesktopInfo, {threeDesktopInfo});
    }
    // Lets the read the cache started come back, however long it takes in real time.
    static void finishRead(platform::Host& host, labels::BarTitlesCache& cache) {
        ASSERT_TRUE(cache.titlesFetchInFlight());
        runLoopUntil(host, [&] { return !cache.titlesFetchInFlight(); });
        ASSERT_FALSE(cache.titlesFetchInFlight());
    }
};

TEST_F(SlimLabels, ReadsTheBarInTheBackgroundAtMostOnceEveryFourTenthsOfASecond) {
    auto host = hostWith(withBarTitles({"Work", "Mail", "Play"}));
    labels::BarTitlesCache cache(*host);

    // The first call answers before its read comes back.
    EXPECT_EQ(labelsOf(cache), (Labels{"Desktop 1", "Desktop 2", "Desktop 3"}));
    finishRead(*host, cache);
    EXPECT_EQ(cache.barTitlesRead(), host->clock().wallClockNow());
    EXPECT_EQ(labelsOf(cache), (Labels{"Work", "Mail", "Play"}));

    host->replaceWorld(withBarTitles({"A", "B", "C"}));
    clock->advance(0.39);
    labelsOf(cache);
    EXPECT_FALSE(cache.titlesFetchInFlight());
    clock->advance(0.02);
    EXPECT_EQ(labelsOf(cache), (Labels{"Work", "Mail", "Play"}));
    finishRead(*host, cache);
    EXPECT_EQ(labelsOf(cache), (Labels{"A", "B", "C"}));
}

TEST_F(SlimLabels, AFailedReadKeepsTheTitlesButCountsAsARead) {
    auto host = hostWith(withBarTitles({"Old 1", "Old 2", "Old 3"}));
    labels::BarTitlesCache cache(*host);
    labelsOf(cache);
    finishRead(*host, cache);

    host->replaceWorld(withBarTitles({"Work", "Mail", "Play"}, false));
    clock->advance(1);
    EXPECT_EQ(labelsOf(cache), (Labels{"Old 1", "Old 2", "Old 3"}));
    finishRead(*host, cache);
    EXPECT_EQ(cache.barTitles(), (std::vector<Labels>{{"Old 1", "Old 2", "Old 3"}}));
    EXPECT_EQ(cache.barTitlesRead(), host->clock().wallClockNow());
    EXPECT_EQ(labelsOf(cache), (Labels{"Old 1", "Old 2", "Old 3"}));
}

TEST_F(SlimLabels, AReadOutlivingItsCacheTouchesNothing) {
    auto host = hostWith(withBarTitles({"Work", "Mail", "Play"}));
    {
        labels::BarTitlesCache gone(*host);
        labelsOf(gone);
    }
    // The queue keeps its order, so this arrives after the orphaned hand-back.
    bool handedBack = false;
    platform::Lifetime waiting;
    host->eventLoop().runInBackground(waiting, [&] { return [&] { handedBack = true; }; });
    runLoopUntil(*host, [&] { return handedBack; });
    EXPECT_TRUE(handedBack);
}

}  // namespace
