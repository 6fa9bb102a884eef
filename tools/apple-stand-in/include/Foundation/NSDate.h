// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.16, §3.26, §4.4), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

// Outside macos-api.md, which uses the name without defining it: seconds.
typedef double NSTimeInterval;

@interface NSDate : NSObject <NSCopying>
@end

NS_ASSUME_NONNULL_END
