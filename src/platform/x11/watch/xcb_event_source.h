#pragma once

#include <glib.h>
#include <xcb/xcb.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/x11/ewmh/xcb_reply.h"

namespace x11 {

// The events of an xcb connection, delivered on the default GLib main context. The socket alone
// cannot say when events are waiting: a reply read anywhere else pulls the events that came
// before it into xcb's own queue, and the socket then stays quiet. So the source also looks at
// that queue before the loop sleeps, and flushes what was asked meanwhile.
class XcbEventSource {
public:
    // Every event that arrived together, in order; freed after the call.
    using EventsHandler = std::function<void(const std::vector<Event>& events)>;
    // The connection broke, usually because the server went away; called once, after which the
    // source is gone from the loop, so a dead socket does not wake it again and again.
    using LossHandler = std::function<void(const std::string& reason)>;

    // The connection must outlive the source. Either handler may destroy the source.
    XcbEventSource(xcb_connection_t* connection, EventsHandler onEvents, LossHandler onLoss);
    XcbEventSource(const XcbEventSource&) = delete;
    XcbEventSource& operator=(const XcbEventSource&) = delete;
    ~XcbEventSource();

    // False once the connection was lost.
    bool active() const;

private:
    GSource* source_;
};

// Why an xcb connection failed, in words a user reads.
std::string connectionFailure(int error);

}  // namespace x11
