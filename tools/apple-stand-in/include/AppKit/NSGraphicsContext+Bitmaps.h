// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: the graphics context of a bitmap and its CoreGraphics context,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSBitmapImageRep.h>
#include <AppKit/NSGraphicsContext.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSGraphicsContext (StandInBitmaps)
// Drawing space: the bitmap's size in points.
// https://developer.apple.com/documentation/appkit/nsgraphicscontext/init(bitmapimagerep:)
+ (nullable NSGraphicsContext*)graphicsContextWithBitmapImageRep:(NSBitmapImageRep*)bitmapRep;
// https://developer.apple.com/documentation/appkit/nsgraphicscontext/cgcontext
@property(readonly) CGContextRef CGContext API_AVAILABLE(macos(10.10));
@end

NS_ASSUME_NONNULL_END
