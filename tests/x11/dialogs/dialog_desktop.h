#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop_session.h"
#include "platform/x11/watch/xcb_event_source.h"

namespace x11test {

// The desktop the dialogs of this test program are shown on, started on first use; its display
// and bus become this process's. One for the whole process: GTK keeps the first display it opens
// for as long as the process lives, and ends the process when that display goes away.
DesktopSession& dialogDesktop();

// Acts once, from the main loop, when the window manager makes a window of that title the
// active one, the one that keys typed go to; woken by the root's property changes alone.
class WhenActive {
public:
    using Action = std::function<void(x11::Connection& connection, xcb_window_t window)>;
    WhenActive(const DesktopSession& desktop, std::string title, Action act);
    WhenActive(const WhenActive&) = delete;
    WhenActive& operator=(const WhenActive&) = delete;
    ~WhenActive();

    bool acted() const { return acted_; }

private:
    void check();

    std::unique_ptr<x11::Connection> connection_;
    std::string title_;
    Action act_;
    bool acted_ = false;
    std::unique_ptr<x11::XcbEventSource> source_;
};

// xdotool run in the session with these arguments, as a user's keys and clicks: whether it
// succeeded.
bool xdotool(const DesktopSession& desktop, const std::vector<std::string>& arguments);

// Asked of the window manager as its close button asks it.
void closeWindow(x11::Connection& connection, xcb_window_t window);

// Whether GTK is mapped into this process.
bool gtkLoaded();
// This process's resident memory (VmRSS), in kilobytes.
long residentKilobytes();

}  // namespace x11test
