#include "platform/x11/ewmh/root_property_quiet.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

#include "platform/x11/ewmh/connection.h"
#include "platform/x11/ewmh/xcb_reply.h"

namespace x11 {

namespace {

using Clock = std::chrono::steady_clock;

bool isChangeOf(const xcb_generic_event_t& event, xcb_window_t root, xcb_atom_t property) {
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    return notify.window == root && notify.atom == property;
}

// Whether an event that changed `property` came; false once `until` passed with none.
bool awaitChange(Connection& connection, xcb_atom_t property, Clock::time_point until) {
    xcb_connection_t* xcb = connection.xcb();
    pollfd watched{xcb_get_file_descriptor(xcb), POLLIN, 0};
    while (!connection.lost()) {
        // xcb may have read events already, while it waited for a reply: those come first.
        while (Event event{xcb_poll_for_event(xcb)})
            if (isChangeOf(*event, connection.root(), property)) return true;
        auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        if (poll(&watched, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
    }
    return false;
}

}  // namespace

void awaitQuietRootProperty(Connection& connection, xcb_atom_t property,
                            std::chrono::milliseconds quiet, std::chrono::milliseconds limit,
                            const std::function<void()>& changed) {
    if (connection.lost()) return;
    // Selected before the first look, so that no change after that look goes unseen.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection.xcb(), connection.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.xcb());
    const auto end = Clock::now() + limit;
    do changed();
    while (Clock::now() < end &&
           awaitChange(connection, property, std::min(Clock::now() + quiet, end)));
}

}  // namespace x11
