// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: reading the bytes of data,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <Foundation/NSData.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSData (StandInBytes)
// https://developer.apple.com/documentation/foundation/nsdata/bytes
@property(readonly) const void* bytes __attribute__((objc_returns_inner_pointer));
// https://developer.apple.com/documentation/foundation/nsdata/length
@property(readonly) NSUInteger length;
@end

NS_ASSUME_NONNULL_END
