#pragma once

#include <memory>

#include "platform/drawing.h"

namespace mac {

// Drawing services on AppKit's text system, NSImage and NSBitmapImageRep. Main thread only.
std::unique_ptr<platform::Drawing> makeDrawing();

}  // namespace mac
