#include "platform/x11/ewmh/connection.h"

#include <xcb/randr.h>

#include <cstdlib>

#include "platform/x11/ewmh/xcb_reply.h"

namespace x11 {

namespace {

std::string displayShown(const std::optional<std::string>& display) {
    if (display) return *display;
    const char* fromEnvironment = std::getenv("DISPLAY");
    return fromEnvironment ? fromEnvironment : "";
}

std::string connectFailure(int error, const std::string& display) {
    if (display.empty()) return "no X display: DISPLAY is not set";
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "X display \"" + display + "\" has no such screen";
    return "cannot open X display \"" + display + "\"";
}

}  // namespace

Connection::Opened Connection::open(const std::optional<std::string>& display) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display ? display->c_str() : nullptr, &screenNumber);
    // xcb_connect never gives null: a failure is a connection in an error state, freed the same.
    if (int error = xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {nullptr, connectFailure(error, displayShown(display))};
    }
    std::unique_ptr<Connection> opened(new Connection(connection, screenNumber));
    if (!opened->initialiseAtoms())
        return {nullptr, "cannot read the atoms of X display \"" + displayShown(display) + "\""};
    return {std::move(opened), {}};
}

Connection::Connection(xcb_connection_t* connection, int screenNumber)
    : connection_(connection), screenNumber_(screenNumber) {}

Connection::~Connection() {
    if (atomsInitialised_) xcb_ewmh_connection_wipe(&ewmh_);
    xcb_disconnect(connection_);
}

bool Connection::initialiseAtoms() {
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(connection_, &ewmh_);
    // The replies free the cookies whatever happens; with an error pointer, each failing atom
    // would overwrite the last one's error and leak it.
    atomsInitialised_ = cookies && xcb_ewmh_init_atoms_replies(&ewmh_, cookies, nullptr);
    return atomsInitialised_;
}

xcb_window_t Connection::root() const {
    return ewmh_.screens[screenNumber_]->root;
}

std::optional<std::uint8_t> Connection::randrFirstEvent() {
    if (!randrVersionAgreed_) {
        agreeRandrVersion();
        randrVersionAgreed_ = true;
    }
    return randrFirstEvent_;
}

void Connection::agreeRandrVersion() {
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &xcb_randr_id);
    if (!randr || !randr->present) return;
    // A client says which version it speaks before it relies on one.
    Reply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        connection_, xcb_randr_query_version(connection_, 1, 5), nullptr));
    if (version && (version->major_version > 1 || version->minor_version >= 5))
        randrFirstEvent_ = randr->first_event;
}

}  // namespace x11
