#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace x11 {

class Connection;

// The window manager that keeps the desktops, as its check window shows it.
struct WindowManager {
    // A new window each time a window manager starts: when it changes, everything it keeps is
    // read again and the program's names are written again.
    xcb_window_t checkWindow = XCB_NONE;
    std::string name;  // its own name, empty when it gives none

    bool operator==(const WindowManager&) const = default;
};

// What the root window says of the desktops.
struct DesktopState {
    std::optional<WindowManager> windowManager;  // absent while no EWMH window manager runs
    std::optional<std::uint32_t> count;
    std::optional<std::uint32_t> current;
    // Any length: fewer names than desktops leave the last ones unnamed, more are kept for
    // when the count grows.
    std::vector<std::string> names;

    // A window manager is up and has set the count and the current desktop. Some set the count
    // well before the current desktop, and a read between finds no desktop to show.
    bool ready() const { return windowManager && count && current; }

    bool operator==(const DesktopState&) const = default;
};

// Reads the root window's desktop properties in one round of requests, and the window manager
// from its check window. A check window that does not name itself is one a window manager left
// behind when it died: no window manager runs.
DesktopState readDesktopState(Connection& connection);

}  // namespace x11
