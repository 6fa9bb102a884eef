#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "labels/pill.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace legacy {

// What the diagnostic log says about one bar just drawn.
struct DrawnBar {
    bool slim = true;
    std::vector<platform::Rect> items;
    platform::Rect window;  // accessibility coordinates
    std::vector<labels::Pill> pills;
    std::int64_t windowNumber = 0;
    bool visible = false;
};

// "draw slim items=[...] strip=... pills=[...] window=N visible=true", the rectangles and
// numbers as whole points.
std::string drawLine(const DrawnBar& drawn);

// Where the overlay sits among the on-screen windows, front first, and where the Dock's
// windows above the desktop are: "order(front=0) mine=3 dock=["0:layer20"]", or "order=?"
// when the window list is unreadable.
std::string windowOrder(const std::optional<platform::Value>& windowList,
                        std::int64_t windowNumber);

}  // namespace legacy
