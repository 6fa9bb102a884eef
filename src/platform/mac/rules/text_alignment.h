#pragma once

#include "platform/drawing.h"

namespace mac {

// The AppKit alignment a text is drawn with, by name. Its numbers differ between Apple silicon
// (centre 1, right 2) and Intel Macs (centre 2, right 1), so the adapters turn these names into
// AppKit's own symbols (`NSTextAlignmentCenter`), never into numbers.
enum class AppKitAlignment { left, center, right };

AppKitAlignment appKitAlignmentOf(platform::TextAlignment alignment);

}  // namespace mac
