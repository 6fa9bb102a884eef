#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "labels/diagnostic_log.h"
#include "labels/overlay_content.h"
#include "labels/overlay_view.h"
#include "labels/private_space.h"
#include "platform/host.h"

namespace labels {

// One overlay window per display with the view that draws its labels.
struct OverlayPair {
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<OverlayView> view;
};

// How labels appear: over thumbnails and a collapsed bar they fade in when the overlay had
// none; the legacy labels show at once, in full.
enum class Appearance { fadeInWhenNew, atOnce };

// The overlay windows of every display, made on demand and kept for the life of the process:
// they are only moved, filled, emptied and ordered in and out.
class Overlays {
public:
    Overlays(platform::Host& host, DiagnosticLog& diag);

    // The pair for the display, made when missing: a borderless, click-through window over the
    // screen, in the private space above Mission Control when it can be.
    OverlayPair& overlayFor(const platform::Screen& screen, platform::DisplayID id);
    // Null when the display has no pair yet.
    const OverlayPair* find(platform::DisplayID id) const;
    const std::map<platform::DisplayID, OverlayPair>& pairs() const { return pairs_; }

    // Moves the display's window over `content.strip`, gives its view the band and the pills and
    // orders it in. `screens` is the screen list of this pass: the first screen's height turns
    // window-server coordinates into window frames.
    void show(const platform::Screen& screen, platform::DisplayID id,
              const std::vector<platform::Screen>& screens, OverlayContent content,
              Appearance appearance);

    // Empties the pills of that display's overlay, if it has one; its window stays as it is.
    void empty(platform::DisplayID id);
    // Empties every overlay whose display is not in `kept`.
    void emptyAllBut(const std::set<platform::DisplayID>& kept);
    // Empties every overlay and orders its window out.
    void hideAll();
    // Hides every window and lets them go: a new screen layout gets new ones.
    void forgetAll();

private:
    platform::Host& host_;
    DiagnosticLog& diag_;
    PrivateSpace privateSpace_;
    std::map<platform::DisplayID, OverlayPair> pairs_;
};

}  // namespace labels
