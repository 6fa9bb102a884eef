#pragma once

#include <functional>

#include "platform/drawing.h"

namespace mac {

// Runs `draw` with a context over the current NSGraphicsContext: a view's in drawRect:, an
// image's in its drawing handler, a bitmap's while it renders. Nothing when none is current.
// The current NSGraphicsContext and its state are as before afterwards, whatever the drawing
// left saved or flipped.
void drawInCurrentContext(const std::function<void(platform::GraphicsContext&)>& draw);

}  // namespace mac
