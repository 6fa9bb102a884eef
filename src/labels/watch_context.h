#pragma once

#include <optional>

#include "model/desktops.h"

namespace labels {

// What the Mission Control watch loops need of the application that runs them: the desktops
// of the last refresh, a new refresh, the timer, and the hand-over to the legacy watch. The
// application delegate answers; every call comes on the main thread.
class WatchContext {
public:
    virtual ~WatchContext() = default;

    virtual const model::Desktops& desktops() const = 0;
    // The accessibility permission the last refresh saw; absent before the first.
    virtual std::optional<bool> lastTrusted() const = 0;
    virtual void refresh() = 0;
    // Replaces the repeating watch timer with one of this interval.
    virtual void schedule(double interval) = 0;

    // On the legacy path every tick that gets past the loop's own throttle goes to the legacy
    // watch instead of the window-list scan.
    virtual bool legacyActive() const = 0;
    virtual void legacyTick() = 0;
};

}  // namespace labels
