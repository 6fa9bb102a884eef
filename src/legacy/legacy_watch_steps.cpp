/*
 * Answers three questions for the watch from the arguments alone: whether Mission Control is open,
 * what kind of bar a reading shows, and whether two readings agree. legacyTick asks the first at
 * each step and the second within the background reading; readingDone asks the third before the
 * new reading replaces the stored one.
 */
#include "legacy/legacy_watch_steps.h"

#include <algorithm>
#include <cmath>

#include "labels/bar_scan.h"

namespace legacy {

namespace {

constexpr double missionControlLayer = 18;
constexpr double slimItemHeight = 44;
constexpr double settleTolerance = 1.5;

// The limit itself is outside: 100 and 101.4 agree, 100 and 101.5 do not. A NaN compares false, so
// a reading that holds one in a compared value does not settle.
bool close(double a, double b) {
    return std::abs(a - b) < settleTolerance;
}

}  // namespace

bool legacyMissionControlOpen(platform::Host& host, const Legacy& legacy) {
    auto& windowServer = host.windowServer();
    if (legacy.forced()) return !labels::scanMissionControl(windowServer).bars.empty();
    auto windows = windowServer.copyOnScreenWindowInfo();
    if (!windows || !windows->array()) return false;
    for (const auto& window : *windows->array()) {
        if (!window.dictionary()) continue;
        const auto& layer = window["kCGWindowLayer"];
        if (layer.number() != missionControlLayer) continue;
        const auto* owner = window["kCGWindowOwnerName"].string();
        if (owner && *owner == "Dock") return true;
    }
    return false;
}

std::string barKind(const std::vector<LegacyBar>& bars) {
    if (bars.empty()) return "none";
    const auto& items = bars.front().items;
    // A first bar without items comes out as "slim", in line with isSlim.
    bool thumbnails = std::any_of(items.begin(), items.end(), [](const platform::Rect& item) {
        return item.height > slimItemHeight;
    });
    return thumbnails ? "full" : "slim";
}

bool readingSettled(const std::vector<LegacyBar>& previous, const std::vector<LegacyBar>& bars) {
    if (bars.empty() || bars.size() != previous.size()) return false;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        // Items are matched by position, so the same items in another order do not agree.
        auto& before = previous[b].items;
        auto& now = bars[b].items;
        if (before.size() != now.size()) return false;
        for (std::size_t i = 0; i < now.size(); ++i)
            if (!close(before[i].minX(), now[i].minX()) ||
                !close(before[i].minY(), now[i].minY()) || !close(before[i].height, now[i].height))
                return false;
    }
    return true;
}

}  // namespace legacy
