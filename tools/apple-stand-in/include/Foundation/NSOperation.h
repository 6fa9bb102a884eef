// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §4.3), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSObject.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5))
@interface NSOperationQueue : NSObject
// Named by the document (§4.3) for main-thread delivery of notifications; declaration
// unconfirmed.
@property(class, readonly, strong) NSOperationQueue* mainQueue API_AVAILABLE(macos(10.6));
@end

NS_ASSUME_NONNULL_END
