// Not Apple's header. Part of the project's own stand-in declarations of Apple's API, used only
// by the Linux check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a
// Mac's include path: see tools/apple-stand-in/README.md.
//
// Outside macos-api.md: a colour's sRGB components,
// transcribed from Apple's documentation pages named below, to be confirmed on a Mac.
#pragma once

#include <AppKit/NSColor.h>

NS_ASSUME_NONNULL_BEGIN

// https://developer.apple.com/documentation/appkit/nscolorspace
@interface NSColorSpace : NSObject <NSCopying>
// https://developer.apple.com/documentation/appkit/nscolorspace/srgb
@property(class, readonly, strong) NSColorSpace* sRGBColorSpace API_AVAILABLE(macos(10.5));
@end

@interface NSColor (StandInComponents)
// A dynamic colour (the label colour) resolves for the current drawing appearance; nil when it
// cannot be converted.
// https://developer.apple.com/documentation/appkit/nscolor/usingcolorspace(_:)
- (nullable NSColor*)colorUsingColorSpace:(NSColorSpace*)space;
// Only for colours in an RGB space.
// https://developer.apple.com/documentation/appkit/nscolor/getred(_:green:blue:alpha:)
- (void)getRed:(nullable CGFloat*)red
         green:(nullable CGFloat*)green
          blue:(nullable CGFloat*)blue
         alpha:(nullable CGFloat*)alpha;
@end

NS_ASSUME_NONNULL_END
