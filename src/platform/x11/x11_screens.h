#pragma once

#include "platform/screens.h"
#include "platform/x11/live_desktops.h"

namespace x11 {

// The monitors as screens, the main one first, each numbered as the window server numbers its
// display. Frames are seen from the main monitor's bottom-left corner, y up. Main thread only.
class X11Screens : public platform::Screens {
public:
    explicit X11Screens(LiveDesktops& desktops) : desktops_(desktops) {}

    std::vector<platform::Screen> screens() override;
    platform::Point mouseLocation() override;

private:
    LiveDesktops& desktops_;
};

}  // namespace x11
