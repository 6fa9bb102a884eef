// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.33), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSImage : NSObject <NSCopying>
// The handler is copied and runs whenever, and on whatever thread, the image is drawn: it
// must be thread-safe.
+ (instancetype)imageWithSize:(NSSize)size
                      flipped:(BOOL)drawingHandlerShouldBeCalledWithFlippedContext
               drawingHandler:(BOOL (^)(NSRect dstRect))drawingHandler API_AVAILABLE(macos(10.8));
// nil for an unknown name.
+ (nullable instancetype)imageWithSystemSymbolName:(NSString*)name
                          accessibilityDescription:(nullable NSString*)description
    API_AVAILABLE(macos(11.0));
// The document shows the property `template` (getter isTemplate). `template` is a keyword in
// Objective-C++, where a property of that name cannot be declared or used: the accessors are
// declared instead, and .mm code calls them.
- (BOOL)isTemplate API_AVAILABLE(macos(10.5));
- (void)setTemplate:(BOOL)isTemplate API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
