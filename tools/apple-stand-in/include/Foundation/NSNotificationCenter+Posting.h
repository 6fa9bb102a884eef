// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSNotification.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSNotificationCenter (StandInPosting)
// Outside macos-api.md: posts to this centre's observers, synchronously, on the calling thread
// (https://developer.apple.com/documentation/foundation/notificationcenter/post(name:object:)).
- (void)postNotificationName:(NSNotificationName)aName object:(nullable id)anObject;
@end

NS_ASSUME_NONNULL_END
