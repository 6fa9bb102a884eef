// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.3, §3.23), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@class NSGraphicsContext;

// Only the value the document gives: an application-defined event, the one type
// otherEventWithType: may make, posted to wake the run loop after stop:.
typedef NS_ENUM(NSUInteger, NSEventType) {
    NSEventTypeApplicationDefined = 15,
};

// The type only (its underlying type unconfirmed): the document gives no flag values; pass 0.
typedef NSUInteger NSEventModifierFlags;

@interface NSEvent : NSObject <NSCopying>
+ (nullable NSEvent*)otherEventWithType:(NSEventType)type
                               location:(NSPoint)location
                          modifierFlags:(NSEventModifierFlags)flags
                              timestamp:(NSTimeInterval)time
                           windowNumber:(NSInteger)wNum
                                context:(nullable NSGraphicsContext*)unusedPassNil
                                subtype:(short)subtype
                                  data1:(NSInteger)d1
                                  data2:(NSInteger)d2;
// The pointer now, in screen coordinates, independent of the event queue.
@property(class, readonly) NSPoint mouseLocation;
@end

NS_ASSUME_NONNULL_END
