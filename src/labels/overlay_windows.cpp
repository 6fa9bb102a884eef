#include <memory>
#include <string>

#include "app/app_delegate.h"
#include "labels/overlay_view.h"

namespace app {

namespace {

// Collection behaviours: stationary (16), ignores cycling (64), full-screen auxiliary (256).
constexpr std::uint64_t overlayBehaviour = 16 | 64 | 256;
constexpr std::uint64_t canJoinAllSpaces = 1;

// When true, windows never go into the private space.
constexpr char plainWindowKey[] = "plainWindow";

}  // namespace

OverlayPair& AppDelegate::overlayFor(const platform::Screen& screen, platform::DisplayID id) {
    if (auto found = overlays.find(id); found != overlays.end()) return found->second;

    platform::WindowSettings settings;
    settings.borderless = true;
    settings.level = host_.windowServer().shieldingWindowLevel();
    settings.opaque = false;
    settings.hasShadow = false;
    settings.ignoresMouseEvents = true;
    settings.collectionBehavior = overlayBehaviour;
    auto window = host_.ui().makeWindow(screen.frame, settings);

    // Outside the private space the window must join every space to stay above Mission Control
    // on each desktop.
    bool isPrivate = !host_.defaults().boolean(plainWindowKey) && privateSpace_.adopt(*window);
    if (!isPrivate) window->setCollectionBehavior(window->collectionBehavior() | canJoinAllSpaces);
    diag_.log("overlay window " + std::to_string(window->windowNumber()) + " private-layer=" +
              (isPrivate ? "true" : "false") + " level=" + std::to_string(window->level()));

    auto view = std::make_shared<labels::OverlayView>(host_.drawing());
    view->frame = {0, 0, screen.frame.width, screen.frame.height};
    window->setContentView(view);
    return overlays[id] = OverlayPair{std::move(window), std::move(view)};
}

}  // namespace app
