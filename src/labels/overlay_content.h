#pragma once

#include <optional>
#include <vector>

#include "labels/pill.h"
#include "platform/geometry.h"

namespace labels {

// What one overlay window shows: where the window goes (window-server coordinates, origin at the
// primary display's top-left corner, y down), the band behind the pills and the pills (both in
// the window's own coordinates, origin top-left, y down).
struct OverlayContent {
    platform::Rect strip;
    std::optional<platform::Rect> band;
    std::vector<Pill> pills;

    friend bool operator==(const OverlayContent&, const OverlayContent&) = default;
};

}  // namespace labels
