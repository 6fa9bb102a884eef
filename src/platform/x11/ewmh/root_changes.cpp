#include "platform/x11/ewmh/root_changes.h"

#include <xcb/randr.h>

#include "platform/x11/ewmh/connection.h"

namespace x11 {

namespace {

// A window manager that exits deletes the root properties it set; one that starts sets them.
bool namesWindowManager(xcb_atom_t atom, const RootEventKinds& kinds) {
    return atom == kinds.supportingWmCheck || atom == kinds.supported;
}

void notePropertyChange(const xcb_property_notify_event_t& event, const RootEventKinds& kinds,
                        RootChanges& changes) {
    if (event.window != kinds.root) return;
    changes.currentDesktop |= event.atom == kinds.currentDesktop;
    changes.desktopCount |= event.atom == kinds.desktopCount;
    changes.desktopNames |= event.atom == kinds.desktopNames;
    changes.windowManager |= namesWindowManager(event.atom, kinds);
}

bool changesMonitors(std::uint8_t type, const xcb_generic_event_t& event,
                     const RootEventKinds& kinds) {
    // Adding or removing a monitor brings no RandR event, only the root's ConfigureNotify.
    if (type == XCB_CONFIGURE_NOTIFY)
        return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window == kinds.root;
    if (!kinds.randrFirstEvent) return false;
    if (type == *kinds.randrFirstEvent + XCB_RANDR_SCREEN_CHANGE_NOTIFY) return true;
    if (type != *kinds.randrFirstEvent + XCB_RANDR_NOTIFY) return false;
    auto subCode = reinterpret_cast<const xcb_randr_notify_event_t&>(event).subCode;
    return subCode == XCB_RANDR_NOTIFY_CRTC_CHANGE || subCode == XCB_RANDR_NOTIFY_OUTPUT_CHANGE;
}

}  // namespace

RootEventKinds RootEventKinds::of(Connection& connection) {
    const auto* ewmh = connection.ewmh();
    return {
        connection.root(),           ewmh->_NET_CURRENT_DESKTOP,     ewmh->_NET_NUMBER_OF_DESKTOPS,
        ewmh->_NET_DESKTOP_NAMES,    ewmh->_NET_SUPPORTING_WM_CHECK, ewmh->_NET_SUPPORTED,
        connection.randrFirstEvent()};
}

void noteRootEvent(const xcb_generic_event_t& event, const RootEventKinds& kinds,
                   RootChanges& changes) {
    // The top bit only says the event was sent by a client.
    std::uint8_t type = event.response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY)
        notePropertyChange(reinterpret_cast<const xcb_property_notify_event_t&>(event), kinds,
                           changes);
    else
        changes.monitors |= changesMonitors(type, event, kinds);
}

}  // namespace x11
