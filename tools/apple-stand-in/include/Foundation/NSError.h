// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.24, §4.6, §4.7, §5.1), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

// Methods taking `NSError **` are nullability-inferred as NSError* _Nullable* _Nullable:
// pass nil when the error is not wanted.
@interface NSError : NSObject <NSCopying>
@end

NS_ASSUME_NONNULL_END
