/*
 * Takes one snapshot of the root window's desktop properties. Its four requests go out before the
 * first reply is awaited, so together they cost about one round trip; the window manager takes a
 * second, because its check window is known only from the first replies. A property that cannot be
 * read is left absent, or empty for the names, and does not fail the snapshot.
 */
#include "platform/x11/ewmh/desktop_state.h"

#include "platform/x11/ewmh/connection.h"
#include "platform/x11/ewmh/desktop_names.h"
#include "platform/x11/ewmh/utf8_strings.h"

namespace x11 {

namespace {

using CardinalReader = std::uint8_t (*)(xcb_ewmh_connection_t*, xcb_get_property_cookie_t,
                                        std::uint32_t*, xcb_generic_error_t**);

std::optional<std::uint32_t> readCardinal(xcb_ewmh_connection_t* ewmh,
                                          xcb_get_property_cookie_t cookie, CardinalReader reader) {
    std::uint32_t value = 0;
    // A property that is not there must not come out as 0, which is a valid current desktop.
    if (!reader(ewmh, cookie, &value, nullptr)) return std::nullopt;
    return value;
}

std::optional<WindowManager> windowManagerOf(Connection& connection, xcb_window_t checkWindow) {
    auto* ewmh = connection.ewmh();
    // Checked requests, and their errors dropped: the window may be gone, and that is an answer
    // here rather than an error event for whoever reads the queue.
    auto selfCookie = xcb_ewmh_get_supporting_wm_check(ewmh, checkWindow);
    auto nameCookie = xcb_ewmh_get_wm_name(ewmh, checkWindow);
    xcb_window_t self = XCB_NONE;
    // The root's property may outlive the window it points to, and the id may since belong to
    // another window, so the window has to point back at itself.
    bool namesItself = xcb_ewmh_get_supporting_wm_check_reply(ewmh, selfCookie, &self, nullptr) &&
                       self == checkWindow;
    // Taken before the return below, so that the name's reply is not left waiting in the
    // connection.
    auto name = readUtf8Strings(ewmh, nameCookie, xcb_ewmh_get_wm_name_reply);
    if (!namesItself) return std::nullopt;
    // Only the text up to the first NUL is kept; without one, find gives npos and substr keeps it
    // all.
    return WindowManager{checkWindow, name ? name->substr(0, name->find('\0')) : ""};
}

}  // namespace

DesktopState readDesktopState(Connection& connection) {
    auto* ewmh = connection.ewmh();
    int screen = connection.screenNumber();
    auto checkCookie = xcb_ewmh_get_supporting_wm_check_unchecked(ewmh, connection.root());
    auto countCookie = xcb_ewmh_get_number_of_desktops_unchecked(ewmh, screen);
    auto currentCookie = xcb_ewmh_get_current_desktop_unchecked(ewmh, screen);
    auto namesCookie = xcb_ewmh_get_desktop_names_unchecked(ewmh, screen);

    DesktopState state;
    xcb_window_t checkWindow = XCB_NONE;
    bool hasCheck =
        xcb_ewmh_get_supporting_wm_check_reply(ewmh, checkCookie, &checkWindow, nullptr);
    state.count = readCardinal(ewmh, countCookie, xcb_ewmh_get_number_of_desktops_reply);
    state.current = readCardinal(ewmh, currentCookie, xcb_ewmh_get_current_desktop_reply);
    if (auto names = readUtf8Strings(ewmh, namesCookie, xcb_ewmh_get_desktop_names_reply))
        state.names = splitDesktopNames(*names);
    if (hasCheck && checkWindow != XCB_NONE)
        state.windowManager = windowManagerOf(connection, checkWindow);
    return state;
}

}  // namespace x11
