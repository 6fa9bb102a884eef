// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.32), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

// Named by the document (§3.32) as the colour spaces of an RGBA bitmap.
typedef NSString* NSColorSpaceName;
APPKIT_EXTERN NSColorSpaceName const NSDeviceRGBColorSpace;
APPKIT_EXTERN NSColorSpaceName const NSCalibratedRGBColorSpace;

NS_ASSUME_NONNULL_END
