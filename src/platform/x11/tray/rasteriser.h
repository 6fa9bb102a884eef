#pragma once

#include <functional>
#include <memory>

#include "platform/drawing.h"

namespace x11 {

// Draws an image into a square bitmap `pixelSize` pixels wide, for a panel that shows pixels
// only: the host's drawing backend. A template image is a mask the platform would tint to suit
// the bar; panels tint nothing, so the rasteriser decides its colour. Null when it cannot draw.
using Rasteriser =
    std::function<std::unique_ptr<platform::Bitmap>(const platform::Image& image, int pixelSize)>;

}  // namespace x11
