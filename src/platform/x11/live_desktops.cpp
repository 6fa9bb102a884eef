/*
 * Opens the X connection at the first read and asks the server anew for each answer. A watch and
 * the connection may come in either order: whichever is second starts the watching, so asking for
 * a watch does not open the display by itself.
 */
#include "platform/x11/live_desktops.h"

#include <xcb/xproto.h>

#include <cstdio>
#include <utility>

#include "platform/x11/ewmh/monitors.h"
#include "platform/x11/ewmh/xcb_reply.h"

namespace x11 {

LiveDesktops::LiveDesktops(std::optional<std::string> display, Unreachable unreachable)
    : display_(std::move(display)), unreachable_(std::move(unreachable)) {}

Connection& LiveDesktops::connection() {
    if (!connection_) {
        auto opened = Connection::open(display_);
        // This call must not return: connection_ would be null when it is dereferenced below.
        if (!opened.connection) unreachable_(opened.failure);
        connection_ = std::move(opened.connection);
        // Before the first read: a change between the two is then heard of, not missed.
        if (onChange_) startWatch();
    }
    return *connection_;
}

DesktopState LiveDesktops::desktops() {
    return readDesktopState(connection());
}

std::vector<Monitor> LiveDesktops::monitors() {
    return readMonitors(connection());
}

std::pair<std::int32_t, std::int32_t> LiveDesktops::pointer() {
    auto& c = connection();
    Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c.xcb(), xcb_query_pointer(c.xcb(), c.root()), nullptr));
    // A failed query counts as the pointer being in the top left corner.
    if (!reply) return {0, 0};
    return {reply->root_x, reply->root_y};
}

void LiveDesktops::watch(ChangeHandler onChange) {
    onChange_ = std::move(onChange);
    if (connection_) startWatch();
}

void LiveDesktops::startWatch() {
    // A watch that already runs is kept, so there is at most one.
    if (watch_) return;
    watch_ = watchDesktops(*connection_, onChange_, [](const std::string& reason) {
        std::fprintf(stderr, "korvel: lost the X display: %s\n", reason.c_str());
    });
}

}  // namespace x11
