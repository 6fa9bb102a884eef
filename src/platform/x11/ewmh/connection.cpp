#include "platform/x11/ewmh/connection.h"

#include <xcb/randr.h>

#include <array>
#include <cstdlib>
#include <cstring>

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

// xcb_ewmh_init_atoms interns every one of EWMH's eighty-odd atoms, which takes the server about
// as long as the rest of a listing: only these are asked for. xcb-ewmh's helpers read their atoms
// from the connection, so a helper whose atom is missing here would ask for None and get
// nothing: add its atom when using a new one.
namespace {

const Connection::UsedAtom usedAtomTable[] = {
    {"UTF8_STRING", &xcb_ewmh_connection_t::UTF8_STRING},
    {"_NET_SUPPORTED", &xcb_ewmh_connection_t::_NET_SUPPORTED},
    {"_NET_CLIENT_LIST", &xcb_ewmh_connection_t::_NET_CLIENT_LIST},
    {"_NET_NUMBER_OF_DESKTOPS", &xcb_ewmh_connection_t::_NET_NUMBER_OF_DESKTOPS},
    {"_NET_DESKTOP_NAMES", &xcb_ewmh_connection_t::_NET_DESKTOP_NAMES},
    {"_NET_CURRENT_DESKTOP", &xcb_ewmh_connection_t::_NET_CURRENT_DESKTOP},
    {"_NET_ACTIVE_WINDOW", &xcb_ewmh_connection_t::_NET_ACTIVE_WINDOW},
    {"_NET_SUPPORTING_WM_CHECK", &xcb_ewmh_connection_t::_NET_SUPPORTING_WM_CHECK},
    {"_NET_CLOSE_WINDOW", &xcb_ewmh_connection_t::_NET_CLOSE_WINDOW},
    {"_NET_WM_NAME", &xcb_ewmh_connection_t::_NET_WM_NAME},
};

}  // namespace

std::span<const Connection::UsedAtom> Connection::usedAtoms() {
    return usedAtomTable;
}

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
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int screens = xcb_setup_roots_length(setup);
    if (screens <= 0) return false;
    // Laid out as xcb_ewmh_init_atoms leaves it, so that the helpers find the screens and
    // xcb_ewmh_connection_wipe frees both arrays.
    ewmh_.connection = connection_;
    ewmh_.nb_screens = screens;
    ewmh_.screens = static_cast<xcb_screen_t**>(std::calloc(screens, sizeof(xcb_screen_t*)));
    ewmh_._NET_WM_CM_Sn = static_cast<xcb_atom_t*>(std::calloc(screens, sizeof(xcb_atom_t)));
    atomsInitialised_ = true;
    if (!ewmh_.screens || !ewmh_._NET_WM_CM_Sn) return false;
    int index = 0;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        ewmh_.screens[index++] = screen.data;

    std::array<xcb_intern_atom_cookie_t, std::size(usedAtomTable)> cookies{};
    for (std::size_t i = 0; i < cookies.size(); ++i)
        cookies[i] = xcb_intern_atom(connection_, 0,
                                     static_cast<std::uint16_t>(std::strlen(usedAtomTable[i].name)),
                                     usedAtomTable[i].name);
    bool interned = true;
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection_, cookies[i], nullptr));
        if (reply)
            ewmh_.*usedAtomTable[i].member = reply->atom;
        else
            interned = false;
    }
    return interned;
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
