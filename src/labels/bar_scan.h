#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"
#include "platform/window_server.h"

namespace labels {

// One spaces bar of Mission Control: the "WindowManager" layer-14 window and the thumbnails
// (layer 15) whose centres lie inside it, left to right. Empty `items`: a collapsed bar.
// Global coordinates: origin top-left of the primary display, y down.
struct BarScan {
    platform::Rect bar;
    std::vector<platform::Rect> items;

    friend bool operator==(const BarScan&, const BarScan&) = default;
};

struct MissionControlScan {
    std::vector<BarScan> bars;
    // Mission Control's windows are still moving: it is opening or closing.
    bool inTransition = false;
};

// The bars in a window-list answer (front to back). Absent or malformed: no bars.
MissionControlScan scanWindowList(const std::optional<platform::Value>& windowList);

// The bars of the on-screen window list as the window server gives it now.
MissionControlScan scanMissionControl(platform::WindowServer& windowServer);

}  // namespace labels
