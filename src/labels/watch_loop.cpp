// The Mission Control watch loop of the slim-bar path: decides, from the window list, whether
// Mission Control is open and keeps one overlay of labels over every visible spaces bar.
#include "labels/watch_loop.h"

#include <algorithm>
#include <cmath>

#include "labels/mission_control_notifications.h"
#include "labels/slim_layout.h"
#include "labels/thumbnail_labels.h"
#include "labels/trace_line.h"
#include "model/display_identity.h"

namespace labels {

namespace {

constexpr char idleChecksPerSecondKey[] = "idleChecksPerSecond";
constexpr double defaultIdleInterval = 0.1;
constexpr double openInterval = 1.0 / 60;
constexpr double watchWindow = 0.6;
constexpr double idleScanPeriod = 0.5;
constexpr double trustRecheckPeriod = 1.0;
// A taller bar without thumbnails is Mission Control's expanded bar before its thumbnails
// arrive; labelling it from the collapsed bar's texts would put them in the wrong place.
constexpr double collapsedBarLimit = 150;
constexpr double screenMatchTolerance = 2;
constexpr double itemMovementTolerance = 4;
constexpr double itemTopMargin = 20;

bool boundsMatchBar(const platform::Rect& bounds, const platform::Rect& bar) {
    return std::abs(bounds.minX() - bar.minX()) < screenMatchTolerance &&
           std::abs(bounds.minY() - bar.minY()) < screenMatchTolerance &&
           std::abs(bounds.width - bar.width) < screenMatchTolerance;
}

// Thumbnails slide while Mission Control rearranges them; labels wait until they settle.
bool itemsMoved(const std::vector<platform::Rect>& previous,
                const std::vector<platform::Rect>& items) {
    if (previous.empty()) return false;
    if (previous.size() != items.size()) return true;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (std::abs(previous[i].minX() - items[i].minX()) > itemMovementTolerance ||
            std::abs(previous[i].minY() - items[i].minY()) > itemMovementTolerance)
            return true;
    return false;
}

}  // namespace

double idleInterval(platform::UserDefaults& defaults) {
    double checksPerSecond = defaults.number(idleChecksPerSecondKey);
    if (checksPerSecond >= 2 && checksPerSecond <= 30) return 1 / checksPerSecond;
    return defaultIdleInterval;
}

WatchLoop::WatchLoop(platform::Host& host, WatchContext& context, DiagnosticLog& diag, bool trace,
                     std::ostream& traceOutput)
    : host_(host),
      context_(context),
      trace_(trace),
      traceOutput_(traceOutput),
      overlays_(host, diag),
      barTitles_(host) {}

void WatchLoop::tick() {
    auto& windowServer = host_.windowServer();
    if (asleep_) {
        if (windowServer.displayIsAsleep(windowServer.mainDisplayID())) return;
        asleep_ = false;
        context_.refresh();
        context_.schedule(idleInterval(host_.defaults()));
    }
    double now = host_.clock().systemUptime();
    if (context_.legacyActive() && now - lastTrustCheck_ > trustRecheckPeriod) {
        lastTrustCheck_ = now;
        if (context_.lastTrusted() != host_.accessibility().isProcessTrusted()) context_.refresh();
    }
    // While nothing is shown, the cheap on-screen window numbers decide whether a full scan is
    // worth it: Mission Control opening always changes them.
    if (!missionControlOpen_ && !lastScanSawBar_) {
        auto numbers = windowServer.onScreenWindowNumbers();
        if (!numbers) numbers.emplace();
        if (*numbers != lastWindowNumbers_) {
            lastWindowNumbers_ = std::move(*numbers);
            watchUntil_ = now + watchWindow;
        }
        if (now > watchUntil_ && now - lastFullScan_ < idleScanPeriod) return;
    }
    lastFullScan_ = now;
    // The legacy watch reads the Dock's tree instead of the window list.
    if (context_.legacyActive()) return context_.legacyTick();

    auto scan = scanMissionControl(windowServer);
    lastScanSawBar_ = !scan.bars.empty();
    auto candidates = candidatesOf(scan);
    bool open = !candidates.empty();
    if (open != missionControlOpen_) {
        setMissionControlOpen(open);
        if (!open) return closeMissionControl();
        context_.schedule(openInterval);
        context_.refresh();
        lastItems_.clear();
    } else if (candidates.empty()) {
        return;
    }
    std::set<platform::DisplayID> shown;
    // One screen list for every bar of this tick.
    auto screens = host_.screens().screens();
    for (auto& candidate : candidates) labelBar(candidate, screens, shown);
    overlays_.emptyAllBut(shown);
}

void WatchLoop::setMissionControlOpen(bool open) {
    if (open == missionControlOpen_) return;
    missionControlOpen_ = open;
    host_.distributedNotifications().post(open ? missionControlOpenedNotification
                                               : missionControlClosedNotification);
}

void WatchLoop::closeMissionControl() {
    context_.schedule(idleInterval(host_.defaults()));
    context_.refresh();
    lastItems_.clear();
    overlays_.hideAll();
}

void WatchLoop::screensSlept() {
    asleep_ = true;
    setMissionControlOpen(false);
    overlays_.hideAll();
}

bool WatchLoop::screensWoke() {
    if (!asleep_) return false;
    asleep_ = false;
    return true;
}

std::vector<BarScan> WatchLoop::candidatesOf(const MissionControlScan& scan) {
    if (scan.bars.empty()) {
        calmSeen_ = false;
        return {};
    }
    if (!scan.inTransition) {
        calmSeen_ = true;
    } else if (calmSeen_) {
        // Bars in motion after a calm look: Mission Control is closing, so the labels go now.
        return {};
    }
    std::vector<BarScan> candidates;
    for (auto& bar : scan.bars)
        if (!bar.items.empty() || bar.bar.height <= collapsedBarLimit) candidates.push_back(bar);
    return candidates;
}

void WatchLoop::labelBar(const BarScan& candidate, const std::vector<platform::Screen>& screens,
                         std::set<platform::DisplayID>& shown) {
    auto screen = std::find_if(screens.begin(), screens.end(), [&](const platform::Screen& s) {
        return boundsMatchBar(host_.windowServer().displayBounds(model::displayID(host_, s)),
                              candidate.bar);
    });
    if (screen == screens.end()) return;
    auto did = model::displayID(host_, *screen);
    const auto& desktops = context_.desktops();
    auto* info = model::displayInfoForScreen(host_, *screen, desktops.displays);
    if (!info) return;

    OverlayContent labels;
    std::size_t n = candidate.items.size();
    if (n == 0) {
        auto layout =
            slimLayout(candidate.bar, barTitles_.slimLabels(*info, desktops.displays), *info,
                       desktops.names, desktops.colours, host_.defaults(), host_.drawing());
        if (!layout) return overlays_.empty(did);
        lastItems_[did].clear();
        labels = {layout->strip, layout->band, std::move(layout->pills)};
    } else if (n != info->spaces.size()) {
        // Spaces were added or removed since the last refresh.
        context_.refresh();
        return overlays_.empty(did);
    } else {
        auto& previous = lastItems_[did];
        bool moved = itemsMoved(previous, candidate.items);
        previous = candidate.items;
        bool tooHigh = std::any_of(candidate.items.begin(), candidate.items.end(),
                                   [&](const platform::Rect& item) {
                                       return item.minY() < candidate.bar.minY() + itemTopMargin;
                                   });
        if (tooHigh || moved) return overlays_.empty(did);
        labels = thumbnailLabels(candidate, *info, desktops.names, desktops.colours);
    }

    overlays_.show(*screen, did, screens, std::move(labels), Appearance::fadeInWhenNew);
    shown.insert(did);
    if (trace_) traceBar(candidate, did);
}

void WatchLoop::traceBar(const BarScan& candidate, platform::DisplayID id) {
    auto line = traceLine(candidate, host_.screens().mouseLocation());
    if (line == lastTrace_[id]) return;
    lastTrace_[id] = line;
    traceOutput_ << line << '\n' << std::flush;
}

}  // namespace labels
