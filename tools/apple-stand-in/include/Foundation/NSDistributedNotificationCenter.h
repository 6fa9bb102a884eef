// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §4.2), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSNotification.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSNotificationSuspensionBehavior) {
    // Observers registered without a behaviour get Coalesce: only the last one is queued.
    NSNotificationSuspensionBehaviorDrop = 1,
    NSNotificationSuspensionBehaviorCoalesce = 2,
    NSNotificationSuspensionBehaviorHold = 3,
    NSNotificationSuspensionBehaviorDeliverImmediately = 4,
};

// Delivers on the main thread. AppKit suspends delivery while the application is inactive,
// which an accessory application is most of the time: post with deliverImmediately:YES, or
// observe with NSNotificationSuspensionBehaviorDeliverImmediately.
@interface NSDistributedNotificationCenter : NSNotificationCenter
+ (NSDistributedNotificationCenter*)defaultCenter;

// `object` must be a string; sandboxed senders must pass a nil userInfo.
- (void)postNotificationName:(NSNotificationName)name
                      object:(nullable NSString*)object
                    userInfo:(nullable NSDictionary*)userInfo
          deliverImmediately:(BOOL)deliverImmediately;

// Named by the document (§4.2) as the way to observe past suspension; the parameter types are
// read from its text, unconfirmed.
- (void)addObserver:(id)observer
              selector:(SEL)selector
                  name:(nullable NSNotificationName)name
                object:(nullable NSString*)object
    suspensionBehavior:(NSNotificationSuspensionBehavior)suspensionBehavior;

@property BOOL suspended;
@end

NS_ASSUME_NONNULL_END
