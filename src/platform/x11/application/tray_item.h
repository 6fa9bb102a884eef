#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/ui.h"

namespace x11 {

// The status item as a tray item on the session bus, its icon drawn `pixelSize` pixels square
// by `rasterise`. Without a session bus, an item no panel can show, and the log says so.
std::unique_ptr<platform::StatusItem> makeTrayItem(
    std::function<std::unique_ptr<platform::Bitmap>(const platform::Image&, int pixelSize)>
        rasterise,
    std::function<void(const std::string& line)> log);

}  // namespace x11
