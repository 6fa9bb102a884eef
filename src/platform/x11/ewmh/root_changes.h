#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

namespace x11 {

class Connection;

// What changed on the root window, over all the events that arrived together. An event never
// carries the new value: whoever hears of a change reads it again.
struct RootChanges {
    bool currentDesktop = false;
    bool desktopCount = false;
    bool desktopNames = false;
    // A window manager came or went, or another took over: its check window changed.
    bool windowManager = false;
    // Monitors were added, removed, moved or resized; RandR and the root's ConfigureNotify come
    // in bursts, one read after all of them is enough.
    bool monitors = false;

    bool any() const {
        return currentDesktop || desktopCount || desktopNames || windowManager || monitors;
    }
    bool operator==(const RootChanges&) const = default;
};

// The window and the atoms and event numbers that root events are told apart by.
struct RootEventKinds {
    xcb_window_t root = XCB_NONE;
    xcb_atom_t currentDesktop = XCB_NONE;
    xcb_atom_t desktopCount = XCB_NONE;
    xcb_atom_t desktopNames = XCB_NONE;
    xcb_atom_t supportingWmCheck = XCB_NONE;
    xcb_atom_t supported = XCB_NONE;
    std::optional<std::uint8_t> randrFirstEvent;

    static RootEventKinds of(Connection& connection);
};

// Adds what one event says to `changes`. Root properties other than the desktops' change all
// the time (the active window, the stacking order) and say nothing here; nor do X errors.
void noteRootEvent(const xcb_generic_event_t& event, const RootEventKinds& kinds,
                   RootChanges& changes);

}  // namespace x11
