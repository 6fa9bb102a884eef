// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.31), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>
#include <CoreGraphics/CGContext.h>

NS_ASSUME_NONNULL_BEGIN

// The current context is per thread. To draw into a bitmap: create the context, save the
// state, make it current, draw, restore.
@interface NSGraphicsContext : NSObject
+ (NSGraphicsContext*)graphicsContextWithCGContext:(CGContextRef)graphicsPort
                                           flipped:(BOOL)initialFlippedState
    API_AVAILABLE(macos(10.10));
@property(class, strong, nullable) NSGraphicsContext* currentContext;
+ (void)saveGraphicsState;
+ (void)restoreGraphicsState;
// Named by the document: NO with no focused view unless the context was created flipped.
// Attributes unconfirmed.
@property(readonly, getter=isFlipped) BOOL flipped;
@end

NS_ASSUME_NONNULL_END
