/*
 * Gives hand-made window lists to the Mission Control scanner and checks the bars it finds, the
 * items within each bar and whether a transition is under way. Small builders make the JSON
 * entries, and one shared function turns each list into a platform value, scans it and compares
 * the result. The order of the entries is part of the input, since the scanner judges by what is
 * listed before the Dock. The last test takes the same kind of list through a simulated host's
 * window server.
 */
#include "labels/bar_scan.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/linux/value_json.h"
#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace labels {

// Failures show the rectangles, not the bytes.
void PrintTo(const BarScan& scan, std::ostream* out) {
    // GoogleTest finds this printer by argument-dependent lookup, which is why it stands in the
    // namespace of BarScan and not in the unnamed one below.
    auto print = [out](const platform::Rect& r) {
        *out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
    };
    *out << "bar ";
    print(scan.bar);
    *out << " items";
    for (const auto& item : scan.items) print(item);
}

}  // namespace labels

namespace {

using labels::BarScan;
using nlohmann::json;
using platform::Rect;

json bounds(const Rect& r) {
    return {{"X", r.x}, {"Y", r.y}, {"Width", r.width}, {"Height", r.height}};
}
// Without a rectangle the bounds key is left out altogether, which is how the cases get a window
// whose bounds cannot be read.
json window(const std::string& owner, int layer, std::optional<Rect> r = std::nullopt) {
    json w = {{"kCGWindowOwnerName", owner}, {"kCGWindowLayer", layer}};
    if (r) w["kCGWindowBounds"] = bounds(*r);
    return w;
}
// The scanner knows each kind of window by owner and layer together: the Dock at 20, and
// WindowManager at 14 for a bar and at 15 for an item.
json dock() {
    return window("Dock", 20, Rect{0, 0, 1512, 982});
}
json bar(const Rect& r) {
    return window("WindowManager", 14, r);
}
json item(const Rect& r) {
    return window("WindowManager", 15, r);
}

const Rect leftBar{0, 0, 1512, 200};
// Begins at x = 1512, exactly where the left bar ends, so a centre on that line can belong to this
// bar only.
const Rect rightBar{1512, 0, 1920, 200};

struct Case {
    const char* what;
    json windows;
    std::vector<BarScan> bars;
    bool inTransition;
};

void expectScans(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = labels::scanWindowList(linuxhost::valueFromJson(c.windows));
        EXPECT_EQ(result.bars, c.bars);
        EXPECT_EQ(result.inTransition, c.inTransition);
    }
}

// A transition needs a Dock window at layer 20 and, listed before it, a window below layer 20
// whose owner and layer can be read. Bounds are not needed for that, nor must it be
// WindowManager's. Bars and items are collected on either side of the Dock, but without a Dock
// nothing is reported at all.
TEST(BarScan, TransitionFollowsWhatIsInFrontOfTheDock) {
    expectScans({
        {"no Dock window: nothing, whatever the bar shows",
         {window("Finder", 0), bar(leftBar), item({10, 40, 200, 120})},
         {},
         false},
        {"bar listed before the Dock", {bar(leftBar), dock()}, {{leftBar, {}}}, true},
        {"thumbnail listed before the Dock",
         {item({10, 40, 200, 120}), dock(), bar(leftBar)},
         {{leftBar, {{10, 40, 200, 120}}}},
         true},
        {"thumbnail without bounds before the Dock",
         {window("WindowManager", 15), dock(), bar(leftBar)},
         {{leftBar, {}}},
         true},
        {"another window below layer 20 before the Dock",
         {window("Finder", 3), dock(), bar(leftBar)},
         {{leftBar, {}}},
         true},
        {"the same window after the Dock",
         {dock(), window("Finder", 3), bar(leftBar)},
         {{leftBar, {}}},
         false},
        {"other owners at layer 20 and above never count",
         {window("Control Center", 25), window("Finder", 20), dock(), bar(leftBar)},
         {{leftBar, {}}},
         false},
        {"Dock but no bar", {window("Finder", 0), dock()}, {}, true},
        {"a Dock window at layer 14 is no bar but is in front",
         {window("Dock", 14, leftBar), dock()},
         {},
         true},
        {"a WindowManager window at layer 20 is not the Dock's",
         {window("WindowManager", 20, leftBar), bar(leftBar)},
         {},
         false},
        {"owners differing only in case do not match",
         {window("dock", 20), window("windowmanager", 14, leftBar), dock()},
         {},
         true},
    });
}

