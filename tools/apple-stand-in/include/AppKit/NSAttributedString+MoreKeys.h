// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: the kerning and baseline-offset attributes,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSAttributedString.h>

NS_ASSUME_NONNULL_BEGIN

// Both NSNumbers of points.
// https://developer.apple.com/documentation/foundation/nsattributedstring/key/kern
APPKIT_EXTERN NSAttributedStringKey const NSKernAttributeName API_AVAILABLE(macos(10.0));
// https://developer.apple.com/documentation/foundation/nsattributedstring/key/baselineoffset
APPKIT_EXTERN NSAttributedStringKey const NSBaselineOffsetAttributeName
    API_AVAILABLE(macos(10.0));

NS_ASSUME_NONNULL_END
