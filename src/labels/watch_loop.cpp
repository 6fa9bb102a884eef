// The Mission Control watch loop of the slim-bar path: decides, from the window list, whether
// Mission Control is open and keeps one overlay of labels over every visible spaces bar.
#include <algorithm>
#include <cmath>

#include "app/app_delegate.h"
#include "labels/overlay_view.h"
#include "labels/slim_layout.h"
#include "labels/trace_line.h"
#include "menubar/palette.h"
#include "model/display_identity.h"

namespace app {

namespace {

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
constexpr double stripHeight = 26;
constexpr double labelAboveItemBottom = 12;
constexpr double labelWidthInset = 6;
constexpr double desktopLabelMinWidth = 86;
constexpr double fadeInDuration = 0.12;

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

struct Labels {
    platform::Rect strip;
    std::optional<platform::Rect> band;
    std::vector<labels::Pill> pills;
};

// One pill per thumbnail of a space that has a name or a colour, hanging from the bottom of
// the thumbnail.
Labels thumbnailLabels(const labels::BarScan& candidate, const model::DisplayInfo& info,
                       const store::Map& names, const store::Map& colours) {
    double bottom = 0;
    for (auto& item : candidate.items) bottom = std::max(bottom, item.maxY());
    Labels result{{candidate.bar.minX(), bottom - stripHeight, candidate.bar.width, stripHeight},
                  std::nullopt,
                  {}};
    for (std::size_t i = 0; i < candidate.items.size(); ++i) {
        auto& space = info.spaces[i];
        auto& item = candidate.items[i];
        auto name = names.find(space.key);
        bool hasName = name != names.end() && !name->second.empty();
        auto colour = colours.find(space.key);
        bool hasColour = colour != colours.end();
        if (!hasName && !hasColour) continue;
        double widest = item.width - labelWidthInset;
        result.pills.push_back({{item.midX() - result.strip.minX(),
                                 item.maxY() - labelAboveItemBottom - result.strip.minY()},
                                widest,
                                space.isDesktop ? desktopLabelMinWidth : widest,
                                hasName ? name->second : space.title,
                                hasColour ? colour->second : std::string(menubar::defaultColourId),
                                space.key == info.currentKey,
                                false});
    }
    return result;
}

}  // namespace

void AppDelegate::tick() {
    auto& windowServer = host_.windowServer();
    if (asleep) {
        if (windowServer.displayIsAsleep(windowServer.mainDisplayID())) return;
        asleep = false;
        refresh();
        schedule(idleInterval());
    }
    double now = host_.clock().systemUptime();
    if (legacy_.active() && now - lastTrustCheck > trustRecheckPeriod) {
        lastTrustCheck = now;
        if (lastTrusted != host_.accessibility().isProcessTrusted()) refresh();
    }
    // While nothing is shown, the cheap on-screen window numbers decide whether a full scan is
    // worth it: Mission Control opening always changes them.
    if (!missionControlOpen && !lastScanSawBar) {
        auto numbers = windowServer.onScreenWindowNumbers();
        if (!numbers) numbers.emplace();
        if (*numbers != lastWindowNumbers) {
            lastWindowNumbers = std::move(*numbers);
            watchUntil = now + watchWindow;
        }
        if (now > watchUntil && now - lastFullScan < idleScanPeriod) return;
    }
    lastFullScan = now;
    // The legacy watch reads the Dock's tree instead of the window list.
    if (legacy_.active()) return legacyTick();

    auto scan = labels::scanMissionControl(windowServer);
    lastScanSawBar = !scan.bars.empty();
    auto candidates = candidatesOf(scan);
    bool open = !candidates.empty();
    if (open != missionControlOpen) {
        setMissionControlOpen(open);
        if (!open) {
            closeMissionControl();
            return;
        }
        schedule(openInterval);
        refresh();
        lastItems.clear();
    } else if (candidates.empty()) {
        return;
    }
    std::set<platform::DisplayID> shown;
    // One screen list for every bar of this tick.
    auto screens = host_.screens().screens();
    for (auto& candidate : candidates) labelBar(candidate, screens, shown);
    for (auto& [display, overlay] : overlays)
        if (!shown.contains(display)) overlay.view->setPills({});
}

std::vector<labels::BarScan> AppDelegate::candidatesOf(const labels::MissionControlScan& scan) {
    if (scan.bars.empty()) {
        calmSeen = false;
        return {};
    }
    if (!scan.inTransition) {
        calmSeen = true;
    } else if (calmSeen) {
        // Bars in motion after a calm look: Mission Control is closing, so the labels go now.
        return {};
    }
    std::vector<labels::BarScan> candidates;
    for (auto& bar : scan.bars)
        if (!bar.items.empty() || bar.bar.height <= collapsedBarLimit) candidates.push_back(bar);
    return candidates;
}

void AppDelegate::closeMissionControl() {
    schedule(idleInterval());
    refresh();
    lastItems.clear();
    for (auto& [display, overlay] : overlays) {
        overlay.view->setPills({});
        overlay.window->orderOut();
    }
}

void AppDelegate::labelBar(const labels::BarScan& candidate,
                           const std::vector<platform::Screen>& screens,
                           std::set<platform::DisplayID>& shown) {
    auto screen = std::find_if(screens.begin(), screens.end(), [&](const platform::Screen& s) {
        return boundsMatchBar(host_.windowServer().displayBounds(model::displayID(host_, s)),
                              candidate.bar);
    });
    if (screen == screens.end()) return;
    auto did = model::displayID(host_, *screen);
    auto* info = model::displayInfoForScreen(host_, *screen, displays);
    if (!info) return;

    auto clear = [&] {
        if (auto overlay = overlays.find(did); overlay != overlays.end())
            overlay->second.view->setPills({});
    };
    Labels labels;
    std::size_t n = candidate.items.size();
    if (n == 0) {
        auto layout = labels::slimLayout(candidate.bar, slimLabels(*info), *info, names, colours,
                                         host_.defaults(), host_.drawing());
        if (!layout) return clear();
        lastItems[did].clear();
        labels = {layout->strip, layout->band, std::move(layout->pills)};
    } else if (n != info->spaces.size()) {
        // Spaces were added or removed since the last refresh.
        refresh();
        return clear();
    } else {
        auto& previous = lastItems[did];
        bool moved = itemsMoved(previous, candidate.items);
        previous = candidate.items;
        bool tooHigh = std::any_of(candidate.items.begin(), candidate.items.end(),
                                   [&](const platform::Rect& item) {
                                       return item.minY() < candidate.bar.minY() + itemTopMargin;
                                   });
        if (tooHigh || moved) return clear();
        labels = thumbnailLabels(candidate, *info, names, colours);
    }

    auto& overlay = overlayFor(*screen, did);
    double primaryHeight = (screens.empty() ? *screen : screens.front()).frame.height;
    platform::Rect target{labels.strip.minX(), primaryHeight - labels.strip.maxY(),
                          labels.strip.width, labels.strip.height};
    if (overlay.window->frame() != target) overlay.window->setFrame(target, true);
    bool fade = overlay.view->pills().empty() && !labels.pills.empty();
    overlay.view->setBand(labels.band);
    overlay.view->setPills(std::move(labels.pills));
    if (!overlay.window->isVisible()) overlay.window->orderFrontRegardless();
    if (fade) {
        overlay.window->setAlpha(0);
        overlay.window->animateAlpha(1, fadeInDuration);
    }
    shown.insert(did);
    if (!trace) return;
    auto line = labels::traceLine(candidate, host_.screens().mouseLocation());
    if (line == lastTrace[did]) return;
    lastTrace[did] = line;
    traceOutput_ << line << '\n' << std::flush;
}

}  // namespace app
