// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: what the host's interface adapters need of NSString,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

// https://developer.apple.com/documentation/foundation/nsstring/utf8string
@interface NSString (StandInUTF8)
@property(nullable, readonly) const char* UTF8String __attribute__((objc_returns_inner_pointer));
@end

NS_ASSUME_NONNULL_END
