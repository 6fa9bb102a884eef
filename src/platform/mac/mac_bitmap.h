#pragma once

#include <memory>

#include "platform/drawing.h"

namespace mac {

// A bitmap in an NSBitmapImageRep: 8-bit premultiplied RGBA in the device RGB colour space,
// transparent to begin with. Null when the sizes are not positive or the memory is not there.
std::unique_ptr<platform::Bitmap> makeBitmap(int pixelsWide, int pixelsHigh, platform::Size size);

}  // namespace mac
