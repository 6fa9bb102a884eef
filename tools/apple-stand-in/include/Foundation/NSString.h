// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §6.7), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

// The class of @"..." literals, bridged to CFStringRef. The document declares none of its
// methods; the one below is what the compiler's boxed expression @(cString) calls.
@interface NSString : NSObject <NSCopying, NSMutableCopying>
+ (nullable instancetype)stringWithUTF8String:(const char*)nullTerminatedCString;
@end

NS_ASSUME_NONNULL_END
