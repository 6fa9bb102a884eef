// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: an image representation's size in points,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSImageRep.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSImageRep (StandInSize)
// https://developer.apple.com/documentation/appkit/nsimagerep/size
@property NSSize size;
@end

NS_ASSUME_NONNULL_END
