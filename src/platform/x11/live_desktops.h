#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/application_parts.h"
#include "platform/x11/ewmh/connection.h"
#include "platform/x11/ewmh/desktop_state.h"
#include "platform/x11/ewmh/monitor.h"
#include "platform/x11/ewmh/root_changes.h"

namespace x11 {

// The X display the desktops come from, opened when first needed, so that the options that
// need no desktops run without one. Every read goes to the server: it answers in one round trip
// and is never stale, so nothing is cached that a missed event could leave wrong. Main thread
// only.
class LiveDesktops {
public:
    // Told of every change the server reports, once the watch runs.
    using ChangeHandler = std::function<void(const RootChanges& changes)>;
    // Called when the display cannot be opened, with the reason; it does not return.
    using Unreachable = std::function<void(const std::string& reason)>;

    LiveDesktops(std::optional<std::string> display, Unreachable unreachable);

    DesktopState desktops();
    // The main monitor first; never empty.
    std::vector<Monitor> monitors();
    // The pointer in root-window pixels, origin top left.
    std::pair<std::int32_t, std::int32_t> pointer();

    // From now on every change reaches `onChange` through the GLib main loop, once the display
    // is open: a run that waits for events but never reads the desktops opens none.
    void watch(ChangeHandler onChange);
    // Whether a watch was asked for: then the program waits for events.
    bool watched() const { return static_cast<bool>(onChange_); }

    // The open display, opened now if it is not yet.
    Connection& connection();

private:
    void startWatch();

    std::optional<std::string> display_;
    Unreachable unreachable_;
    ChangeHandler onChange_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<RunningWatch> watch_;
};

}  // namespace x11
