#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"

namespace platform {

struct Screen {
    Rect frame;               // bottom-left origin, y up
    Value deviceDescription;  // "NSScreenNumber" holds the display id
};

// The platform's screens. Main thread only.
class Screens {
public:
    virtual ~Screens() = default;
    // The first screen is the primary display.
    virtual std::vector<Screen> screens() = 0;
    // Bottom-left-origin coordinates.
    virtual Point mouseLocation() = 0;
};

}  // namespace platform
