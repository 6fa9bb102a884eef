// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.25, §4.3), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <Foundation/NSDictionary.h>
#include <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

@class NSOperationQueue;

typedef NSString* NSNotificationName;

@interface NSNotification : NSObject <NSCopying>
// Named by the document (§3.19, §3.25) for the keys notifications carry; declaration
// unconfirmed.
@property(nullable, readonly, copy) NSDictionary* userInfo;
@end

@interface NSNotificationCenter : NSObject
// Named by the document (§3.25, "default center"); declaration unconfirmed.
@property(class, readonly, strong) NSNotificationCenter* defaultCenter;

// macOS 10.6+. A nil name observes every notification, a nil object every sender. With a nil
// queue the block runs synchronously on the posting thread. The centre copies the block and
// keeps it until the returned token is passed to removeObserver:.
- (id<NSObject>)addObserverForName:(nullable NSNotificationName)name
                            object:(nullable id)obj
                             queue:(nullable NSOperationQueue*)queue
                        usingBlock:(void (^)(NSNotification* note))block API_AVAILABLE(macos(10.6));
- (void)removeObserver:(id)observer;
@end

NS_ASSUME_NONNULL_END
