// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §0.1, §1.11), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <CoreGraphics/CGBase.h>

CF_EXTERN_C_BEGIN

typedef int32_t CGWindowLevel;

// Applications rarely need the keys themselves.
typedef CF_ENUM(int32_t, CGWindowLevelKey) {
    kCGBaseWindowLevelKey = 0,
    kCGMinimumWindowLevelKey = 1,
    kCGDesktopWindowLevelKey = 2,
    kCGBackstopMenuLevelKey = 3,
    kCGNormalWindowLevelKey = 4,
    kCGFloatingWindowLevelKey = 5,
    kCGTornOffMenuWindowLevelKey = 6,
    kCGDockWindowLevelKey = 7,
    kCGMainMenuWindowLevelKey = 8,
    kCGStatusWindowLevelKey = 9,
    kCGModalPanelWindowLevelKey = 10,
    kCGPopUpMenuWindowLevelKey = 11,
    kCGDraggingWindowLevelKey = 12,
    kCGScreenSaverWindowLevelKey = 13,
    kCGMaximumWindowLevelKey = 14,
    kCGOverlayWindowLevelKey = 15,
    kCGHelpWindowLevelKey = 16,
    kCGUtilityWindowLevelKey = 17,
    kCGDesktopIconWindowLevelKey = 18,
    kCGCursorWindowLevelKey = 19,
    kCGAssistiveTechHighWindowLevelKey = 20,
    kCGNumberOfWindowLevelKeys = 21,
};

// The live value for a key.
CG_EXTERN CGWindowLevel CGWindowLevelForKey(CGWindowLevelKey key);

// Fixed values, as the header gives them; higher levels always cover lower ones.
#define kCGNumReservedWindowLevels (16)
#define kCGBaseWindowLevel ((CGWindowLevel)INT32_MIN)
#define kCGMinimumWindowLevel ((CGWindowLevel)-2147483643)
#define kCGDesktopWindowLevel ((CGWindowLevel)-2147483623)
#define kCGDesktopIconWindowLevel ((CGWindowLevel)-2147483603)
#define kCGBackstopMenuLevel ((CGWindowLevel)-20)
#define kCGNormalWindowLevel ((CGWindowLevel)0)
#define kCGFloatingWindowLevel ((CGWindowLevel)3)
#define kCGTornOffMenuWindowLevel ((CGWindowLevel)3)
#define kCGModalPanelWindowLevel ((CGWindowLevel)8)
#define kCGUtilityWindowLevel ((CGWindowLevel)19)
#define kCGDockWindowLevel ((CGWindowLevel)20)
#define kCGMainMenuWindowLevel ((CGWindowLevel)24)
#define kCGStatusWindowLevel ((CGWindowLevel)25)
#define kCGPopUpMenuWindowLevel ((CGWindowLevel)101)
#define kCGOverlayWindowLevel ((CGWindowLevel)102)
#define kCGHelpWindowLevel ((CGWindowLevel)200)
#define kCGDraggingWindowLevel ((CGWindowLevel)500)
#define kCGScreenSaverWindowLevel ((CGWindowLevel)1000)
#define kCGAssistiveTechHighWindowLevel ((CGWindowLevel)1500)
#define kCGMaximumWindowLevel ((CGWindowLevel)(INT32_MAX - kCGNumReservedWindowLevels))
#define kCGCursorWindowLevel ((CGWindowLevel)(kCGMaximumWindowLevel - 1))

CF_EXTERN_C_END
