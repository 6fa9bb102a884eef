// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.31), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreGraphics/CGBase.h>

// Only the type, which NSGraphicsContext takes; the document lists no CGContext call.
typedef struct CF_BRIDGED_TYPE(id) CGContext* CGContextRef;
