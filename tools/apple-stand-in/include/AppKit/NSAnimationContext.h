// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.16), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

// Contexts form a nestable stack per thread.
API_AVAILABLE(macos(10.5))
@interface NSAnimationContext : NSObject
// The completion handler runs on the main thread once every animation added in the group has
// finished or been cancelled.
+ (void)runAnimationGroup:(void (^)(NSAnimationContext* context))changes
        completionHandler:(nullable void (^)(void))completionHandler API_AVAILABLE(macos(10.7));
+ (void)runAnimationGroup:(void (^)(NSAnimationContext* context))changes
    API_AVAILABLE(macos(10.12));
@property NSTimeInterval duration;
@end

NS_ASSUME_NONNULL_END
