/*
 * Turns the window list into spaces bars in one pass from front to back, then gives each bar the
 * thumbnails that lie in it. What a window means depends on whether a Dock window at layer 20 came
 * before it, so the order of the list must be kept.
 */
#include "labels/bar_scan.h"

#include <algorithm>

#include "labels/window_list_keys.h"

namespace labels {

namespace {

constexpr std::int64_t dockLayer = 20;
constexpr std::int64_t barLayer = 14;
constexpr std::int64_t itemLayer = 15;

}  // namespace

MissionControlScan scanWindowList(const std::optional<platform::Value>& windowList) {
    const platform::Value::Array* entries = windowList ? windowList->array() : nullptr;
    if (!entries) return {};

    bool dockSeen = false;
    bool inTransition = false;
    std::vector<platform::Rect> barRects;
    std::vector<platform::Rect> itemRects;
    for (const auto& entry : *entries) {
        const std::string* owner = entry[ownerKey].string();
        std::optional<std::int64_t> layer = entry[layerKey].integer();
        // Entries without an owner or an integer layer are passed over and do not affect
        // inTransition.
        if (!owner || !layer) continue;
        if (*layer == dockLayer && *owner == "Dock") {
            dockSeen = true;
        } else if ((*layer == barLayer || *layer == itemLayer) && *owner == "WindowManager") {
            // The bar's windows in front of the Dock's: they are still sliding in or out.
            if (!dockSeen) inTransition = true;
            // Unreadable bounds drop the rectangle, but the window has already counted for
            // inTransition.
            if (auto bounds = platform::rectFromDictionary(entry[boundsKey]))
                (*layer == barLayer ? barRects : itemRects).push_back(*bounds);
        } else if (!dockSeen && *layer < dockLayer) {
            // A window at layer 0 listed ahead of the Dock's marks a transition; one at layer 25
            // does not.
            inTransition = true;
        }
    }
    // Without that Dock window, bars already collected are discarded too.
    if (!dockSeen) return {};

    // Sorted once for all bars: picking a bar's items out keeps their order.
    std::stable_sort(itemRects.begin(), itemRects.end(),
                     [](const auto& a, const auto& b) { return a.minX() < b.minX(); });
    MissionControlScan scan;
    scan.inTransition = inTransition;
    scan.bars.reserve(barRects.size());
    for (const auto& bar : barRects) {
        BarScan& barScan = scan.bars.emplace_back(BarScan{bar, {}});
        // The centre decides: an item from x 100 to 200 is tested at 150. One whose centre is in
        // no bar is left out.
        for (const auto& item : itemRects)
            if (bar.contains({item.midX(), item.midY()})) barScan.items.push_back(item);
    }
    return scan;
}

MissionControlScan scanMissionControl(platform::WindowServer& windowServer) {
    return scanWindowList(windowServer.copyOnScreenWindowInfo());
}

}  // namespace labels
