#include "platform/x11/ewmh/desktop_requests.h"

#include "platform/x11/ewmh/connection.h"
#include "platform/x11/ewmh/utf8_strings.h"

namespace x11 {

namespace {

class ServerGrab {
public:
    explicit ServerGrab(xcb_connection_t* connection) : connection_(connection) {
        xcb_grab_server(connection_);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;
    ~ServerGrab() {
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
};

// A message to the root window as EWMH asks for one. The root goes in its window field too:
// window managers ignore these messages when it holds None, which xcb-ewmh's own request for
// the count sends.
void messageRoot(Connection& connection, xcb_atom_t type, std::uint32_t value,
                 std::uint32_t second) {
    const std::uint32_t data[] = {value, second};
    xcb_ewmh_send_client_message(connection.xcb(), connection.root(), connection.root(), type,
                                 sizeof data, data);
    xcb_flush(connection.xcb());
}

}  // namespace

bool writeDesktopNames(Connection& connection, const GivenNames& given) {
    return rewriteDesktopNames(connection, [&](std::vector<std::string> present) {
        return mergeDesktopNames(std::move(present), given);
    });
}

bool rewriteDesktopNames(
    Connection& connection,
    const std::function<std::vector<std::string>(std::vector<std::string> present)>& change) {
    auto* ewmh = connection.ewmh();
    ServerGrab grab(connection.xcb());
    // The reply comes only once the grab holds: from here no other client's request runs.
    auto present =
        readUtf8Strings(ewmh, xcb_ewmh_get_desktop_names_unchecked(ewmh, connection.screenNumber()),
                        xcb_ewmh_get_desktop_names_reply)
            .value_or("");
    auto wanted = joinDesktopNames(change(splitDesktopNames(present)));
    if (wanted == present) return false;
    xcb_ewmh_set_desktop_names(ewmh, connection.screenNumber(),
                               static_cast<std::uint32_t>(wanted.size()), wanted.data());
    return true;
}

void requestCurrentDesktop(Connection& connection, std::uint32_t index) {
    messageRoot(connection, connection.ewmh()->_NET_CURRENT_DESKTOP, index, XCB_CURRENT_TIME);
}

void requestDesktopCount(Connection& connection, std::uint32_t count) {
    messageRoot(connection, connection.ewmh()->_NET_NUMBER_OF_DESKTOPS, count, 0);
}

}  // namespace x11
