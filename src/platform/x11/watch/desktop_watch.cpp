#include "platform/x11/watch/desktop_watch.h"

#include <xcb/randr.h>

#include "platform/x11/ewmh/connection.h"

namespace x11 {

namespace {

// Asks for the root's property changes and its ConfigureNotify, which is all a monitor added
// or removed brings, and for RandR's changes of screens, CRTCs and outputs.
xcb_connection_t* selectRootEvents(Connection& connection) {
    xcb_connection_t* xcb = connection.xcb();
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(xcb, connection.root(), XCB_CW_EVENT_MASK, &mask);
    if (connection.randrFirstEvent())
        xcb_randr_select_input(xcb, connection.root(),
                               XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE |
                                   XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                   XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
    xcb_flush(xcb);
    return xcb;
}

}  // namespace

DesktopWatch::DesktopWatch(Connection& connection, ChangeHandler onChange,
                           XcbEventSource::LossHandler onLoss)
    : events_(
          selectRootEvents(connection),
          [kinds = RootEventKinds::of(connection),
           onChange = std::move(onChange)](const std::vector<Event>& events) {
              RootChanges changes;
              for (const auto& event : events) noteRootEvent(*event, kinds, changes);
              if (changes.any()) onChange(changes);
          },
          std::move(onLoss)) {}

}  // namespace x11