TEST(BarScan, ItemsBelongToTheBarsTheirCentresLieInLeftToRight) {
    // The centre decides, not the whole rectangle. These lie at x = 500, 110 and 1700, so a and b
    // fall in the left bar, where b comes first, and c in the right one.
    const Rect a{400, 40, 200, 120}, b{10, 40, 200, 120}, c{1600, 40, 200, 120};
    // Centres exactly on an edge of the left bar: on its left and top edges, inside.
    const Rect onLeftEdge{-100, 40, 200, 120}, onTopEdge{700, -60, 200, 120};
    // The centres are at x = 1512 and y = 200, the first values outside the left bar. Those of the
    // pair above are at x = 0 and y = 0 and still count as inside.
    const Rect onRightEdge{1412, 40, 200, 120}, onBottomEdge{900, 140, 200, 120};
    // Its centre is at y = 660, below both bars, so it appears in no result.
    const Rect nowhere{10, 600, 200, 120};
    // The bars share the stretch from 1400 to 1512, and the item's centre at x = 1450 lies in it.
    const Rect overlap{1400, 0, 300, 200}, inBoth{1350, 40, 200, 120};
    expectScans({
        {"two displays, items listed out of order",
         {item(c), dock(), item(a), bar(leftBar), item(nowhere), bar(rightBar), item(b)},
         {{leftBar, {b, a}}, {rightBar, {c}}},
         true},
        {"centres on the minimum edges are inside, on the maximum edges outside",
         {dock(), bar(leftBar), item(onRightEdge), item(onBottomEdge), item(onTopEdge),
          item(onLeftEdge)},
         {BarScan{leftBar, {onLeftEdge, onTopEdge}}},
         false},
        {"equal minimum x keep their list order",
         {dock(), bar({0, 0, 1512, 400}), item({10, 250, 200, 120}), item({10, 40, 200, 120})},
         {BarScan{{0, 0, 1512, 400}, {{10, 250, 200, 120}, {10, 40, 200, 120}}}},
         false},
        {"an item inside two overlapping bars belongs to both",
         {dock(), bar(leftBar), bar(overlap), item(inBoth)},
         {{leftBar, {inBoth}}, {overlap, {inBoth}}},
         false},
    });
}

// An entry without a readable owner and whole-number layer is passed over, and the rest of the
// list is still read. A layer of 20.0 counts as 20, while 0.5 and the text "0" do not count. A bar
// or item whose bounds are missing or have a side of the wrong type is left out of the result.
TEST(BarScan, UnreadableAnswersAndEntriesAreSkipped) {
    expectScans({
        {"not a list", json{{"windows", 1}}, {}, false},
        {"entries of the wrong shape do not count as in front of the Dock",
         {3,
          {{"kCGWindowOwnerName", "Finder"}},
          {{"kCGWindowOwnerName", 7}, {"kCGWindowLayer", 0}},
          {{"kCGWindowOwnerName", "Finder"}, {"kCGWindowLayer", "0"}},
          {{"kCGWindowOwnerName", "Finder"}, {"kCGWindowLayer", 0.5}},
          dock(),
          bar(leftBar)},
         {{leftBar, {}}},
         false},
        {"a layer held as a whole real is read",
         {{{"kCGWindowOwnerName", "Dock"}, {"kCGWindowLayer", 20.0}}, bar(leftBar)},
         {{leftBar, {}}},
         false},
        {"bounds that are not a rectangle",
         {dock(),
          window("WindowManager", 14),
          bar(leftBar),
          {{"kCGWindowOwnerName", "WindowManager"},
           {"kCGWindowLayer", 15},
           {"kCGWindowBounds", {{"X", 10}, {"Y", 40}, {"Width", "200"}, {"Height", 120}}}}},
         {{leftBar, {}}},
         false},
    });
    // A window list that could not be had is treated like an empty one.
    EXPECT_TRUE(labels::scanWindowList(std::nullopt).bars.empty());
}

TEST(BarScan, ReadsTheWindowServersOnScreenList) {
    testsupport::TemporaryFolder home("bar-scan");
    sim::HostOptions options;
    options.home = home.path().string();
    // The bar and its item come after the Dock here, hence the expected absence of a transition
    // below.
    options.world = json{{"windows", {dock(), bar(leftBar), item({10, 40, 200, 120})}}};
    auto host = sim::makeHost(options);
    auto result = labels::scanMissionControl(host->windowServer());
    EXPECT_EQ(result.bars, (std::vector<BarScan>{{leftBar, {{10, 40, 200, 120}}}}));
    EXPECT_FALSE(result.inTransition);
}

}  // namespace
