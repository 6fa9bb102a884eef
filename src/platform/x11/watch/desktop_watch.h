#pragma once

#include <functional>

#include "platform/x11/ewmh/root_changes.h"
#include "platform/x11/watch/xcb_event_source.h"

namespace x11 {

class Connection;

// Watches the root window for changes of the desktops, the window manager and the monitors,
// on the default GLib main context. Nothing is polled: the loop sleeps until the server sends
// an event.
//
// Start the watch before the first read: a change between that read and the watch would be
// missed, while one between the watch and the read is only heard of twice.
class DesktopWatch {
public:
    using ChangeHandler = std::function<void(const RootChanges& changes)>;

    // The connection must outlive the watch. Either handler may destroy the watch.
    DesktopWatch(Connection& connection, ChangeHandler onChange,
                 XcbEventSource::LossHandler onLoss);

    // False once the connection was lost.
    bool active() const { return events_.active(); }

private:
    XcbEventSource events_;
};

}  // namespace x11
