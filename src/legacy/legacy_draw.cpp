// The legacy labels: every settled bar from the Dock's tree matched to its screen and its
// desktops, laid out slim or full, and shown in that display's overlay window.
#include <algorithm>

#include "app/app_delegate.h"
#include "labels/overlay_view.h"
#include "legacy/draw_line.h"
#include "legacy/legacy_layout.h"
#include "model/display_identity.h"

namespace app {

namespace {

// Below the bar's top edge, so a bar along a display's top finds that display.
constexpr double screenProbeOffset = 4;

}  // namespace

void AppDelegate::legacyDraw() {
    if (!missionControlOpen) return;
    std::set<platform::DisplayID> drawn;
    if (legacyStable) {
        auto screens = host_.screens().screens();
        for (const auto& bar : legacyBars)
            if (auto id = legacyDrawBar(bar, screens)) drawn.insert(*id);
    }
    for (auto& [display, overlay] : overlays)
        if (!drawn.contains(display)) overlay.view->setPills({});
}

std::optional<platform::DisplayID> AppDelegate::legacyDrawBar(
    const legacy::LegacyBar& bar, const std::vector<platform::Screen>& screens) {
    bool slim = legacy::isSlim(bar);
    if (slim && bar.bar.height > legacy::slimBarHeightLimit) {
        for (auto& [display, overlay] : overlays) overlay.view->setPills({});
        return std::nullopt;
    }
    auto items = legacy::placedItems(bar);

    auto& windowServer = host_.windowServer();
    platform::Point probe{bar.bar.midX(), bar.bar.minY() + screenProbeOffset};
    auto screen = std::find_if(screens.begin(), screens.end(), [&](const platform::Screen& s) {
        return windowServer.displayBounds(model::displayID(host_, s)).contains(probe);
    });
    if (screen == screens.end()) return std::nullopt;
    auto id = model::displayID(host_, *screen);
    auto displayBounds = windowServer.displayBounds(id);
    auto* info = model::displayInfoForScreen(host_, *screen, displays);
    if (!info) return std::nullopt;
    if (info->spaces.size() != items.size()) {
        diag_.log("count mismatch: bar has " + std::to_string(items.size()) + ", desktops " +
                  std::to_string(info->spaces.size()));
        // Spaces were added or removed since the last refresh; the next pass can match again.
        refresh();
        if (auto overlay = overlays.find(id); overlay != overlays.end())
            overlay->second.view->setPills({});
        return std::nullopt;
    }

    auto labels = slim ? legacy::legacySlimLayout(items, bar.titles, displayBounds, *info, names,
                                                  colours, host_.drawing())
                       : legacy::legacyFullLayout(items, displayBounds, *info, names, colours);
    auto& overlay = overlayFor(*screen, id);
    double primaryHeight = (screens.empty() ? *screen : screens.front()).frame.height;
    platform::Rect target{labels.window.minX(), primaryHeight - labels.window.maxY(),
                          labels.window.width, labels.window.height};
    if (overlay.window->frame() != target) overlay.window->setFrame(target, true);
    overlay.view->setBand(labels.band);
    overlay.view->setPills(labels.pills);
    overlay.window->setAlpha(1);
    if (!overlay.window->isVisible()) overlay.window->orderFrontRegardless();

    if (diag_.on()) {
        auto number = overlay.window->windowNumber();
        diag_.log(legacy::drawLine({slim, items, labels.window, labels.pills, number,
                                    overlay.window->isVisible()}) +
                  " " + legacy::windowOrder(windowServer.copyOnScreenWindowInfo(), number));
    }
    return id;
}

}  // namespace app
