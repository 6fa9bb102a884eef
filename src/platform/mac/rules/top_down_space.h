#pragma once

#include <functional>

#include "platform/drawing.h"

namespace mac {

// Runs `draw` in a flipped space whose origin is the rectangle's top-left corner, y growing
// downward, whichever way the context grows: AppKit lays text out from a rectangle's top and
// draws text and images upright only in a context that says it is flipped, so the host draws
// both in such a space. The context is as before afterwards.
void drawTopDown(platform::GraphicsContext& context, platform::Rect rect,
                 const std::function<void()>& draw);

}  // namespace mac
