// Which root events tell of a change the program shows, and which are noise.
#include "platform/x11/ewmh/root_changes.h"

#include <gtest/gtest.h>
#include <xcb/randr.h>

#include <cstring>

namespace {

// The two ids need only differ, so that a row can tell an event on the root from one on some other
// window.
constexpr xcb_window_t root = 0x100;
constexpr xcb_window_t otherWindow = 0x200;
// RandR is an extension, so its event numbers start at a base the server assigns. With 89 here a
// screen change is event 89 + 0 = 89 and a notify is 89 + 1 = 90.
constexpr std::uint8_t randrBase = 89;
// Differs from all five atoms that kinds() fills in, so a change of it must raise no flag.
constexpr xcb_atom_t activeWindow = 40;

// The atom numbers are made up and need only differ from one another. The table below repeats them
// as literals, so 10 to 14 must stay in step in both places. With `randr` false, randrFirstEvent
// keeps its default, as for a server without the extension.
x11::RootEventKinds kinds(bool randr = true) {
    x11::RootEventKinds made;
    made.root = root;
    made.currentDesktop = 10;
    made.desktopCount = 11;
    made.desktopNames = 12;
    made.supportingWmCheck = 13;
    made.supported = 14;
    if (randr) made.randrFirstEvent = randrBase;
    return made;
}

// A core or RandR event fits in the 32 bytes that begin an xcb_generic_event_t.
template <class Specific>
xcb_generic_event_t generic(const Specific& specific) {
    static_assert(sizeof(Specific) <= 32);
    // Zeroed first, so that bytes a shorter event does not cover read as 0.
    xcb_generic_event_t event{};
    std::memcpy(&event, &specific, sizeof specific);
    return event;
}

// The defaults give the plain case, a new value set on the root, so a table row names only what
// differs from it.
xcb_generic_event_t propertyNotify(xcb_atom_t atom, std::uint8_t state = XCB_PROPERTY_NEW_VALUE,
                                   xcb_window_t window = root) {
    xcb_property_notify_event_t event{};
    event.response_type = XCB_PROPERTY_NOTIFY;
    event.window = window;
    event.atom = atom;
    event.state = state;
    return generic(event);
}

xcb_generic_event_t configureNotify(xcb_window_t window) {
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    return generic(event);
}

// RandR sends several kinds of change under one event number and tells them apart by `subCode`.
// The details that follow it stay zero here.
xcb_generic_event_t randrNotify(std::uint8_t subCode) {
    xcb_randr_notify_event_t event{};
    event.response_type = randrBase + XCB_RANDR_NOTIFY;
    event.subCode = subCode;
    return generic(event);
}

xcb_generic_event_t screenChange() {
    xcb_randr_screen_change_notify_event_t event{};
    event.response_type = randrBase + XCB_RANDR_SCREEN_CHANGE_NOTIFY;
    return generic(event);
}

// The server sets the top bit of the type on an event made with SendEvent: a property notify, type
// 28, arrives as 156. Comparing the raw type would miss it.
xcb_generic_event_t sentByAClient(xcb_generic_event_t event) {
    event.response_type |= 0x80;
    return event;
}

// xcb hands errors out in the same stream as events, marked by type 0.
xcb_generic_event_t xError() {
    xcb_generic_event_t event{};
    event.response_type = 0;
    return event;
}

x11::RootChanges only(bool x11::RootChanges::*field) {
    x11::RootChanges changes;
    changes.*field = true;
    return changes;
}

TEST(RootChanges, EachEventTellsOfWhatItChanged) {
    using C = x11::RootChanges;
    // An empty `{}` in the last column expects that the event raises no flag at all.
    const struct {
        const char* what;
        xcb_generic_event_t event;
        x11::RootChanges changes;
    } cases[] = {
        {"current desktop", propertyNotify(10), only(&C::currentDesktop)},
        {"desktop count", propertyNotify(11), only(&C::desktopCount)},
        {"names", propertyNotify(12), only(&C::desktopNames)},
        {"names deleted", propertyNotify(12, XCB_PROPERTY_DELETE), only(&C::desktopNames)},
        {"check window", propertyNotify(13), only(&C::windowManager)},
        {"a window manager leaving", propertyNotify(14, XCB_PROPERTY_DELETE),
         only(&C::windowManager)},
        {"the active window", propertyNotify(activeWindow), {}},
        {"a property of another window",
         propertyNotify(10, XCB_PROPERTY_NEW_VALUE, otherWindow),
         {}},
        {"sent by a client", sentByAClient(propertyNotify(10)), only(&C::currentDesktop)},
        {"monitor added or removed", configureNotify(root), only(&C::monitors)},
        {"another window configured", configureNotify(otherWindow), {}},
        {"screen resized", screenChange(), only(&C::monitors)},
        {"CRTC changed", randrNotify(XCB_RANDR_NOTIFY_CRTC_CHANGE), only(&C::monitors)},
        {"output changed", randrNotify(XCB_RANDR_NOTIFY_OUTPUT_CHANGE), only(&C::monitors)},
        {"output property", randrNotify(XCB_RANDR_NOTIFY_OUTPUT_PROPERTY), {}},
        {"an X error", xError(), {}},
    };
    // Each row starts from fresh changes, because noteRootEvent adds to what it is given and flags
    // would otherwise carry over. The label tells which row failed, since all rows share one
    // EXPECT_EQ.
    for (const auto& c : cases) {
        x11::RootChanges changes;
        x11::noteRootEvent(c.event, kinds(), changes);
        EXPECT_EQ(changes, c.changes) << c.what;
    }
}

TEST(RootChanges, WithoutRandrItsEventNumbersAreNoOnesEvents) {
    x11::RootChanges changes;
    x11::noteRootEvent(screenChange(), kinds(false), changes);
    x11::noteRootEvent(randrNotify(XCB_RANDR_NOTIFY_CRTC_CHANGE), kinds(false), changes);
    EXPECT_FALSE(changes.any());
    // The core event must still report the monitors without RandR. It comes after the any() check,
    // since the flag it raises would make that check fail.
    x11::noteRootEvent(configureNotify(root), kinds(false), changes);
    EXPECT_TRUE(changes.monitors);
}

TEST(RootChanges, EventsThatArriveTogetherAddUp) {
    x11::RootChanges changes;
    // The active window stands between the two changes that count, which shows that noise neither
    // raises a flag nor clears one raised before it.
    for (auto event : {propertyNotify(10), propertyNotify(activeWindow), propertyNotify(12)})
        x11::noteRootEvent(event, kinds(), changes);
    x11::RootChanges expected;
    expected.currentDesktop = true;
    expected.desktopNames = true;
    EXPECT_EQ(changes, expected);
}

}  // namespace
