// The legacy labels: every settled bar from the Dock's tree matched to its screen and its
// desktops, laid out slim or full, and shown in that display's overlay window.
#include <algorithm>

#include "legacy/draw_line.h"
#include "legacy/legacy_layout.h"
#include "legacy/legacy_watch.h"
#include "model/display_identity.h"

namespace legacy {

namespace {

// Below the bar's top edge, so a bar along a display's top finds that display.
constexpr double screenProbeOffset = 4;

}  // namespace

void LegacyWatch::legacyDraw() {
    if (!loop_.missionControlOpen()) return;
    std::set<platform::DisplayID> drawn;
    if (legacyStable_) {
        auto screens = host_.screens().screens();
        for (const auto& bar : legacyBars_)
            if (auto id = legacyDrawBar(bar, screens)) drawn.insert(*id);
    }
    loop_.overlays().emptyAllBut(drawn);
}

std::optional<platform::DisplayID> LegacyWatch::legacyDrawBar(
    const LegacyBar& bar, const std::vector<platform::Screen>& screens) {
    auto& overlays = loop_.overlays();
    bool slim = isSlim(bar);
    if (slim && bar.bar.height > slimBarHeightLimit) {
        overlays.emptyAllBut({});
        return std::nullopt;
    }
    auto items = placedItems(bar);

    auto& windowServer = host_.windowServer();
    platform::Point probe{bar.bar.midX(), bar.bar.minY() + screenProbeOffset};
    auto screen = std::find_if(screens.begin(), screens.end(), [&](const platform::Screen& s) {
        return windowServer.displayBounds(model::displayID(host_, s)).contains(probe);
    });
    if (screen == screens.end()) return std::nullopt;
    auto id = model::displayID(host_, *screen);
    auto displayBounds = windowServer.displayBounds(id);
    const auto& desktops = context_.desktops();
    auto* info = model::displayInfoForScreen(host_, *screen, desktops.displays);
    if (!info) return std::nullopt;
    if (info->spaces.size() != items.size()) {
        diag_.log("count mismatch: bar has " + std::to_string(items.size()) + ", desktops " +
                  std::to_string(info->spaces.size()));
        // Spaces were added or removed since the last refresh; the next pass can match again.
        context_.refresh();
        overlays.empty(id);
        return std::nullopt;
    }

    auto content =
        slim ? legacySlimLayout(items, bar.titles, displayBounds, *info, desktops.names,
                                desktops.colours, host_.drawing())
             : legacyFullLayout(items, displayBounds, *info, desktops.names, desktops.colours);
    DrawnBar drawn{slim, items, content.strip, content.pills, 0, false};
    overlays.show(*screen, id, screens, std::move(content), labels::Appearance::atOnce);

    if (diag_.on()) {
        auto& window = *overlays.find(id)->window;
        drawn.windowNumber = window.windowNumber();
        drawn.visible = window.isVisible();
        diag_.log(drawLine(drawn) + " " +
                  windowOrder(windowServer.copyOnScreenWindowInfo(), drawn.windowNumber));
    }
    return id;
}

}  // namespace legacy
