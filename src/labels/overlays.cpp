/*
 * Keeps one window and view per display and drives them through showing, emptying and hiding. A
 * pair is built the first time a display is shown, and later calls reuse it, changing only its
 * frame, content, alpha and order. Whether a view currently holds pills doubles as the record of
 * whether its labels are new, which decides the fade, so the emptying methods also prepare the
 * next fade-in.
 */
#include "labels/overlays.h"

#include <string>

namespace labels {

namespace {

// Collection behaviours: stationary (16), ignores cycling (64), full-screen auxiliary (256).
constexpr std::uint64_t overlayBehaviour = 16 | 64 | 256;
constexpr std::uint64_t canJoinAllSpaces = 1;
constexpr double fadeInDuration = 0.12;

// When true, windows never go into the private space.
constexpr char plainWindowKey[] = "plainWindow";

}  // namespace

Overlays::Overlays(platform::Host& host, DiagnosticLog& diag)
    : host_(host), diag_(diag), privateSpace_(host.windowServer()) {}

OverlayPair& Overlays::overlayFor(const platform::Screen& screen, platform::DisplayID id) {
    // An existing pair is returned whatever `screen` says now; show corrects the frame afterwards.
    // Map references stay valid while other displays are added.
    if (auto found = pairs_.find(id); found != pairs_.end()) return found->second;

    platform::WindowSettings settings;
    settings.borderless = true;
    settings.backing = platform::BackingStore::buffered;
    // The window number is read at once, for the private space and the log.
    settings.deferred = false;
    settings.level = host_.windowServer().shieldingWindowLevel();
    settings.clearBackground = true;
    settings.opaque = false;
    settings.hasShadow = false;
    settings.animation = platform::WindowAnimation::none;
    settings.releasedWhenClosed = false;
    settings.ignoresMouseEvents = true;
    settings.collectionBehavior = overlayBehaviour;
    auto window = host_.ui().makeWindow(screen.frame, settings);

    // Outside the private space the window must join every space to stay above Mission Control
    // on each desktop.
    bool isPrivate = !host_.defaults().boolean(plainWindowKey) && privateSpace_.adopt(*window);
    // The bit is added to the behaviours already set, 336 becoming 337, so the window stays
    // stationary and out of window cycling.
    if (!isPrivate) window->setCollectionBehavior(window->collectionBehavior() | canJoinAllSpaces);
    diag_.log("overlay window " + std::to_string(window->windowNumber()) + " private-layer=" +
              (isPrivate ? "true" : "false") + " level=" + std::to_string(window->level()));

    auto view = std::make_shared<OverlayView>(host_.drawing());
    view->frame = {0, 0, screen.frame.width, screen.frame.height};
    window->setContentView(view);
    return pairs_[id] = OverlayPair{std::move(window), std::move(view)};
}

const OverlayPair* Overlays::find(platform::DisplayID id) const {
    auto found = pairs_.find(id);
    return found == pairs_.end() ? nullptr : &found->second;
}

void Overlays::show(const platform::Screen& screen, platform::DisplayID id,
                    const std::vector<platform::Screen>& screens, OverlayContent content,
                    Appearance appearance) {
    auto& [window, view] = overlayFor(screen, id);
    double primaryHeight = (screens.empty() ? screen : screens.front()).frame.height;
    const auto& strip = content.strip;
    // Window frames count y upwards from the bottom of the primary screen, so the strip's bottom
    // edge becomes the origin: with a primary height of 900, a strip from 25 to 98 gets y = 802.
    platform::Rect target{strip.minX(), primaryHeight - strip.maxY(), strip.width, strip.height};
    if (window->frame() != target) window->setFrame(target, true);
    // Decided before setPills below, since it compares the pills still in the view with the ones
    // arriving. Afterwards the view would never look empty and nothing would fade.
    bool fade =
        appearance == Appearance::fadeInWhenNew && view->pills().empty() && !content.pills.empty();
    view->setBand(content.band);
    view->setPills(std::move(content.pills));
    // An earlier fade may have left the window partly clear. In the other mode alpha is left
    // alone, so repeated calls do not cut a running fade short.
    if (appearance == Appearance::atOnce && window->alpha() != 1) window->setAlpha(1);
    if (!window->isVisible()) window->orderFrontRegardless();
    if (fade) {
        window->setAlpha(0);
        window->animateAlpha(1, fadeInDuration);
    }
}

void Overlays::empty(platform::DisplayID id) {
    if (auto found = pairs_.find(id); found != pairs_.end()) found->second.view->setPills({});
}

void Overlays::emptyAllBut(const std::set<platform::DisplayID>& kept) {
    for (auto& [display, overlay] : pairs_)
        if (!kept.contains(display)) overlay.view->setPills({});
}

void Overlays::hideAll() {
    for (auto& [display, overlay] : pairs_) {
        // Without this the view would still hold its old pills at the next show, which would then
        // skip the fade.
        overlay.view->setPills({});
        overlay.window->orderOut();
    }
}

void Overlays::forgetAll() {
    // Ordered out explicitly, because a shared_ptr held elsewhere can keep a window alive after
    // the map lets go. Clearing the map also ends every reference from overlayFor and pointer from
    // find.
    for (auto& [display, overlay] : pairs_) overlay.window->orderOut();
    pairs_.clear();
}

}  // namespace labels
