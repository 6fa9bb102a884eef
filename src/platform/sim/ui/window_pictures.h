#pragma once

#include <cstdint>
#include <functional>

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/sim/recorder.h"
#include "platform/ui.h"

namespace sim {

// Pictures of the program's windows for a person or a test to look at. With an output folder,
// a window whose content changed is drawn, views and all, into window-NUMBER.png there, two
// pixels to the point, transparent wherever no view draws. Without one nothing is drawn and
// the drawing module is never loaded. Main thread only.
class WindowPictures {
public:
    static constexpr double pixelsPerPoint = 2;

    // `drawing` loads the drawing module when first called.
    WindowPictures(Recorder& recorder, std::function<platform::Drawing&()> drawing);

    // Draws the content (none: an empty picture) at the window's size and marks every view
    // displayed. A window of no size writes nothing.
    void paint(std::int64_t windowNumber, platform::Size size, platform::View* contentView);

private:
    Recorder& recorder_;
    std::function<platform::Drawing&()> drawing_;
    // A view asking for display while it draws would otherwise start the picture again.
    bool painting_ = false;
};

}  // namespace sim
