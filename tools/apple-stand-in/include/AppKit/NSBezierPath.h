// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md §3.30), used only by the Linux check of the macOS host
// (scripts/check-mac-host.sh). Never put this folder on a Mac's include path: see
// tools/apple-stand-in/README.md.
#pragma once

#include <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSBezierPath : NSObject <NSCopying>
// Radii are clamped to half the width and height; 0 gives a plain rectangle.
+ (NSBezierPath*)bezierPathWithRoundedRect:(NSRect)rect
                                   xRadius:(CGFloat)xRadius
                                   yRadius:(CGFloat)yRadius API_AVAILABLE(macos(10.5));
// With the current fill colour; closes open subpaths.
- (void)fill;
// With the current stroke colour, centred on the path.
- (void)stroke;
@property CGFloat lineWidth;
@end

NS_ASSUME_NONNULL_END
