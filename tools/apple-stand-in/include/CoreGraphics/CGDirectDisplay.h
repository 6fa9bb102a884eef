// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1, §1.6-1.8, §1.10), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreGraphics/CGError.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreGraphics/CGWindowLevel.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// kCGNullDirectDisplay, the ID that never names real hardware, is not declared: the document
// does not give its value.
typedef uint32_t CGDirectDisplayID;

// The display whose global origin is (0, 0), normally the one with the menu bar.
CG_EXTERN CGDirectDisplayID CGMainDisplayID(void) CG_AVAILABLE_STARTING(10.2);

// Pass NULL for the array to learn the count first. The first entry is the main display.
CG_EXTERN CGError CGGetActiveDisplayList(uint32_t maxDisplays,
                                         CGDirectDisplayID* _Nullable activeDisplays,
                                         uint32_t* _Nullable displayCount);

// Global display space: origin at the top left of the main display, y growing downward.
CG_EXTERN CGRect CGDisplayBounds(CGDirectDisplayID display) CG_AVAILABLE_STARTING(10.0);

CG_EXTERN CGWindowLevel CGShieldingWindowLevel(void) CG_AVAILABLE_STARTING(10.0);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
