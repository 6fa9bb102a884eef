/*
 * Lists the monitors from RandR or, failing that, makes one from the root window, and puts the
 * main one first. Either source gives an empty list when its request fails, so a single check for
 * emptiness covers an old server, a failed reply and a server that lists none. The result is empty
 * only when the root's geometry cannot be read either.
 */
#include "platform/x11/ewmh/monitors.h"

#include <xcb/randr.h>

#include "platform/x11/ewmh/connection.h"
#include "platform/x11/ewmh/xcb_reply.h"

namespace x11 {

namespace {

// The root's size now: the screen's size in the connection set-up is the one it had then.
std::vector<Monitor> rootAsMonitor(Connection& connection) {
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        connection.xcb(), xcb_get_geometry(connection.xcb(), connection.root()), nullptr));
    if (!geometry) return {};
    // The geometry reply has no physical size, so the millimetres are those of the connection
    // set-up and do not follow a later resize.
    const xcb_screen_t* screen = connection.ewmh()->screens[connection.screenNumber()];
    Monitor monitor;
    monitor.width = geometry->width;
    monitor.height = geometry->height;
    monitor.widthMillimetres = screen->width_in_millimeters;
    monitor.heightMillimetres = screen->height_in_millimeters;
    monitor.primary = true;
    monitor.automatic = true;
    return {monitor};
}

std::vector<Monitor> randrMonitors(Connection& connection) {
    xcb_connection_t* xcb = connection.xcb();
    // Active monitors only, as toolkits are asked to: a 0×0 one shows nothing.
    Reply<xcb_randr_get_monitors_reply_t> reply(xcb_randr_get_monitors_reply(
        xcb, xcb_randr_get_monitors(xcb, connection.root(), 1), nullptr));
    if (!reply) return {};
    std::vector<Monitor> monitors;
    std::vector<xcb_get_atom_name_cookie_t> nameCookies;
    // Entries differ in size by their outputs: walked with the iterator, never as an array.
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& info = *it.data;
        // Filled by position, so the order must stay that of Monitor's members. The empty first
        // entry is the name, which RandR gives only as an atom.
        monitors.push_back({{},
                            info.x,
                            info.y,
                            info.width,
                            info.height,
                            info.width_in_millimeters,
                            info.height_in_millimeters,
                            info.primary != 0,
                            info.automatic != 0});
        // All the names are asked for before any reply is awaited, so several monitors cost about
        // one round trip. Each cookie shares its index with its monitor.
        nameCookies.push_back(xcb_get_atom_name(xcb, info.name));
    }
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        Reply<xcb_get_atom_name_reply_t> name(
            xcb_get_atom_name_reply(xcb, nameCookies[i], nullptr));
        // The reply's text has no closing NUL, hence the explicit length. A monitor whose name
        // cannot be read stays in the list unnamed.
        if (name)
            monitors[i].name.assign(xcb_get_atom_name_name(name.get()),
                                    xcb_get_atom_name_name_length(name.get()));
    }
    return monitors;
}

}  // namespace

std::vector<Monitor> readMonitors(Connection& connection) {
    std::vector<Monitor> monitors;
    if (connection.randrFirstEvent()) monitors = randrMonitors(connection);
    if (monitors.empty()) monitors = rootAsMonitor(connection);
    return primaryFirst(std::move(monitors));
}

}  // namespace x11
