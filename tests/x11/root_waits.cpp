/*
 * Lets a test change the desktops through the window manager and wait until the change can be read
 * back. switchDesktop and changeDesktopCount pass a request and a condition to requestUntil, which
 * repeats the request until waitForDesktops sees the condition hold. The state is read afresh on
 * each pass; events serve only as a sign to look again.
 */
#include "root_waits.h"

#include <poll.h>

#include "platform/x11/ewmh/desktop_requests.h"
#include "platform/x11/ewmh/xcb_reply.h"

namespace x11test {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void hearRootProperties(x11::Connection& connection) {
    xcb_connection_t* xcb = connection.xcb();
    x11::Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        xcb, xcb_get_window_attributes(xcb, connection.root()), nullptr));
    // Setting a mask replaces the client's earlier one, so the bits already selected are read back
    // and kept.
    std::uint32_t mask =
        (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(xcb, connection.root(), XCB_CW_EVENT_MASK, &mask);
}

void dropEvents(xcb_connection_t* xcb) {
    while (x11::Event event{xcb_poll_for_event(xcb)}) {
    }
}

bool requestUntil(x11::Connection& connection, const std::function<void()>& request,
                  const DesktopCondition& holds) {
    auto deadline = Clock::now() + 2s;
    while (Clock::now() < deadline) {
        request();
        if (waitForDesktops(connection, holds, 100ms)) return true;
    }
    return false;
}

}  // namespace

void roundTrip(x11::Connection& connection) {
    xcb_connection_t* xcb = connection.xcb();
    // The focus itself is of no use. The server handles a client's requests in order, so a reply
    // to this one shows that the earlier ones are done.
    x11::Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
}

std::optional<x11::DesktopState> waitForDesktops(x11::Connection& connection,
                                                 const DesktopCondition& holds,
                                                 std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    xcb_connection_t* xcb = connection.xcb();
    hearRootProperties(connection);
    for (;;) {
        // Dropped before the state is read, so that an event found afterwards may mean a newer
        // change. Events dropped here are lost to other readers of this connection.
        dropEvents(xcb);
        auto state = x11::readDesktopState(connection);
        if (holds(state)) return state;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (connection.lost() || left.count() <= 0) return std::nullopt;
        // An event read in with the replies may be a change made after them: read again.
        if (x11::Event queued{xcb_poll_for_queued_event(xcb)}) continue;
        // poll() sees only what is still on the socket, hence the look at xcb's own queue first.
        // When the time runs out here, the loop reads the state once more before it gives up.
        pollfd socket{xcb_get_file_descriptor(xcb), POLLIN, 0};
        poll(&socket, 1, static_cast<int>(left.count()));
    }
}

bool switchDesktop(x11::Connection& connection, std::uint32_t index) {
    return requestUntil(
        connection, [&] { x11::requestCurrentDesktop(connection, index); },
        [&](const x11::DesktopState& state) { return state.current == index; });
}

bool changeDesktopCount(x11::Connection& connection, std::uint32_t count) {
    return requestUntil(
        connection, [&] { x11::requestDesktopCount(connection, count); },
        [&](const x11::DesktopState& state) { return state.count == count; });
}

}  // namespace x11test
