/*
 * Gives the dialog tests one shared desktop and the means to act on it as a user. dialogDesktop
 * points this process's environment at that desktop, which must happen before GTK opens its first
 * display. WhenActive listens on a connection of its own and, once the awaited window is active,
 * hands both connection and window to the action, which can then call xdotool or closeWindow. The
 * remaining functions read /proc to tell what GTK's loading does to this process.
 */
#include "dialog_desktop.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "root_waits.h"

namespace x11test {

DesktopSession& dialogDesktop() {
    static DesktopSession desktop;
    // The session's bus too, which starts no service: GTK's accessibility bridge asks the bus
    // for its own, and nothing should start outside the session.
    static bool environmentSet = [] {
        // Runs on the first call only. A failure is remembered, so later calls throw as well.
        return setenv("DISPLAY", desktop.display().c_str(), 1) == 0 &&
               setenv("DBUS_SESSION_BUS_ADDRESS", desktop.busAddress().c_str(), 1) == 0;
    }();
    if (!environmentSet) throw std::runtime_error("the session's environment could not be set");
    return desktop;
}

WhenActive::WhenActive(const DesktopSession& desktop, std::string title, Action act)
    : connection_(desktop.connect()), title_(std::move(title)), act_(std::move(act)) {
    // Changes first, then the events: none can be missed in between.
    std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_->xcb(), connection_->root(), XCB_CW_EVENT_MASK, &mask);
    roundTrip(*connection_);
    // The callback holds this, so the object must not be copied. It ignores the events themselves,
    // since check asks for the present state.
    source_ = std::make_unique<x11::XcbEventSource>(
        connection_->xcb(), [this](const std::vector<x11::Event>&) { check(); },
        [](const std::string&) {});
}

WhenActive::~WhenActive() {
    // The source uses the connection and calls back into this object, so it goes while both are
    // still whole.
    source_.reset();
}

// Returning early leaves acted_ false, so the next property change tries again.
void WhenActive::check() {
    if (acted_) return;
    auto* ewmh = connection_->ewmh();
    xcb_window_t active = XCB_NONE;
    if (!xcb_ewmh_get_active_window_reply(
            ewmh, xcb_ewmh_get_active_window(ewmh, connection_->screenNumber()), &active,
            nullptr) ||
        active == XCB_NONE)
        return;
    xcb_ewmh_get_utf8_strings_reply_t name{};
    if (!xcb_ewmh_get_wm_name_reply(ewmh, xcb_ewmh_get_wm_name(ewmh, active), &name, nullptr))
        return;
    std::string title(name.strings, name.strings_len);
    // The name is not null-terminated and belongs to the reply, so it is copied by length before
    // the reply is freed.
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    if (title != title_) return;
    // Set before the action runs, so that a check made during it returns at once.
    acted_ = true;
    act_(*connection_, active);
}

bool xdotool(const DesktopSession& desktop, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return desktop.run(command) == 0;
}

void closeWindow(x11::Connection& connection, xcb_window_t window) {
    xcb_ewmh_request_close_window(connection.ewmh(), connection.screenNumber(), window,
                                  XCB_CURRENT_TIME, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    // The request only sits in xcb's buffer until it is flushed.
    xcb_flush(connection.xcb());
}

bool gtkLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libgtk-3.so") != std::string::npos) return true;
    }
    return false;
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // From "VmRSS:   5120 kB" the six characters of the prefix are cut; stol skips the blanks
        // and stops at the unit, giving 5120.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

}  // namespace x11test
